// A whole `tarnwick-cli thumbnail` process at 256 pixels, as a file manager
// starts it for each map it shows, beside the floor of any such process (a C++
// "hello" built alike). Counters: the child's CPU time per map, the mean file
// size, and the thumbnail's wall and CPU time as multiples of the floor's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "childrun.h"
#include "testfiles.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

// Real maps from the corpus when present, else the bundled sample maps.
std::vector<fs::path> Maps() {
    std::vector<fs::path> maps;
    for (const fs::path& dir :
         {test::CorpusFolder("pud"), fs::path(TARNWICK_SOURCE_DIR) / "samples"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".pud") maps.push_back(entry.path());
            if (maps.size() == 20) break;
        }
        if (!maps.empty()) break;
    }
    return maps;
}

bench::ChildRun RunThumbnail(const fs::path& map, const std::string& out) {
    return bench::RunChild({TARNWICK_CLI, "thumbnail", "-s", "256", map.string(), out});
}

struct Cost {
    double wall = 0;
    double cpu = 0;
};

// The mean cost of the hello process over `runs` runs, after one to warm up.
Cost HelloFloor(int runs) {
    bench::RunChild({TARNWICK_HELLO});
    Cost total;
    for (int i = 0; i < runs; ++i) {
        const bench::ChildRun run = bench::RunChild({TARNWICK_HELLO});
        total.wall += run.wallSeconds;
        total.cpu += run.cpuSeconds;
    }
    return {total.wall / runs, total.cpu / runs};
}

void BM_HelloProcess(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const bench::ChildRun run = bench::RunChild({TARNWICK_HELLO});
        if (run.exitStatus != 0) state.SkipWithError("hello failed");
        cpu += run.cpuSeconds;
    }
    state.counters["cpu_ms"] = 1e3 * cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HelloProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThumbnailProcess(benchmark::State& state) {
    const std::string out =
        (fs::temp_directory_path() / ("tarnwick-thumb-bench-" + std::to_string(getpid()) + ".png"))
            .string();
    // Maps the command refuses are no measure of it; the first run of each
    // also brings the program and the map into the page cache.
    std::vector<fs::path> maps;
    double bytes = 0;
    for (const fs::path& map : Maps()) {
        if (RunThumbnail(map, out).exitStatus == 0) {
            maps.push_back(map);
            bytes += static_cast<double>(fs::file_size(out));
        }
    }
    if (maps.empty()) {
        state.SkipWithError("no maps");
        return;
    }
    size_t next = 0;
    Cost total;
    for (auto _ : state) {
        const bench::ChildRun run = RunThumbnail(maps[next], out);
        if (run.exitStatus != 0) state.SkipWithError("thumbnail failed");
        total.wall += run.wallSeconds;
        total.cpu += run.cpuSeconds;
        next = (next + 1) % maps.size();
    }
    fs::remove(out);
    const double runs = static_cast<double>(state.iterations());
    const Cost floor = HelloFloor(50);
    state.counters["maps"] = static_cast<double>(maps.size());
    state.counters["mean_bytes"] = bytes / static_cast<double>(maps.size());
    state.counters["cpu_ms"] = 1e3 * total.cpu / runs;
    state.counters["x_hello_wall"] = total.wall / runs / floor.wall;
    state.counters["x_hello_cpu"] = total.cpu / runs / floor.cpu;
}
BENCHMARK(BM_ThumbnailProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
