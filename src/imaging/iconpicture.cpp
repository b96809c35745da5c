/*
 * Reads and writes icon files that hold one 32 x 32 image of 16 colours. Encode maps each of the
 * picture's 256 palette colours to its nearest VGA colour and builds the whole 766-byte file in
 * memory before handing it to the sink once. ReadHeader accepts only the layout Encode writes, or
 * the same layout with the directory's bit count set to 4, and fixes the geometry at 32 x 32 with
 * one byte per pixel. ReadPalette takes the VGA colours without looking at the file, and
 * ReadPixels unpacks the 4-bit rows. UnsupportedIconReason words a refusal for icon files that
 * ReadHeader turns down.
 */
#include "imaging/iconpicture.h"

#include <algorithm>

#include "gfx/nearestcolour.h"
#include "imaging/bytereader.h"

namespace tarnwick {

namespace {

constexpr int kSide = 32;
constexpr size_t kImageOffset = 22;
// 126 = 22-byte directory + 40-byte information header + 16 colours of 4 bytes each.
constexpr size_t kMaskOffset = 126;  // behind the information header and 16 colours
constexpr size_t kMaskBytes = 512;
// 766 = 126 + 512 bytes of 4-bit pixels (32 rows of 16 bytes) + 128 bytes of 1-bit mask (32 rows
// of 4 bytes).
constexpr size_t kFileBytes = 766;

}  // namespace

bool IconPicture::Encode(ByteSink& sink) const {
    const gfx::Surface& image = *CurrentBitmap();
    const auto vga = VgaColours();
    // Each picture colour as its nearest VGA colour.
    uint8_t toVga[256];
    for (int i = 0; i < 256; ++i)
        toVga[i] =
            static_cast<uint8_t>(gfx::NearestColour(vga, CurrentPalette()[static_cast<size_t>(i)]));
    // Pixels beyond a picture smaller than 32 a side become colour 0; a larger picture is cut to
    // its top-left corner.
    auto pixel = [&](int x, int y) -> uint8_t {
        if (x >= image.Width() || y >= image.Height()) return 0;
        return toVga[image.At(x, y)];
    };

    VectorSink out;
    out.data.reserve(kFileBytes);
    // Directory: one 32 x 32 image of 16 colours at offset 22.
    out.PutLe16(0);
    out.PutLe16(1);
    out.PutLe16(1);
    out.PutByte(kSide);
    out.PutByte(kSide);
    out.PutByte(16);
    out.PutByte(0);
    out.PutLe16(0);
    out.PutLe16(0);
    out.PutLe32(static_cast<uint32_t>(kFileBytes - kImageOffset));
    out.PutLe32(kImageOffset);
    // Bitmap information header: colour and transparency masks stacked, 4 bits
    // per pixel, then the 16 colours.
    out.PutLe32(40);
    out.PutLe32(kSide);
    // Twice the side, because the colour rows and the mask rows are counted together.
    out.PutLe32(2 * kSide);
    out.PutLe16(1);
    out.PutLe16(4);
    out.PutLe32(0);
    out.PutLe32(static_cast<uint32_t>(kFileBytes - kMaskOffset));
    out.PutLe32(0);
    out.PutLe32(0);
    out.PutLe32(16);
    out.PutLe32(0);
    for (const gfx::Rgb& c : vga) {
        const uint8_t quad[4] = {c.b, c.g, c.r, 0};
        out.Put(quad, 4);
    }
    // Rows go bottom row first, two pixels to a byte with the left one in the high nibble.
    for (int y = kSide - 1; y >= 0; --y)
        for (int k = 0; k < kSide / 2; ++k)
            out.PutByte(static_cast<uint8_t>(pixel(2 * k, y) << 4 | pixel(2 * k + 1, y)));
    // This grows the buffer from 638 bytes to 766, so the 128 mask bytes are zeros.
    out.data.resize(kFileBytes, 0);  // transparency mask: all opaque
    return sink.Put(out.data.data(), out.data.size());
}

bool IconPicture::ReadHeader(std::span<const uint8_t> file) {
    ByteReader r(file);
    const uint16_t type = r.U16(2);
    const uint16_t count = r.U16(4);
    const uint8_t width = r.U8(6);
    const uint8_t height = r.U8(7);
    const uint8_t colours = r.U8(8);
    const uint16_t bitCount = r.U16(12);
    // Only the 16-colour 32 x 32 image with its colour mask at offset 126 is read.
    const uint32_t offset = r.U32(18);
    const uint32_t infoSize = r.U32(22);
    const uint16_t infoBits = r.U16(36);
    // Other programs fill in the directory's bit count (4) where ours writes 0;
    // the image is laid out the same either way.
    if (!r.ok() || type != 1 || count != 1 || width != kSide || height != kSide ||
        (bitCount != 0 && bitCount != 4))
        return false;
    // The size check guarantees the 512 pixel bytes at offset 126 that ReadPixels reads.
    if (colours != 16 || offset != kImageOffset || infoSize != 40 || infoBits != 4 ||
        file.size() < kMaskOffset + kMaskBytes)
        return false;
    planes_ = 1;
    bitsPerPixel_ = 8;
    width_ = height_ = kSide;
    colourCount_ = colours;
    bytesPerRow_ = kSide;
    imageSize_ = kSide * kSide;
    return true;
}

std::optional<std::string> UnsupportedIconReason(std::span<const uint8_t> file) {
    ByteReader r(file);
    const uint16_t type = r.U16(2);
    const uint16_t count = r.U16(4);
    if (!r.ok() || r.U16(0) != 0 || type != 1) return std::nullopt;
    const std::string only = "only icons of one 32 x 32 image in 16 colours are read";
    if (count == 0) return "an icon file without an image; " + only;
    if (count > 1) return "an icon file of " + std::to_string(count) + " images; " + only;
    // A size byte of 0 is counted as 256.
    const int width = r.U8(6) == 0 ? 256 : r.U8(6);
    const int height = r.U8(7) == 0 ? 256 : r.U8(7);
    const uint32_t offset = r.U32(18);
    if (!r.ok()) return std::nullopt;
    static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto start = r.Bytes(offset, sizeof kPngSignature);
    if (r.ok() && std::equal(start.begin(), start.end(), kPngSignature))
        return "an icon holding a PNG image; " + only;
    // The information header's bit count sits 14 bytes into it; for an image at 22 this is offset
    // 36, the same field ReadHeader checks.
    const uint16_t bits = r.U16(static_cast<size_t>(offset) + 14);
    if (r.ok() && bits != 4) {
        const std::string number = std::to_string(bits);
        // Picks the article by sound: 8 gives "an 8-bit", 16 gives "a 16-bit".
        const bool vowel = number[0] == '8' || bits == 11 || bits == 18;  // "an 8-bit"
        return (vowel ? "an " : "a ") + number + "-bit icon; " + only;
    }
    // The size is tested after the bit count, so an icon of another size and bit count is reported
    // by its bit count.
    if (width != kSide || height != kSide)
        return "an icon of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; " + only;
    return std::nullopt;
}

bool IconPicture::ReadPalette(std::span<const uint8_t>) {
    palette_.assign(VgaColours().begin(), VgaColours().end());
    return true;
}

bool IconPicture::ReadPixels(std::span<const uint8_t> file) {
    ByteReader r(file);
    const auto mask = r.Bytes(kMaskOffset, kMaskBytes);
    if (!r.ok()) return false;
    pixels_.assign(imageSize_, 0);
    for (int row = 0; row < kSide; ++row) {
        // File row 0 is the bottom line, so it lands in picture row 31.
        uint8_t* dst = pixels_.data() + static_cast<size_t>(kSide - 1 - row) * kSide;
        for (int k = 0; k < kSide / 2; ++k) {
            const uint8_t b = mask[static_cast<size_t>(row) * 16 + k];
            dst[2 * k] = b >> 4;
            dst[2 * k + 1] = b & 0x0F;
        }
    }
    return true;
}

}  // namespace tarnwick
