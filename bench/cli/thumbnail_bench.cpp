// A whole `tarnwick-cli thumbnail` process at 256 pixels, as a file manager
// starts it for each map it shows: wall time from spawn to exit, per map.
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

bool RunThumbnail(const fs::path& map, const std::string& out) {
    return bench::RunChild({TARNWICK_CLI, "thumbnail", "-s", "256", map.string(), out})
               .exitStatus == 0;
}

void BM_ThumbnailProcess(benchmark::State& state) {
    const std::string out =
        (fs::temp_directory_path() / ("tarnwick-thumb-bench-" + std::to_string(getpid()) + ".png"))
            .string();
    // Maps the command refuses are no measure of it; the first run of each
    // also brings the program and the map into the page cache.
    std::vector<fs::path> maps;
    for (const fs::path& map : Maps()) {
        if (RunThumbnail(map, out)) maps.push_back(map);
    }
    if (maps.empty()) {
        state.SkipWithError("no maps");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        if (!RunThumbnail(maps[next], out)) state.SkipWithError("thumbnail failed");
        next = (next + 1) % maps.size();
    }
    fs::remove(out);
    state.counters["maps"] = static_cast<double>(maps.size());
}
BENCHMARK(BM_ThumbnailProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
