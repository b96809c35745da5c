// A whole `tarnwick-cli thumbnail` process at 256 pixels, as a file manager
// starts it for each map it shows: wall time from spawn to exit, per map.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Real maps from the corpus when present, else the bundled sample maps.
std::vector<fs::path> Maps() {
    std::vector<fs::path> maps;
    for (const fs::path& dir :
         {fs::path(TARNWICK_CORPUS_DIR) / "pud", fs::path(TARNWICK_SOURCE_DIR) / "samples"}) {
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
    std::vector<std::string> args = {TARNWICK_CLI, "thumbnail", "-s", "256", map.string(), out};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, TARNWICK_CLI, nullptr, nullptr, argv.data(), environ) != 0) return false;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
