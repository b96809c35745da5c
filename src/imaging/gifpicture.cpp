#include "imaging/gifpicture.h"

#include <cstring>
#include <optional>
#include <string>

#include "base/checkedmath.h"
#include "imaging/bytereader.h"
#include "imaging/gifdecoder.h"
#include "imaging/lzwencoder.h"

namespace tarnwick {

namespace {

constexpr char kGif87a[] = "GIF87a";
constexpr size_t kHeaderBytes = 792;  // up to and with the LZW code size byte

// Block introducers.
constexpr uint8_t kExtensionIntroducer = 0x21;  // '!'
constexpr uint8_t kImageSeparator = 0x2C;       // ','
constexpr uint8_t kTrailer = 0x3B;              // ';'

// Packed fields of the screen and image descriptors.
constexpr uint8_t kHasColourTable = 0x80;
constexpr uint8_t kInterlaced = 0x40;    // image descriptor only
constexpr uint8_t kColourTableBits = 7;  // entries: 2 << (flags & 7)

// The screen of a file we write: a global table of 256 colours (2 << 7) with
// 8 bits per primary (resolution field 7, bits 4 to 6).
constexpr uint8_t kScreenFlags = kHasColourTable | (8 - 1) << 4 | (8 - 1);
static_assert(kScreenFlags == 0xF7);

// The LZW codes of an 8-bit image start at 9 bits; the file stores 8.
constexpr int kLzwRootBits = 9;

// Where the first image of a GIF file and its colour table are.
struct GifLayout {
    int width = 0;
    int height = 0;
    bool interlaced = false;
    size_t dataOffset = 0;   // the LZW code size byte
    size_t tableOffset = 0;  // the colour table that applies to the image; 0 = none
    int tableEntries = 0;
};

// The layout of the first image; nothing for a file that is no GIF or holds no
// image.
std::optional<GifLayout> ReadGifLayout(std::span<const uint8_t> file) {
    ByteReader r(file);
    const auto signature = r.Bytes(0, 6);
    if (!r.ok() || (std::memcmp(signature.data(), "GIF87a", 6) != 0 &&
                    std::memcmp(signature.data(), "GIF89a", 6) != 0))
        return std::nullopt;
    const uint8_t flags = r.U8(10);
    if (!r.ok()) return std::nullopt;
    GifLayout layout;
    size_t pos = 13;
    if (flags & kHasColourTable) {
        layout.tableOffset = 13;
        layout.tableEntries = 2 << (flags & kColourTableBits);
        pos += 3 * static_cast<size_t>(layout.tableEntries);
    }
    // Blocks up to the first image descriptor.
    while (pos < file.size()) {
        const uint8_t block = file[pos];
        if (block == kExtensionIntroducer) {
            pos += 2;
            while (pos < file.size() && file[pos] != 0) pos += file[pos] + 1u;
            ++pos;
        } else if (block == kImageSeparator) {
            layout.width = r.U16(pos + 5);
            layout.height = r.U16(pos + 7);
            const uint8_t imageFlags = r.U8(pos + 9);
            if (!r.ok()) return std::nullopt;
            layout.interlaced = (imageFlags & kInterlaced) != 0;
            layout.dataOffset = pos + 10;
            if (imageFlags & kHasColourTable) {
                // A local colour table is the one that applies to the image.
                layout.tableOffset = layout.dataOffset;
                layout.tableEntries = 2 << (imageFlags & kColourTableBits);
                layout.dataOffset += 3 * static_cast<size_t>(layout.tableEntries);
            }
            return layout;
        } else if (block == kTrailer) {
            return std::nullopt;
        } else {
            ++pos;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UnsupportedGifReason(std::span<const uint8_t> file) {
    if (file.size() < 6 ||
        (std::memcmp(file.data(), "GIF87a", 6) != 0 && std::memcmp(file.data(), "GIF89a", 6) != 0))
        return std::nullopt;
    const std::optional<GifLayout> layout = ReadGifLayout(file);
    if (!layout) return "a GIF that ends before its first image";
    if (layout->width < 1 || layout->height < 1 || layout->width > kMaxPictureSide ||
        layout->height > kMaxPictureSide) {
        return "a GIF of " + std::to_string(layout->width) + " x " +
               std::to_string(layout->height) + " pixels; pictures of 1 to " +
               std::to_string(kMaxPictureSide) + " pixels a side are read";
    }
    if (layout->tableOffset == 0) return "a GIF without a colour table, so its colours are unknown";
    return std::nullopt;
}

bool GifPicture::Encode(ByteSink& sink) const {
    const gfx::Surface& image = *CurrentBitmap();
    const int w = image.Width();
    const int h = image.Height();
    // Header: the logical screen is the picture itself, with a 256-entry global
    // colour table of 8 bits per primary.
    VectorSink header;
    header.data.reserve(kHeaderBytes);
    header.Put(reinterpret_cast<const uint8_t*>(kGif87a), 6);
    header.PutLe16(static_cast<uint16_t>(w));
    header.PutLe16(static_cast<uint16_t>(h));
    header.PutByte(kScreenFlags);
    header.PutByte(0);  // background colour
    header.PutByte(0);  // no aspect ratio given
    for (const gfx::Rgb& c : CurrentPalette()) {
        const uint8_t rgb[3] = {c.r, c.g, c.b};
        header.Put(rgb, 3);
    }
    header.PutByte(kImageSeparator);
    header.PutLe16(0);  // left
    header.PutLe16(0);  // top
    header.PutLe16(static_cast<uint16_t>(w));
    header.PutLe16(static_cast<uint16_t>(h));
    header.PutByte(0);  // no local table, not interlaced
    header.PutByte(kLzwRootBits - 1);
    if (!sink.Put(header.data.data(), header.data.size())) return false;

    LzwEncoder encoder(sink);
    encoder.Start(kLzwRootBits);
    encoder.AddPixels(image.Pixels(), static_cast<size_t>(w) * h);
    encoder.Finish();
    // An empty sub-block ends the image data; the trailer ends the file.
    static constexpr uint8_t kTail[2] = {0x00, kTrailer};
    return encoder.ok() && sink.Put(kTail, 2);
}

bool GifPicture::ReadHeader(std::span<const uint8_t> file) {
    const std::optional<GifLayout> layout = ReadGifLayout(file);
    if (!layout) return false;
    width_ = layout->width;
    height_ = layout->height;
    interlaced_ = layout->interlaced;
    dataOffset_ = layout->dataOffset;
    tableOffset_ = layout->tableOffset;
    tableEntries_ = layout->tableEntries;
    bitsPerPixel_ = 8;
    planes_ = 1;
    return ApplyGeometry();
}

bool GifPicture::ReadPalette(std::span<const uint8_t> file) {
    ByteReader r(file);
    const auto table = r.Bytes(tableOffset_, 3 * static_cast<size_t>(tableEntries_));
    if (tableOffset_ == 0 || !r.ok()) return false;
    palette_.assign(static_cast<size_t>(colourCount_), gfx::Rgb{});
    for (int i = 0; i < tableEntries_ && i < colourCount_; ++i)
        palette_[static_cast<size_t>(i)] = {table[3 * i], table[3 * i + 1], table[3 * i + 2]};
    return true;
}

bool GifPicture::ReadPixels(std::span<const uint8_t> file) {
    if (dataOffset_ >= file.size()) return false;
    const size_t count = static_cast<size_t>(width_) * height_;
    // No code yields more than 4,096 pixels or takes fewer than 3 bits: a header
    // promising more pixels than its data can hold is refused before anything
    // is allocated for it. Only the image's own data blocks count, not whatever
    // follows them in the file.
    const size_t dataBytes = GifDataBytes(file, dataOffset_);
    constexpr size_t kPixelsPerDataByte = 10923;  // 4,096 pixels per 3 bits, rounded up
    if (base::MoreThanBytesCanHold(count, dataBytes, kPixelsPerDataByte)) return false;

    const bool direct = !interlaced_ && bytesPerRow_ == width_;
    std::vector<uint8_t> linear;
    if (direct) {
        pixels_.assign(imageSize_, 0);
    } else {
        linear.assign(count, 0);
    }
    std::span<uint8_t> out =
        direct ? std::span<uint8_t>(pixels_.data(), count) : std::span<uint8_t>(linear);
    if (DecodeGifData(file, dataOffset_, out) == GifDecodeResult::kRefused) return false;
    if (!direct) {
        pixels_.assign(imageSize_, 0);
        const std::vector<int> order = GifRowOrder(height_, interlaced_);
        for (int n = 0; n < height_; ++n)
            std::memcpy(
                pixels_.data() + static_cast<size_t>(order[static_cast<size_t>(n)]) * bytesPerRow_,
                linear.data() + static_cast<size_t>(n) * width_, static_cast<size_t>(width_));
    }
    return true;
}

}  // namespace tarnwick
