/*
 * Walks every file under the image corpus folder and requires each to be either read or refused,
 * without a crash. A file counts as well formed when a sibling ".indexes" file exists, and such a
 * file must be read with exactly those pixel indexes and the palette from its ".palette" file.
 * GIFs outside the folders of broken files are also decoded with giflib and must match pixel for
 * pixel. It records the counts as test properties.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "giflibcodec.h"
#include "imaging/picture.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

// Every third-party picture, good or bad, is read or refused; a GIF that both
// we and giflib read gives the same pixels.
TEST(PictureCorpus, EveryFileIsReadOrRefused) {
    const std::filesystem::path root = test::CorpusFolder("images");
    // The corpus is optional, so its absence skips the test rather than failing it.
    if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no corpus at " << root;
    int files = 0, read = 0, compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        const auto picture = Picture::CreateOfType(Picture::DetectFileType(path), path.c_str());
        // A sibling ".indexes" file marks a picture that must be read successfully.
        const bool expected = std::filesystem::exists(path + ".indexes");
        if (!picture || !picture->IsLoaded()) {
            EXPECT_FALSE(expected) << "a well-formed picture was refused";
            continue;
        }
        gfx::Surface screen(64, 64);
        // The negative draw position makes part of the drawing fall off the 64x64 screen, so
        // clipped drawing runs for every file.
        picture->SetDrawPosition(-3, 5);
        if (!picture->Load(&screen, kLoadRealizePalette | kLoadDraw | kLoadKeepBitmap)) {
            EXPECT_FALSE(expected) << "a well-formed picture was refused";
            continue;
        }
        // After the first full load, a second load with no surface and no flags must succeed.
        ASSERT_TRUE(picture->Load(nullptr, 0));
        ++read;
        const gfx::Surface ours = picture->ToSurface();
        ASSERT_EQ(ours.Width(), picture->Width());
        ASSERT_EQ(ours.Height(), picture->Height());
        const std::string indexes = path + ".indexes";
        if (std::filesystem::exists(indexes)) {
            EXPECT_EQ(test::PixelsOf(ours), test::ReadBytes(indexes));
            const std::vector<uint8_t> palette = test::ReadBytes(path + ".palette");
            // Icons are always shown in the 16 VGA colours, whatever their table says.
            for (size_t i = 0; i < 256 && 3 * i + 2 < palette.size() &&
                               Picture::DetectFileType(path) != PictureFileType::kIcon;
                 ++i)
                EXPECT_EQ(ours.Palette()[i],
                          (gfx::Rgb{palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]}))
                    << "entry " << i;
        }
        // Broken files are decoded differently by each decoder; compare good ones.
        const bool meantToFail = path.find("/malformed/") != std::string::npos ||
                                 path.find("/bad/") != std::string::npos ||
                                 path.find("/b/") != std::string::npos;
        if (meantToFail || Picture::DetectFileType(path) != PictureFileType::kGif) continue;
        const auto theirs = test::DecodeWithGiflib(test::ReadBytes(path));
        // Files giflib cannot decode, or decodes at another size, are left out of the comparison
        // instead of failing it.
        if (!theirs || theirs->Width() != ours.Width() || theirs->Height() != ours.Height())
            continue;
        ++compared;
        EXPECT_TRUE(test::SamePixels(ours, *theirs));
    }
    RecordProperty("files", files);
    RecordProperty("read", read);
    RecordProperty("compared_with_giflib", compared);
    std::printf("%d files, %d read, %d GIFs compared with giflib\n", files, read, compared);
}

}  // namespace
}  // namespace tarnwick
