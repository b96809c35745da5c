// The balance analysis of one 128 x 128 map with eight starts, and of every
// map of the shared corpus (when it is there), maps already loaded.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "balance/balance.h"
#include "pud/mapfilename.h"
#include "pud/nametables.h"
#include "pud/pudmap.h"
#include "testfiles.h"

namespace {

namespace fs = std::filesystem;

// The 128 x 128 forest sample: six players and two rescue players with
// start locations, all eight made persons.
tarnwick::PudMap EightStartMap() {
    tarnwick::PudMap map;
    const fs::path path = fs::path(TARNWICK_SOURCE_DIR) / "samples" / "forest-128.pud";
    if (!map.Load(path.string())) return map;
    for (tarnwick::PlayerSlot& slot : map.players)
        if (slot.hasStart) slot.controller = tarnwick::kControllerPerson;
    return map;
}

void AnalyseEightStarts(benchmark::State& state) {
    const tarnwick::PudMap map = EightStartMap();
    const auto first = tarnwick::balance::AnalyseBalance(map);
    if (!first || first->starts.size() != 8 || map.width != 128) {
        state.SkipWithError("no 128 x 128 map with eight starts");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(tarnwick::balance::AnalyseBalance(map));
}
BENCHMARK(AnalyseEightStarts)->Unit(benchmark::kMicrosecond);

void AnalyseCorpus(benchmark::State& state) {
    std::vector<tarnwick::PudMap> maps;
    const fs::path corpus = tarnwick::test::CorpusFolder("pud");
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(corpus, error)) {
        if (!tarnwick::IsMapFileName(entry.path().filename().string())) continue;
        tarnwick::PudMap map;
        if (map.Load(entry.path().string())) maps.push_back(std::move(map));
    }
    if (maps.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    for (auto _ : state)
        for (const tarnwick::PudMap& map : maps)
            benchmark::DoNotOptimize(tarnwick::balance::AnalyseBalance(map));
    state.counters["maps"] = static_cast<double>(maps.size());
}
BENCHMARK(AnalyseCorpus)->Unit(benchmark::kMillisecond);

}  // namespace
