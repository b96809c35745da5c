// The whole picture path of Save GIF and `tarnwick-cli picture`: compose a
// sample map's picture at side S and write it as a GIF file, with the peak of
// heap memory in use while doing it (counter "peak_MB", in units of 10^6 bytes).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "imaging/picturefile.h"
#include "mappicture/maprenderer.h"
#include "pud/pudmap.h"

namespace {

// Bytes the program holds on the heap now, and the most it held since the last
// ResetPeak.
std::atomic<int64_t> gInUse{0};
std::atomic<int64_t> gPeak{0};

void* Allocate(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    const int64_t now = gInUse += static_cast<int64_t>(malloc_usable_size(p));
    int64_t peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    gInUse -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

namespace {

using namespace tarnwick;

void ComposeAndWriteGif(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::string mapPath =
        (std::filesystem::path(TARNWICK_SOURCE_DIR) / "samples" / "forest-128.pud").string();
    PudMap map;
    SilentSink sink;
    if (!map.Read(mapPath, sink)) state.SkipWithError("the sample map did not load");
    const RenderOptions options{ViewMode::StartPositions, SchemeOfEra(map.era)};
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, options.scheme);
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() /
        ("tarnwick-picturepath-" + std::to_string(::getpid()) + ".gif");

    int64_t peak = 0;
    for (auto _ : state) {
        const int64_t base = gInUse.load();
        gPeak = base;
        HoverRects hover;
        const gfx::Surface picture =
            MapRenderer::ComposePicture(terrain, map, side, options, hover);
        if (!WritePictureFile(picture, out.string()))
            state.SkipWithError("the GIF was not written");
        peak = std::max(peak, gPeak.load() - base);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(out));
    std::filesystem::remove(out);
}
BENCHMARK(ComposeAndWriteGif)->Arg(4096)->Arg(8192)->Arg(16384)->Unit(benchmark::kMillisecond);

}  // namespace
