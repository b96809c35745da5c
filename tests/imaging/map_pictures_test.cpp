#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "giflibcodec.h"
#include "imaging/gifpicture.h"
#include "mappicture/maprenderer.h"
#include "pictureio.h"
#include "pud/pudmap.h"
#include "referencelzw.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

// Real map pictures: our compressor writes the bytes of the plain whole-string
// table, giflib decodes every one of them to the composed pixels, including
// those whose table resets widen the codes.
TEST(MapPictureGifs, EveryCorpusMapRoundTripsThroughGiflib) {
    const std::filesystem::path root = test::CorpusFolder("pud");
    if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no corpus at " << root;
    int maps = 0, widened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        if (entry.path().extension() != ".pud") continue;
        PudMap map;
        SilentSink sink;
        if (!map.Read(entry.path().string(), sink)) continue;
        SCOPED_TRACE(entry.path().filename().string());
        HoverRects hover;
        const gfx::Surface picture = MapRenderer::ComposePicture(
            MapRenderer::BuildTerrainPicture(map, SchemeOfEra(map.era)), map, 512,
            {ViewMode::AllUnits, SchemeOfEra(map.era)}, hover);
        const std::vector<uint8_t> file = test::WriteAs<GifPicture>(picture);
        bool mended = false;
        const std::vector<uint8_t> reference =
            test::ReferenceLzw(test::PixelsOf(picture), 9, &mended);
        EXPECT_TRUE(std::equal(reference.begin(), reference.end(), file.begin() + 792));
        const auto decoded = test::DecodeWithGiflib(file);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(test::SamePixels(*decoded, picture));
        ++maps;
        widened += mended ? 1 : 0;
    }
    std::printf("%d maps, %d with a reset that widens the codes\n", maps, widened);
}

}  // namespace
}  // namespace tarnwick
