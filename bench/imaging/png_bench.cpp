// Our PNG writer beside Pillow's (optimize=True) on the same composed map
// pictures, 1,024 and 4,096 pixels a side: time per encode and file size
// (the "bytes" counter). Pillow runs in a Python process started once per
// size; its own clock times the encodes alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "imaging/bytesink.h"
#include "imaging/pngwriter.h"
#include "mappicture/maprenderer.h"
#include "pud/pudmap.h"
#include "testfiles.h"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

// Passed to the Pillow script as its last argument.
constexpr int kRepeats = 5;

// A real map from the corpus when present, else a bundled sample map.
fs::path MapFile() {
    // Same real map as the GIF benchmark. Without the corpus, the sample keeps both benchmarks
    // runnable.
    const fs::path real = test::CorpusFolder("pud") / "kcm-babyshark-Lost City Ruinous.pud";
    if (fs::exists(real)) return real;
    return fs::path(TARNWICK_SOURCE_DIR) / "samples" / "forest-128.pud";
}

// A cache keyed by side, so each size is composed once, outside any timing, and both benchmarks
// encode identical pixels. std::map keeps earlier references valid when a later size is inserted.
const gfx::Surface& Picture(int side) {
    static std::map<int, gfx::Surface> pictures;
    auto it = pictures.find(side);
    if (it == pictures.end()) {
        PudMap pud;
        SilentSink sink;
        pud.Read(MapFile().string(), sink);
        const RenderOptions options{ViewMode::StartPositions, SchemeOfEra(pud.era)};
        const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(pud, options.scheme);
        HoverRects hover;
        it = pictures.emplace(side, MapRenderer::ComposePicture(terrain, pud, side, options, hover))
                 .first;
    }
    return it->second;
}

// A fresh sink on each pass keeps buffer growth inside the timing. The bytes counter reports the
// last encode.
void BM_PngOurs(benchmark::State& state) {
    const gfx::Surface& picture = Picture(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        VectorSink sink;
        if (!EncodePng(picture, sink)) state.SkipWithError("EncodePng failed");
        bytes = sink.data.size();
        benchmark::DoNotOptimize(sink.data.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngOurs)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// Writes the pixels as raw rows, side bytes each at one byte per index, and the palette as three
// bytes per entry, into a folder named after the process. The inner block closes both streams so
// the files are flushed before Python reads them.
void BM_PngPillow(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const gfx::Surface& picture = Picture(side);
    const fs::path dir =
        fs::temp_directory_path() / ("tarnwick-png-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream pixels(dir / "pixels", std::ios::binary);
        for (int y = 0; y < side; ++y)
            pixels.write(reinterpret_cast<const char*>(picture.Row(y)), side);
        std::ofstream palette(dir / "palette", std::ios::binary);
        for (const gfx::Rgb& c : picture.Palette()) {
            const char rgb[3] = {static_cast<char>(c.r), static_cast<char>(c.g),
                                 static_cast<char>(c.b)};
            palette.write(rgb, 3);
        }
    }
    // Single quotes keep paths with spaces as one shell word.
    const std::string command = "/usr/bin/python3 '" TARNWICK_SOURCE_DIR
                                "/bench/imaging/pillow_png.py' '" +
                                (dir / "pixels").string() + "' '" + (dir / "palette").string() +
                                "' " + std::to_string(side) + " " + std::to_string(kRepeats);
    double seconds = 0;
    double bytes = 0;
    for (auto _ : state) {
        FILE* out = popen(command.c_str(), "r");
        // The script must print two numbers: seconds, then bytes. Manual time uses the script's
        // own seconds, so Python's start-up cost is left out.
        if (out == nullptr || std::fscanf(out, "%lf %lf", &seconds, &bytes) != 2) {
            state.SkipWithError("Pillow did not run (python3-pil)");
        }
        if (out != nullptr) pclose(out);
        state.SetIterationTime(seconds);
    }
    // Removes the per-process folder with both input files.
    fs::remove_all(dir);
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_PngPillow)
    ->Arg(1024)
    ->Arg(4096)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
