/*
 * Writes the current bitmap as an uncompressed 8-bit BMP with a 256-entry palette, and reads 1-,
 * 4- and 8-bit files in steps. ReadHeader checks the header, sets the geometry fields and records
 * where the palette and pixels lie; ReadPalette and ReadPixels read from those offsets, so they
 * need ReadHeader to have run on the same file first. All reads go through ByteReader, so a short
 * file shows up as !ok() rather than a read past the end.
 */
#include "imaging/bmppicture.h"

#include <cstring>

#include "imaging/bytereader.h"

namespace tarnwick {

namespace {

// A 14-byte file header followed by a 40-byte info header.
constexpr uint32_t kHeaderBytes = 54;
constexpr uint32_t kPixelsPerMetre = 1969;

size_t PaddedRow(int bytesPerRow) {
    // BMP rows are padded to a multiple of 4 bytes: 5 becomes 8, 8 stays 8.
    return (static_cast<size_t>(bytesPerRow) + 3) & ~size_t{3};
}

}  // namespace

bool BmpPicture::Encode(ByteSink& sink) const {
    const gfx::Surface& image = *CurrentBitmap();
    const int w = image.Width();
    const int h = image.Height();
    const size_t rowBytes = PaddedRow(w);
    const uint32_t paletteBytes = 4 * 256;
    const uint32_t dataBytes = static_cast<uint32_t>(rowBytes * h);
    // The positive height marks the rows as bottom-up, the pixel offset is the two headers plus
    // 1024 bytes of colour quads, and && stops at the first failed Put.
    bool ok = sink.Put(reinterpret_cast<const uint8_t*>("BM"), 2) &&
              sink.PutLe32(kHeaderBytes + paletteBytes + dataBytes) && sink.PutLe32(0) &&
              sink.PutLe32(kHeaderBytes + paletteBytes) && sink.PutLe32(40) &&
              sink.PutLe32(static_cast<uint32_t>(w)) && sink.PutLe32(static_cast<uint32_t>(h)) &&
              sink.PutLe16(1) && sink.PutLe16(8) && sink.PutLe32(0) && sink.PutLe32(dataBytes) &&
              sink.PutLe32(kPixelsPerMetre) && sink.PutLe32(kPixelsPerMetre) && sink.PutLe32(256) &&
              sink.PutLe32(0);
    uint8_t quad[4 * 256];
    for (int i = 0; i < 256; ++i) {
        const gfx::Rgb c = CurrentPalette()[static_cast<size_t>(i)];
        quad[4 * i] = c.b;
        quad[4 * i + 1] = c.g;
        quad[4 * i + 2] = c.r;
        quad[4 * i + 3] = 0;
    }
    ok = ok && sink.Put(quad, sizeof quad);
    // Rows bottom-up; the padding repeats the first bytes of the row.
    std::vector<uint8_t> row(rowBytes + 4, 0);
    for (int y = h - 1; y >= 0 && ok; --y) {
        std::memcpy(row.data(), image.Row(y), static_cast<size_t>(w));
        for (size_t i = static_cast<size_t>(w); i < rowBytes; ++i)
            row[i] = i - w < static_cast<size_t>(w) ? row[i - w] : 0;
        ok = sink.Put(row.data(), rowBytes);
    }
    return ok;
}

bool BmpPicture::ReadHeader(std::span<const uint8_t> file) {
    ByteReader r(file);
    if (r.U8(0) != 'B' || r.U8(1) != 'M') return false;
    const uint32_t offBits = r.U32(10);
    const uint32_t infoSize = r.U32(14);
    const int32_t width = static_cast<int32_t>(r.U32(18));
    const int32_t height = static_cast<int32_t>(r.U32(22));
    const uint16_t planes = r.U16(26);
    const uint16_t bits = r.U16(28);
    const uint32_t compression = r.U32(30);
    const uint32_t coloursUsed = r.U32(46);
    // Core (OS/2) headers, compressed pixels and more than 8 bits per pixel are
    // variants this reader does not read.
    if (!r.ok() || infoSize < 40 || infoSize > 1024 || compression != 0 || planes != 1 ||
        (bits != 1 && bits != 4 && bits != 8))
        return false;
    // INT32_MIN cannot be negated within an int, so it is refused before height_ is set.
    if (height == INT32_MIN || width > kMaxPictureSide) return false;
    topDown_ = height < 0;
    width_ = width;
    height_ = topDown_ ? -height : height;
    planes_ = 1;
    bitsPerPixel_ = bits;
    if (!ApplyGeometry()) return false;
    paletteOffset_ = 14 + infoSize;
    // A colours-used of 0, or one above colourCount_, means a full table of colourCount_ entries.
    paletteEntries_ = coloursUsed == 0 || coloursUsed > static_cast<uint32_t>(colourCount_)
                          ? colourCount_
                          : static_cast<int>(coloursUsed);
    pixelOffset_ = offBits;
    return true;
}

bool BmpPicture::ReadPalette(std::span<const uint8_t> file) {
    ByteReader r(file);
    const auto table = r.Bytes(paletteOffset_, 4 * static_cast<size_t>(paletteEntries_));
    if (!r.ok()) return false;
    palette_.assign(static_cast<size_t>(colourCount_), gfx::Rgb{});
    for (int i = 0; i < paletteEntries_; ++i)
        palette_[static_cast<size_t>(i)] = {table[4 * i + 2], table[4 * i + 1], table[4 * i]};
    return true;
}

bool BmpPicture::ReadPixels(std::span<const uint8_t> file) {
    const size_t rowBytes = PaddedRow(bytesPerRow_);
    ByteReader r(file);
    const auto data = r.Bytes(pixelOffset_, rowBytes * height_);
    if (!r.ok()) return false;
    pixels_.assign(imageSize_, 0);
    for (int n = 0; n < height_; ++n) {
        // In a bottom-up file, stored row n is image row height_ - 1 - n; only bytesPerRow_ bytes
        // of each padded row are kept.
        const int y = topDown_ ? n : height_ - 1 - n;
        std::memcpy(pixels_.data() + static_cast<size_t>(y) * bytesPerRow_,
                    data.data() + static_cast<size_t>(n) * rowBytes,
                    static_cast<size_t>(bytesPerRow_));
    }
    return true;
}

std::optional<std::string> UnsupportedBmpReason(std::span<const uint8_t> file) {
    ByteReader r(file);
    const uint32_t infoSize = r.U32(14);
    const uint16_t bits = r.U16(28);
    const uint32_t compression = r.U32(30);
    if (!r.ok()) return std::nullopt;
    const std::string only = "only 1-, 4- and 8-bit indexed BMPs are read";
    // Checked in the order header, depth, compression, so a file with several of these gets the
    // first reason; a header that ReadHeader refuses only for planes or an info size over 1024
    // gives nullopt.
    if (infoSize < 40) return "a BMP with an OS/2 header; " + only;
    if (bits != 1 && bits != 4 && bits != 8) {
        return "a " + std::to_string(bits) + "-bit BMP; " + only;
    }
    // substr(5) drops the leading "only ", giving "only uncompressed 1-, 4- and 8-bit indexed BMPs
    // are read".
    if (compression != 0) return "a compressed BMP; only uncompressed " + only.substr(5);
    return std::nullopt;
}

}  // namespace tarnwick
