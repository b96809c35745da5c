// The catalogue as its users meet it: tarnwick-cli catalog run over the corpus
// from scratch and again with nothing changed, and over a large generated tree,
// on two workers. Each run is a child process, so its wall time and its peak
// memory (the child's resident set) are the program's own.
//
// Figures: counters "maps", "maps_per_s", "cpu_ms_per_map", and "peak_MB"
// for the child. The generated tree has TARNWICK_BENCH_MAPS maps (default
// 10000), made once from the sample maps with an extra section that makes
// each one unique; the "huge" tree adds one map of a million units.
//
// With TARNWICK_BENCH_BASELINE naming another tarnwick-cli (an older build),
// every benchmark runs it too, as ".../baseline", so one run gives today's
// figures and the baseline's side by side.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "childrun.h"
#include "testfiles.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

// The program a benchmark runs: this build's (argument 0) or the baseline's.
std::string Program(const benchmark::State& state) {
    if (state.range(0) == 0) return TARNWICK_CLI;
    const char* baseline = std::getenv("TARNWICK_BENCH_BASELINE");
    return baseline != nullptr ? baseline : "";
}

bench::ChildRun RunCatalog(const std::string& program, const fs::path& tree, const fs::path& out) {
    return bench::RunChild({program, "catalog", tree.string(), "-o", out.string(), "--jobs", "2"});
}

// Both programs, named "today" and "baseline".
void BothPrograms(benchmark::internal::Benchmark* b) {
    b->ArgName("baseline")->Arg(0);
    if (std::getenv("TARNWICK_BENCH_BASELINE") != nullptr) b->Arg(1);
}

size_t CountMaps(const fs::path& tree) {
    size_t n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(tree))
        if (entry.is_regular_file()) ++n;
    return n;
}

fs::path Scratch(const char* name) {
    return fs::temp_directory_path() / ("tarnwick-catalog-bench-" + std::string(name));
}

void Report(benchmark::State& state, const bench::ChildRun& run, size_t maps) {
    if (run.exitStatus != 0) {
        state.SkipWithError("tarnwick-cli catalog failed");
        return;
    }
    state.SetIterationTime(run.wallSeconds);
    state.counters["maps"] = static_cast<double>(maps);
    state.counters["maps_per_s"] = static_cast<double>(maps) / run.wallSeconds;
    state.counters["cpu_ms_per_map"] = 1000 * run.cpuSeconds / static_cast<double>(maps);
    state.counters["peak_MB"] = run.peakMegabytes;
}

void Measure(benchmark::State& state, const fs::path& tree, bool fromScratch, const char* name) {
    const std::string program = Program(state);
    if (program.empty()) return state.SkipWithError("TARNWICK_BENCH_BASELINE is not set");
    const fs::path out = Scratch(name);
    const size_t maps = CountMaps(tree);
    fs::remove_all(out);
    if (!fromScratch && RunCatalog(program, tree, out).exitStatus != 0) {
        state.SkipWithError("the first run failed");
        return;
    }
    for (auto _ : state) {
        if (fromScratch) {
            state.PauseTiming();
            fs::remove_all(out);
            state.ResumeTiming();
        }
        Report(state, RunCatalog(program, tree, out), maps);
    }
    fs::remove_all(out);
}

fs::path CorpusMaps() {
    return test::CorpusFolder("pud");
}

void BM_CatalogCorpusFromScratch(benchmark::State& state) {
    if (!fs::is_directory(CorpusMaps())) return state.SkipWithError("no corpus");
    Measure(state, CorpusMaps(), true, "corpus");
}
BENCHMARK(BM_CatalogCorpusFromScratch)
    ->Apply(BothPrograms)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CatalogCorpusRerun(benchmark::State& state) {
    if (!fs::is_directory(CorpusMaps())) return state.SkipWithError("no corpus");
    Measure(state, CorpusMaps(), false, "corpus-rerun");
}
BENCHMARK(BM_CatalogCorpusRerun)
    ->Apply(BothPrograms)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Copies of the sample maps, each made unique by a trailing section the
// reader skips, in folders of 100.
fs::path GeneratedTree(size_t count) {
    const fs::path tree = Scratch(("generated-" + std::to_string(count)).c_str()) / "tree";
    if (fs::exists(tree) && CountMaps(tree) == count) return tree;
    fs::remove_all(tree);
    std::vector<std::string> samples;
    for (const auto& entry : fs::directory_iterator(fs::path(TARNWICK_SOURCE_DIR) / "samples"))
        if (entry.path().extension() == ".pud") {
            std::ifstream in(entry.path(), std::ios::binary);
            samples.emplace_back(std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>());
        }
    if (samples.empty()) return {};
    for (size_t i = 0; i < count; ++i) {
        const fs::path folder = tree / ("set" + std::to_string(i / 100));
        fs::create_directories(folder);
        std::ofstream out(folder / ("map" + std::to_string(i) + ".pud"), std::ios::binary);
        out << samples[i % samples.size()];
        const uint32_t n = static_cast<uint32_t>(i);
        out.write("XTRA\x04\x00\x00\x00", 8);
        out.write(reinterpret_cast<const char*>(&n), 4);
    }
    return tree;
}

void BM_CatalogGeneratedFromScratch(benchmark::State& state) {
    const char* wanted = std::getenv("TARNWICK_BENCH_MAPS");
    const size_t count = wanted ? std::strtoul(wanted, nullptr, 10) : 10000;
    const fs::path tree = GeneratedTree(count);
    if (tree.empty()) return state.SkipWithError("no sample maps");
    Measure(state, tree, true, "generated");
}
BENCHMARK(BM_CatalogGeneratedFromScratch)
    ->Apply(BothPrograms)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void AppendSection(std::string& bytes, const char* name, const std::string& data) {
    bytes.append(name, 4);
    const auto size = static_cast<uint32_t>(data.size());
    bytes.append(reinterpret_cast<const char*>(&size), 4);
    bytes += data;
}

// A 128 x 128 map whose player 1 has a million footmen, and a few sample
// maps beside it: the catalogue's peak with it should be any map's.
fs::path HugeTree() {
    const fs::path tree = Scratch("huge") / "tree";
    if (fs::exists(tree / "huge.pud")) return tree;
    fs::remove_all(tree);
    fs::create_directories(tree);
    std::string map;
    AppendSection(map, "TYPE", std::string("WAR2 MAP\0\0", 10));
    AppendSection(map, "DIM ", std::string("\x80\x00\x80\x00", 4));
    AppendSection(map, "ERA ", std::string("\x00\x00", 2));
    AppendSection(map, "OWNR", std::string("\x05\x05\x03\x03\x03\x03\x03\x03", 8));
    AppendSection(map, "MTXM", std::string(size_t{128} * 128 * 2, '\x50'));
    std::string units;
    for (uint32_t i = 0; i < 1000000; ++i) {
        const uint16_t record[4] = {static_cast<uint16_t>(i % 128),
                                    static_cast<uint16_t>(i / 128 % 128), 0x0000,
                                    1};  // type 0 (footman), owner 0; data 1
        units.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    AppendSection(map, "UNIT", units);
    std::ofstream(tree / "huge.pud", std::ios::binary) << map;
    for (const auto& entry : fs::directory_iterator(fs::path(TARNWICK_SOURCE_DIR) / "samples"))
        if (entry.path().extension() == ".pud")
            fs::copy_file(entry.path(), tree / entry.path().filename());
    return tree;
}

void BM_CatalogWithAMillionUnitMap(benchmark::State& state) {
    Measure(state, HugeTree(), true, "huge-out");
}
BENCHMARK(BM_CatalogWithAMillionUnitMap)
    ->Apply(BothPrograms)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
