/*
 * Reads a palette PNG from memory with libpng and compares the colours it shows with an expected
 * surface. libpng reports errors through RaiseError, which jumps back to the setjmp in Decode, so
 * any refusal becomes a false result there. DecodePng owns the libpng structures and destroys them
 * on both paths.
 */
#include "pngdecoder.h"

#include <png.h>

#include <cstring>

namespace tarnwick::test {

namespace {

struct Reader {
    std::span<const uint8_t> file;
    size_t pos = 0;
};

// Feeds libpng from the span. Asking for more than is left raises a libpng error instead of
// reading past the end; comparing with the remaining length cannot overflow, since pos never
// passes the size.
void GetBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (reader->file.size() - reader->pos < count) png_error(png, "truncated");
    std::memcpy(out, reader->file.data() + reader->pos, count);
    reader->pos += count;
}

[[noreturn]] void RaiseError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

bool Decode(png_structp png, png_infop info, Reader& reader, DecodedPng& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, GetBytes);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    if (out.colourType != PNG_COLOR_TYPE_PALETTE) return false;
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i)
        out.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
    png_set_packing(png);  // one index per byte whatever the bit depth
    // The packing transform takes effect only once this update runs, so it must come before any
    // row is read.
    png_read_update_info(png, info);
    out.indices.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        png_read_row(png, out.indices.data() + static_cast<size_t>(y) * out.width, nullptr);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<DecodedPng> DecodePng(std::span<const uint8_t> file) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, RaiseError, IgnoreWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    Reader reader{file};
    DecodedPng decoded;
    // A missing info structure counts as a refusal but still reaches the destroy call.
    const bool ok = info && Decode(png, info, reader, decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::nullopt;
    return decoded;
}

bool ShowsSameColours(const DecodedPng& png, const gfx::Surface& expected) {
    if (png.width != expected.Width() || png.height != expected.Height()) return false;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const size_t index = png.indices[static_cast<size_t>(y) * png.width + x];
            // An index past the PLTE entries has no colour, so it counts as a mismatch.
            if (index >= png.palette.size() ||
                png.palette[index] != expected.Palette()[expected.At(x, y)]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tarnwick::test
