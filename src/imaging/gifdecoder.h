#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarnwick {

enum class GifDecodeResult {
    kComplete,  // every pixel decoded
    kShort,     // the end code or the end of the data blocks came first; the rest is 0
    kRefused,   // a code size outside 2 to 9, or the file ended inside the data
};

// Decodes the LZW image data that starts at `offset` of `file` (the code size
// byte, then the data sub-blocks) into `out`, `out.size()` pixels in the order
// they are coded. Bad codes are taken as the next free code and decoding goes on.
GifDecodeResult DecodeGifData(std::span<const uint8_t> file, size_t offset, std::span<uint8_t> out);

// The number of LZW data bytes in the sub-blocks after the code size byte at
// `offset`, up to the empty block that ends them or the end of the file.
size_t GifDataBytes(std::span<const uint8_t> file, size_t offset);

// The rows in the order an image of `height` rows is coded: the four passes of
// an interlaced image, or top to bottom.
std::vector<int> GifRowOrder(int height, bool interlaced);

}  // namespace tarnwick
