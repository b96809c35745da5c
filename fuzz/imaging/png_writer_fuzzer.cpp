// The PNG writer over any indexed picture: libpng, an independent decoder,
// reads every pixel and palette entry back as written, at every effort.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "imaging/bytesink.h"
#include "imaging/pngwriter.h"
#include "pngdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarnwick;
    if (size < 4) return 0;
    // Width and height from the first bytes, the effort and a mask that keeps
    // the indices small (so every bit depth is reached); the rest are pixels,
    // repeated as needed, and they give the palette its colours too.
    const int width = 1 + data[0] % 96;
    const int height = 1 + data[1] % 96;
    const auto effort = static_cast<PngEffort>(data[2] % 3);
    const uint8_t mask = data[3];
    const uint8_t* pixels = data + 4;
    const size_t count = size - 4;
    gfx::Surface picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            picture.Row(y)[x] = count == 0 ? 0 : static_cast<uint8_t>(pixels[i % count] & mask);
        }
    for (size_t i = 0; i < 256; ++i) {
        const uint8_t v = count == 0 ? 0 : pixels[(3 * i) % count];
        picture.Palette()[i] = {v, static_cast<uint8_t>(v ^ i), static_cast<uint8_t>(i)};
    }
    VectorSink sink;
    if (!EncodePng(picture, sink, effort)) std::abort();
    const std::optional<test::DecodedPng> png = test::DecodePng(sink.data);
    if (!png || png->width != width || png->height != height) std::abort();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (png->indices[static_cast<size_t>(y) * width + x] != picture.Row(y)[x]) std::abort();
    for (size_t i = 0; i < png->palette.size(); ++i)
        if (png->palette[i] != picture.Palette()[i]) std::abort();
    return 0;
}
