/*
 * Hands files we write, and one odd file we read, to an external Python script that decodes them
 * with Pillow. For each image the test writes a dump of the colours it expects and passes the
 * picture and dump paths in pairs; the script's exit status decides the result. Both tests skip
 * when the build names no Python with Pillow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "imaging/picture.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

// Red, green and blue of every pixel, row by row, looked up through the palette, so the dump holds
// colours rather than indices and the writer may renumber them.
std::vector<uint8_t> RgbDump(const gfx::Surface& s) {
    std::vector<uint8_t> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const gfx::Rgb c = s.Palette()[s.At(x, y)];
            out.insert(out.end(), {c.r, c.g, c.b});
        }
    return out;
}

// Pillow, an independent decoder, sees exactly the colours we composed in every
// format we write.
TEST(PillowDecodes, EveryFormatWeWrite) {
    const std::string python = TARNWICK_PIL_PYTHON;
    if (python.empty()) GTEST_SKIP() << "no python3 with Pillow";
    test::TempDir dir;
    // A 32 by 32 picture using only the first 16 VGA colours serves as the icon case.
    gfx::Surface icon(32, 32);
    for (int i = 0; i < 16; ++i)
        icon.Palette()[static_cast<size_t>(i)] = VgaColours()[static_cast<size_t>(i)];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) icon.Row(y)[x] = static_cast<uint8_t>((x / 2 + y * 3) % 16);
    struct Case {
        const char* name;
        gfx::Surface surface;
    };
    const Case cases[] = {
        {"map.gif", test::BlockySurface(512, 512, 21)},
        {"reset.gif", test::RunsSurface(256, 256, 30, 3, 88042)},
        {"odd.gif", test::BlockySurface(33, 7, 4)},
        {"map.pcx", test::BlockySurface(300, 200, 22)},
        {"odd.pcx", test::RunsSurface(77, 5, 70, 250, 9)},
        {"map.bmp", test::BlockySurface(502, 30, 23)},
        {"odd.bmp", test::BlockySurface(33, 7, 4)},
        {"map.ico", icon},
    };
    // All pictures go to a single run of the script, each as a quoted picture path followed by its
    // quoted dump path.
    std::string command = python + " " + TARNWICK_PIL_SCRIPT;
    for (const Case& c : cases) {
        std::string path = dir.File(c.name);
        auto picture = Picture::CreateForFile(path);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(
            picture->Capture(c.surface, 0, 0, c.surface.Width() - 1, c.surface.Height() - 1));
        ASSERT_TRUE(picture->Save());
        const std::string dump = path + ".rgb";
        test::WriteBytes(dump, RgbDump(c.surface));
        command += " '" + path + "' '" + dump + "'";
    }
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Third-party files whose odd headers decoders read differently: we read them
// as Pillow does.
TEST(PillowDecodes, OddPcxHeadersAsPillowDoes) {
    const std::string python = TARNWICK_PIL_PYTHON;
    if (python.empty()) GTEST_SKIP() << "no python3 with Pillow";
    const std::string path =
        (test::CorpusFolder("images") / "hand-made/malformed/pcx-bpl-66-for-64.pcx").string();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no corpus file " << path;
    // The format comes from the file's bytes rather than its name; Load then reads the pixels
    // without a screen.
    const auto picture = Picture::CreateOfType(Picture::DetectFileType(path), path.c_str());
    ASSERT_TRUE(picture && picture->IsLoaded());
    ASSERT_TRUE(picture->Load(nullptr, 0));
    test::TempDir dir;
    const std::string dump = dir.File("ours.rgb");
    test::WriteBytes(dump, RgbDump(picture->ToSurface()));
    const std::string command =
        python + " " + TARNWICK_PIL_SCRIPT + " '" + path + "' '" + dump + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace tarnwick
