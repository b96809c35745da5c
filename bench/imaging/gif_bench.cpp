// Our GIF writer and reader beside giflib's, on the same 1,024-square composed
// map picture (a corpus map when present, else a synthetic map-like picture).
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "imaging/gifpicture.h"
#include "mappicture/maprenderer.h"
#include "pud/pudmap.h"
#include "testfiles.h"

namespace {

using namespace tarnwick;

// Side of the square picture in pixels. It is used for the synthetic picture, the composed
// picture, the captured area and giflib's screen and image, so both encoders see the same pixels.
constexpr int kSide = 1024;

// The fixed seed gives the same picture on every run. It draws 3,000 rectangles of 4 to 63 pixels
// a side in colours 0 to 13, clipped at the right and bottom edges. For example, x0 = 1000 with w
// = 50 fills only up to column 1023. The flat areas and long runs it makes are like those of
// terrain.
gfx::Surface SyntheticPicture() {
    std::mt19937 rng(7);
    gfx::Surface s(kSide, kSide);
    // The red channel equals the index, so all 256 palette entries differ.
    for (int i = 0; i < 256; ++i)
        s.Palette()[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2),
                                               static_cast<uint8_t>(255 - i)};
    for (int i = 0; i < 3000; ++i) {
        const int x0 = static_cast<int>(rng() % kSide), y0 = static_cast<int>(rng() % kSide);
        const int w = 4 + static_cast<int>(rng() % 60), h = 4 + static_cast<int>(rng() % 60);
        const uint8_t c = static_cast<uint8_t>(rng() % 14);
        for (int y = y0; y < std::min(kSide, y0 + h); ++y)
            std::fill(s.Row(y) + x0, s.Row(y) + std::min(kSide, x0 + w), c);
    }
    return s;
}

// Built once, on the first call, and shared by all four benchmarks. If the corpus map is absent or
// fails to read, the synthetic picture is used instead.
const gfx::Surface& ComposedPicture() {
    static const gfx::Surface picture = [] {
        const std::filesystem::path map =
            test::CorpusFolder("pud") / "kcm-babyshark-Lost City Ruinous.pud";
        PudMap pud;
        SilentSink sink;
        if (!std::filesystem::exists(map) || !pud.Read(map.string(), sink))
            return SyntheticPicture();
        const RenderOptions options{ViewMode::StartPositions, SchemeOfEra(pud.era)};
        const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(pud, options.scheme);
        HoverRects hover;
        return MapRenderer::ComposePicture(terrain, pud, kSide, options, hover);
    }();
    return picture;
}

// Our encoder's output, made once. Both decoders read this same file, and OursEncode reports its
// size.
const std::vector<uint8_t>& OurFile() {
    static const std::vector<uint8_t> file = [] {
        GifPicture picture(nullptr);
        picture.Capture(ComposedPicture(), 0, 0, kSide - 1, kSide - 1);
        VectorSink sink;
        picture.EncodeTo(sink);
        return sink.data;
    }();
    return file;
}

// The capture happens before the loop, so only encoding is timed. Reserving 1 MiB on each pass
// keeps vector regrowth out of the measurement up to that size.
void OursEncode(benchmark::State& state) {
    GifPicture picture(nullptr);
    picture.Capture(ComposedPicture(), 0, 0, kSide - 1, kSide - 1);
    for (auto _ : state) {
        VectorSink sink;
        sink.data.reserve(1 << 20);
        picture.EncodeTo(sink);
        benchmark::DoNotOptimize(sink.data.data());
    }
    state.counters["bytes"] = static_cast<double>(OurFile().size());
}

// giflib's output callback. UserData is the vector handed to EGifOpen. Returning count tells
// giflib that every byte was taken.
int GiflibWrite(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

// The palette is copied once into a 256-entry colour map. Each pass opens a writer on a fresh
// vector, writes an 8-bit screen with background 0, then one non-interlaced image with no local
// map, line by line. The const_cast is there because EGifPutLine takes a non-const pointer. The
// reported bytes come from the last pass.
void GiflibEncode(benchmark::State& state) {
    const gfx::Surface& s = ComposedPicture();
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i)
        map->Colors[i] = {s.Palette()[static_cast<size_t>(i)].r,
                          s.Palette()[static_cast<size_t>(i)].g,
                          s.Palette()[static_cast<size_t>(i)].b};
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out;
        out.reserve(1 << 20);
        int error = 0;
        GifFileType* gif = EGifOpen(&out, GiflibWrite, &error);
        EGifPutScreenDesc(gif, kSide, kSide, 8, 0, map);
        EGifPutImageDesc(gif, 0, 0, kSide, kSide, false, nullptr);
        for (int y = 0; y < kSide; ++y)
            EGifPutLine(gif, const_cast<GifPixelType*>(s.Row(y)), kSide);
        EGifCloseFile(gif, &error);
        benchmark::DoNotOptimize(out.data());
        bytes = out.size();
    }
    GifFreeMapObject(map);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// ReadInfo and LoadFrom both run inside the loop, so the header parse is timed along with the
// pixel decode.
void OursDecode(benchmark::State& state) {
    const std::vector<uint8_t>& file = OurFile();
    for (auto _ : state) {
        GifPicture picture(nullptr);
        picture.ReadInfo(file);
        if (!picture.LoadFrom(file, nullptr, 0)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(picture.CurrentBitmap());
    }
}

// Read cursor over an in-memory file, for giflib's input callback.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t pos;
};

// Copies at most what is left of the file. With 10 bytes left and count 256, it copies 10 and
// moves pos to the end; later calls then return 0.
int GiflibRead(GifFileType* gif, GifByteType* out, int count) {
    auto* r = static_cast<MemoryReader*>(gif->UserData);
    const size_t n = std::min(static_cast<size_t>(count), r->bytes->size() - r->pos);
    std::memcpy(out, r->bytes->data() + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

// DGifSlurp decodes the whole file into SavedImages. The first image's RasterBits is kept alive
// for the optimizer, then DGifCloseFile frees everything on each pass.
void GiflibDecode(benchmark::State& state) {
    const std::vector<uint8_t>& file = OurFile();
    for (auto _ : state) {
        MemoryReader reader{&file, 0};
        int error = 0;
        GifFileType* gif = DGifOpen(&reader, GiflibRead, &error);
        if (DGifSlurp(gif) != GIF_OK) state.SkipWithError("giflib refused");
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        DGifCloseFile(gif, &error);
    }
}

// Each direction is registered as ours, then giflib's, so the pairs sit side by side in the
// output.
BENCHMARK(OursEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(OursDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(GiflibDecode)->Unit(benchmark::kMillisecond);

}  // namespace
