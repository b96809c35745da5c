#include "imaging/pngwriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace tarnwick {

namespace {

// libpng reports errors by longjmp. Everything that runs between setjmp and a
// possible longjmp lives in this struct or in libpng, so no C++ object is
// skipped over; the struct outlives the jump.
struct PngWrite {
    ByteSink* sink = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

void PutBytes(png_structp png, png_bytep bytes, png_size_t count) {
    auto* write = static_cast<PngWrite*>(png_get_io_ptr(png));
    if (!write->sink->Put(bytes, count)) png_error(png, "the destination refused the bytes");
}

// The sink flushes (or not) when it is finished with; libpng's flush calls
// mid-stream add nothing.
void Flush(png_structp) {}

// libpng prints its errors and warnings on stderr by default; a library stays
// quiet and reports failure by its result.
[[noreturn]] void RaiseError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

int BitDepthFor(int paletteSize) {
    if (paletteSize <= 2) return 1;
    if (paletteSize <= 4) return 2;
    if (paletteSize <= 16) return 4;
    return 8;
}

// The whole libpng exchange. Plain data only on this frame (see PngWrite).
bool WriteImage(PngWrite& write, const gfx::Surface& picture, int paletteSize, PngEffort effort) {
    if (setjmp(png_jmpbuf(write.png))) return false;
    png_set_write_fn(write.png, &write, PutBytes, Flush);

    const int bitDepth = BitDepthFor(paletteSize);
    png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), bitDepth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[256];
    for (int i = 0; i < paletteSize; ++i) {
        const gfx::Rgb c = picture.Palette()[static_cast<size_t>(i)];
        colours[i] = {c.r, c.g, c.b};
    }
    png_set_PLTE(write.png, write.info, colours, paletteSize);
    // Level 1 matches runs of map colour almost as well as 9 on these
    // pictures, in a fraction of the time.
    png_set_compression_level(write.png, effort == PngEffort::Smallest ? 9 : 1);
    png_set_compression_mem_level(write.png, 9);
    png_set_filter(write.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(write.png, write.info);
    // Rows hold one index per byte; libpng packs them to the bit depth.
    if (bitDepth < 8) png_set_packing(write.png);
    for (int y = 0; y < picture.Height(); ++y) png_write_row(write.png, picture.Row(y));
    png_write_end(write.png, nullptr);
    return true;
}

}  // namespace

bool EncodePng(const gfx::Surface& picture, ByteSink& sink) {
    return EncodePng(picture, sink, PngEffort::Smallest);
}

bool EncodePng(const gfx::Surface& picture, ByteSink& sink, PngEffort effort) {
    if (picture.Empty()) return false;
    const uint8_t* first = picture.Pixels();
    const size_t count = static_cast<size_t>(picture.Width()) * picture.Height();
    const int paletteSize = *std::max_element(first, first + count) + 1;

    PngWrite write;
    write.sink = &sink;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, RaiseError, IgnoreWarning);
    if (!write.png) return false;
    write.info = png_create_info_struct(write.png);
    const bool ok = write.info && WriteImage(write, picture, paletteSize, effort);
    png_destroy_write_struct(&write.png, &write.info);
    return ok;
}

}  // namespace tarnwick
