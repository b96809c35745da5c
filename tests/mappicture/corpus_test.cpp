/*
 * Renders every .pud map in the corpus folder. For each map it checks that the terrain picture is
 * kTerrainPictureSide wide and uses palette entries up to 6 only. It then composes the map at four
 * sides in both view modes. Each composed picture must have the requested width and one gold and
 * one oil hover rect per mine and patch when markers apply. Maps the reader rejects are skipped,
 * the test skips when the folder holds no maps, and it fails if no map renders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "mappicture/maprenderer.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path CorpusMaps() {
    return test::CorpusFolder("pud");
}

TEST(CorpusPictures, EveryMapRendersAndComposesAtSeveralSizes) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overload means a missing folder ends the loop without throwing, which leaves
    // `files` empty and skips the test.
    for (const auto& entry : fs::directory_iterator(CorpusMaps(), error)) {
        if (entry.path().extension() == ".pud") files.push_back(entry.path());
    }
    if (files.empty()) GTEST_SKIP() << "no maps in " << CorpusMaps();
    // Sorted because directory order is unspecified, so failures come out in the same order on
    // every run.
    std::sort(files.begin(), files.end());

    SilentSink sink;
    int rendered = 0;
    for (const fs::path& file : files) {
        PudMap map;
        if (!map.Read(file.string(), sink)) continue;
        const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, SchemeOfEra(map.era));
        ASSERT_EQ(terrain.Width(), kTerrainPictureSide) << file;
        // Terrain pixels are terrain colours or the unclassified red only.
        const uint8_t* pixels = terrain.Pixels();
        ASSERT_LE(*std::max_element(pixels, pixels + kTerrainPictureSide * kTerrainPictureSide), 6)
            << file;
        // Markers are expected only for maps with tile words and both sides from 1 to
        // kTerrainPictureSide. For any other map both hover lists must be empty.
        const bool marked = map.HasTiles() && map.width > 0 && map.height > 0 &&
                            std::max(map.width, map.height) <= kTerrainPictureSide;
        // Side 1 is far smaller than any map, and 1024 is larger than the terrain picture.
        for (int side : {1, 200, 768, 1024}) {
            for (ViewMode mode : {ViewMode::StartPositions, ViewMode::AllUnits}) {
                HoverRects hover;
                const gfx::Surface picture = MapRenderer::ComposePicture(
                    terrain, map, side, {mode, SchemeOfEra(map.era)}, hover);
                ASSERT_EQ(picture.Width(), side) << file;
                EXPECT_EQ(hover.gold.size(), marked ? map.goldMines.size() : 0u) << file;
                EXPECT_EQ(hover.oil.size(), marked ? map.oilPatches.size() : 0u) << file;
            }
        }
        ++rendered;
    }
    EXPECT_GT(rendered, 0);
}

}  // namespace
}  // namespace tarnwick
