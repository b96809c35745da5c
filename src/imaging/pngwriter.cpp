#include "imaging/pngwriter.h"

#include <png.h>
#include <zlib.h>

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
    // Map pictures are scaled up, so most rows repeat the row above. Such a
    // row goes out Up-filtered (all zeros, which deflate turns into almost
    // nothing at once); every other row goes out unfiltered, since differences
    // of palette indices mean nothing and only enlarge the data. Level 8 is
    // within a few per cent of 9 on these pictures at a fraction of the time
    // (level 9 walks very long match chains in such repetitive data); the
    // quick effort only looks for runs.
    if (effort == PngEffort::Smallest) {
        png_set_compression_level(write.png, 8);
    } else {
        png_set_compression_level(write.png, 1);
        png_set_compression_strategy(write.png, Z_RLE);
    }
    // Up must be allowed from the first row on for libpng to keep the row
    // above; from the second row on each row gets the one filter chosen.
    png_set_filter(write.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_UP);
    png_write_info(write.png, write.info);
    // Rows hold one index per byte; libpng packs them to the bit depth.
    if (bitDepth < 8) png_set_packing(write.png);
    const size_t width = static_cast<size_t>(picture.Width());
    for (int y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.Row(y);
        if (y > 0) {
            const bool repeats = std::equal(row, row + width, picture.Row(y - 1));
            png_set_filter(write.png, PNG_FILTER_TYPE_BASE,
                           repeats ? PNG_FILTER_UP : PNG_FILTER_NONE);
        }
        png_write_row(write.png, row);
    }
    png_write_end(write.png, nullptr);
    return true;
}

}  // namespace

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
