/*
 * Times the map renderer's stages: building the terrain picture from a map's tiles, composing a
 * new square picture, redrawing into a window surface that already exists, and drawing unit
 * markers alone. Most cases use a generated busy map from a fixed seed, so results repeat without
 * the corpus; one case uses the first 128 x 128 corpus map instead. Each benchmark builds its map
 * and its terrain picture once, outside the timed loop. The composing and drawing cases take that
 * terrain picture as their input.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mappicture/maprenderer.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

// A busy 128 x 128 map: every terrain class, many split squares (the costly
// tiles), 20 gold mines, 10 oil patches and 60 units for each of eight players.
PudMap BusyMap() {
    PudMap map;
    map.width = map.height = 128;
    map.tileCount = 128 * 128;
    map.dominantClass = 1;
    const uint16_t kinds[] = {0x0010, 0x0050, 0x0070, 0x0080, 0x0030, 0x0770, 0x0730,
                              0x0710, 0x0700, 0x0270, 0x0250, 0x0530, 0x0410, 0x0090};
    uint32_t seed = 12345;
    // Linear congruential step, wrapping modulo 2^32. The high bits are returned because a
    // power-of-two-modulus generator's low bits cycle quickly.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    map.tiles.resize(map.tileCount);
    // Each tile is one of the 14 kinds above.
    for (uint16_t& tile : map.tiles) tile = kinds[next() % 14];
    for (int i = 0; i < 20; ++i) {
        map.goldMines.push_back(
            {static_cast<uint16_t>(next() % 125), static_cast<uint16_t>(next() % 125), 25000});
    }
    for (int i = 0; i < 10; ++i) {
        map.oilPatches.push_back(
            {static_cast<uint16_t>(next() % 125), static_cast<uint16_t>(next() % 125), 25000});
    }
    for (int p = 0; p < kPlayerSlots; ++p) {
        map.players[p].controller = p % 2 ? 5 : 4;
        map.players[p].startX = static_cast<uint16_t>(next() % 128);
        map.players[p].startY = static_cast<uint16_t>(next() % 128);
        // 60 units for each slot; coordinates 0 to 125, types 0 to 0x68.
        for (int u = 0; u < 60; ++u) {
            map.playerUnits[p].push_back({static_cast<uint16_t>(next() % 126),
                                          static_cast<uint16_t>(next() % 126),
                                          static_cast<uint8_t>(next() % 0x69), 0});
        }
    }
    return map;
}

void BM_BuildTerrainPicture(benchmark::State& state) {
    const PudMap map = BusyMap();
    for (auto _ : state) {
        gfx::Surface picture = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(BM_BuildTerrainPicture)->Unit(benchmark::kMicrosecond);

// The first 128 x 128 map of the corpus (beside the checkout, or where
// TARNWICK_CORPUS_DIR points), by name, when the corpus is present.
bool LoadCorpusMap(PudMap& map) {
    // Files are sorted so that "first" means first by name, whatever the directory order. With the
    // error code, a missing folder gives an empty list and the function returns false.
    const std::filesystem::path dir = test::CorpusFolder("pud");
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.path().extension() == ".pud") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    SilentSink sink;
    for (const auto& file : files) {
        PudMap candidate;
        // Files that fail to read or are another size are skipped.
        if (candidate.Read(file.string(), sink) && candidate.width == 128 &&
            candidate.height == 128) {
            map = std::move(candidate);
            return true;
        }
    }
    return false;
}

void BM_BuildTerrainPictureOfACorpusMap(benchmark::State& state) {
    PudMap map;
    if (!LoadCorpusMap(map)) {
        state.SkipWithError("no 128 x 128 map in the corpus");
        return;
    }
    state.SetLabel(map.fileName);
    for (auto _ : state) {
        gfx::Surface picture = MapRenderer::BuildTerrainPicture(map, SchemeOfEra(map.era));
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
BENCHMARK(BM_BuildTerrainPictureOfACorpusMap)->Unit(benchmark::kMicrosecond);

// A new S x S picture each time, as Save GIF, printing and the command line do.
void BM_ComposePicture(benchmark::State& state) {
    const PudMap map = BusyMap();
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
    const int side = static_cast<int>(state.range(0));
    // The second argument becomes the view mode: 0 or 1.
    const RenderOptions options{static_cast<ViewMode>(state.range(1))};
    HoverRects hover;
    for (auto _ : state) {
        gfx::Surface picture = MapRenderer::ComposePicture(terrain, map, side, options, hover);
        benchmark::DoNotOptimize(picture.Pixels());
    }
}
// Three sides times two modes give six cases.
BENCHMARK(BM_ComposePicture)
    ->ArgNames({"S", "allUnits"})
    ->ArgsProduct({{512, 1024, 2048}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A repaint: the window's own surface, already allocated.
void BM_DrawMap(benchmark::State& state) {
    const PudMap map = BusyMap();
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
    const int side = static_cast<int>(state.range(0));
    // The surface and the drawn area are both side + 100 wide by side tall, e.g. 1124 x 1024. They
    // are allocated once, as a window's own surface is.
    gfx::Surface target(side + 100, side);
    HoverRects hover;
    for (auto _ : state) {
        MapRenderer::DrawMap(target, terrain, map, {0, 0, side + 100, side}, 0, 0,
                             RenderOptions{ViewMode::AllUnits}, hover);
        benchmark::DoNotOptimize(target.Pixels());
    }
}
BENCHMARK(BM_DrawMap)->Arg(1024)->Arg(2160)->Unit(benchmark::kMicrosecond);

// All units of a map holding a million of them, on a 4,096 pixel picture: the
// markers alone, as --markers units draws them over the terrain.
void BM_MarkAMillionUnits(benchmark::State& state) {
    // Replaces the 60 units per slot with 125,000, so eight slots hold a million.
    PudMap map = BusyMap();
    // A different seed from BusyMap's, so the units do not repeat its stream.
    uint32_t seed = 777;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int p = 0; p < kPlayerSlots; ++p) {
        map.playerUnits[p].clear();
        for (int u = 0; u < 125000; ++u) {
            map.playerUnits[p].push_back({static_cast<uint16_t>(next() % 126),
                                          static_cast<uint16_t>(next() % 126),
                                          static_cast<uint8_t>(next() % 0x69), 0});
        }
    }
    const int side = 4096;
    gfx::Surface target(side, side);
    HoverRects hover;
    for (auto _ : state) {
        // Only the markers are drawn, onto the same surface each pass. It is never cleared, so
        // terrain cost stays out of the timing.
        MapRenderer::DrawMarkers(target, map, side, 0, 0, RenderOptions{ViewMode::AllUnits}, hover);
        benchmark::DoNotOptimize(target.Pixels());
    }
}
BENCHMARK(BM_MarkAMillionUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
