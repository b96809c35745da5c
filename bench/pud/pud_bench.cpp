// Load, analyse and report one 128 x 128 map: from memory (the cost of the
// work itself) and from its file (what opening a map costs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "pud/pudmap.h"
#include "pud/pudreport.h"
#include "pud/tilecensus.h"

namespace {

const std::string kMap =
    (std::filesystem::path(TARNWICK_SOURCE_DIR) / "samples" / "forest-128.pud").string();

std::vector<uint8_t> MapBytes() {
    std::ifstream in(kMap, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LoadFromMemory(benchmark::State& state) {
    const std::vector<uint8_t> bytes = MapBytes();
    tarnwick::SilentSink sink;
    for (auto _ : state) {
        tarnwick::PudMap map;
        if (!map.ReadFromMemory(bytes, kMap, sink)) state.SkipWithError("map did not load");
        tarnwick::PudReport report = tarnwick::BuildReport(map);
        benchmark::DoNotOptimize(report);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LoadFromMemory);

void LoadFromFile(benchmark::State& state) {
    tarnwick::SilentSink sink;
    for (auto _ : state) {
        tarnwick::PudMap map;
        if (!map.Read(kMap, sink)) state.SkipWithError("map did not load");
        tarnwick::PudReport report = tarnwick::BuildReport(map);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(LoadFromFile);

// The report alone, for a map already loaded.
void ReportOnly(benchmark::State& state) {
    tarnwick::SilentSink sink;
    tarnwick::PudMap map;
    map.Read(kMap, sink);
    for (auto _ : state) benchmark::DoNotOptimize(tarnwick::BuildReport(map));
}
BENCHMARK(ReportOnly);

// The census of one map's tiles, the loop that decides how tiles are classed.
void CountTiles(benchmark::State& state) {
    tarnwick::SilentSink sink;
    tarnwick::PudMap map;
    if (!map.Read(kMap, sink)) state.SkipWithError("map did not load");
    for (auto _ : state) benchmark::DoNotOptimize(tarnwick::CountTiles(map.tiles));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * map.tiles.size()));
}
BENCHMARK(CountTiles);

}  // namespace
