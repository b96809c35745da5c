// tarnwick-cli info and info --json side by side: peak memory on a map of a
// million units, and time over the corpus. Each run is a child process whose
// standard output goes to /dev/null; its peak resident size comes from wait4.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "childrun.h"
#include "pudbuilder.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using bench::ChildRun;

ChildRun RunCli(const std::vector<std::string>& args) {
    std::vector<std::string> words = {TARNWICK_CLI};
    words.insert(words.end(), args.begin(), args.end());
    return bench::RunChild(words);
}

// A map file in the temporary folder for the length of the run.
struct TemporaryMap {
    fs::path path;
    ~TemporaryMap() {
        std::error_code ignored;
        if (!path.empty()) fs::remove(path, ignored);
    }
};

// A 128 x 128 map whose unit section holds a million records, spread over the
// eight players: about 8 MB of file. Made in a child process, so that this
// process never holds it: a spawned child's peak counts its parent's memory
// until it executes the program.
TemporaryMap WriteMillionUnitMap() {
    TemporaryMap map{fs::temp_directory_path() /
                     ("tarnwick-bench-" + std::to_string(::getpid()) + ".pud")};
    const pid_t child = ::fork();
    if (child == 0) {
        test::PudBuilder b;
        b.Dim(128, 128).Era(0).Description("A million units").Owners({5, 5, 5, 5, 5, 5, 5, 5});
        b.Tiles(std::vector<uint16_t>(128 * 128, 0x0050));
        std::vector<test::PudBuilder::Record> units;
        units.reserve(1000000);
        uint32_t seed = 1;
        for (int i = 0; i < 1000000; ++i) {
            seed = seed * 1103515245u + 12345u;
            units.push_back(
                {static_cast<uint16_t>(seed % 126), static_cast<uint16_t>((seed >> 8) % 126),
                 static_cast<uint8_t>((seed >> 16) % 0x69), static_cast<uint8_t>(i % 8), 0});
        }
        b.Units(units);
        test::WriteBytes(map.path.string(), b.bytes());
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return map;
}

std::string MillionUnitMap() {
    static const TemporaryMap map = WriteMillionUnitMap();
    return map.path.string();
}

std::vector<std::string> CorpusMaps() {
    const fs::path dir = test::CorpusFolder("pud");
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (entry.path().extension() == ".pud") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Peak memory of one run over the million-unit map; arg 1 adds --json.
void BM_InfoPeakMemoryMillionUnits(benchmark::State& state) {
    const bool json = state.range(0) != 0;
    std::vector<std::string> args = {"info"};
    if (json) args.push_back("--json");
    args.push_back(MillionUnitMap());
    double peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        const ChildRun run = RunCli(args);
        if (run.exitStatus != 0) {
            state.SkipWithError("tarnwick-cli failed");
            return;
        }
        peak = std::max(peak, run.peakMegabytes);
        cpu += run.cpuSeconds;
    }
    state.counters["peak_MB"] = peak;
    state.counters["child_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InfoPeakMemoryMillionUnits)
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every corpus map in one run; arg 1 adds --json.
void BM_InfoOverCorpus(benchmark::State& state) {
    const std::vector<std::string> maps = CorpusMaps();
    if (maps.empty()) {
        state.SkipWithError("no corpus maps");
        return;
    }
    std::vector<std::string> args = {"info"};
    if (state.range(0) != 0) args.push_back("--json");
    args.insert(args.end(), maps.begin(), maps.end());
    double cpu = 0;
    for (auto _ : state) {
        // The corpus holds some files that are no maps on purpose: status 1.
        const ChildRun run = RunCli(args);
        if (run.exitStatus != 0 && run.exitStatus != 1) {
            state.SkipWithError("tarnwick-cli failed");
            return;
        }
        cpu += run.cpuSeconds;
    }
    state.counters["child_cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["maps"] = static_cast<double>(maps.size());
}
BENCHMARK(BM_InfoOverCorpus)
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tarnwick
