#include "imaging/gifpicture.h"

#include <cstring>

#include "imaging/bytereader.h"
#include "imaging/gifdecoder.h"
#include "imaging/lzwencoder.h"

namespace tarnwick {

bool GifPicture::Encode(ByteSink& sink) const {
    const gfx::Surface& image = *CurrentBitmap();
    const int w = image.Width();
    const int h = image.Height();
    // Header: the logical screen is the picture itself; 8 bits per pixel with a
    // 256-entry global colour table.
    std::vector<uint8_t> header;
    header.reserve(792);
    auto le16 = [&header](int v) {
        header.push_back(static_cast<uint8_t>(v));
        header.push_back(static_cast<uint8_t>(v >> 8));
    };
    const char* signature = "GIF87a";
    header.insert(header.end(), signature, signature + 6);
    le16(w);
    le16(h);
    header.push_back(0xF7);
    header.push_back(0);
    header.push_back(0);
    for (const gfx::Rgb& c : CurrentPalette()) {
        header.push_back(c.r);
        header.push_back(c.g);
        header.push_back(c.b);
    }
    header.push_back(',');
    le16(0);
    le16(0);
    le16(w);
    le16(h);
    header.push_back(0);
    header.push_back(8);
    if (!sink.Put(header.data(), header.size())) return false;

    LzwEncoder encoder(sink);
    encoder.Start(9);
    encoder.AddPixels(image.Pixels(), static_cast<size_t>(w) * h);
    encoder.Finish();
    static constexpr uint8_t kTail[2] = {0x00, 0x3B};
    return encoder.ok() && sink.Put(kTail, 2);
}

bool GifPicture::ReadHeader(std::span<const uint8_t> file) {
    ByteReader r(file);
    const auto signature = r.Bytes(0, 6);
    if (!r.ok() || (std::memcmp(signature.data(), "GIF87a", 6) != 0 &&
                    std::memcmp(signature.data(), "GIF89a", 6) != 0))
        return false;
    const uint8_t flags = r.U8(10);
    if (!r.ok()) return false;
    size_t pos = 13;
    tableOffset_ = 0;
    tableEntries_ = 0;
    if (flags & 0x80) {
        tableOffset_ = 13;
        tableEntries_ = 2 << (flags & 7);
        pos += 3 * static_cast<size_t>(tableEntries_);
    }
    // Blocks up to the first image descriptor.
    while (pos < file.size()) {
        const uint8_t block = file[pos];
        if (block == 0x21) {
            pos += 2;
            while (pos < file.size() && file[pos] != 0) pos += file[pos] + 1u;
            ++pos;
        } else if (block == 0x2C) {
            width_ = r.U16(pos + 5);
            height_ = r.U16(pos + 7);
            const uint8_t imageFlags = r.U8(pos + 9);
            if (!r.ok()) return false;
            interlaced_ = (imageFlags & 0x40) != 0;
            dataOffset_ = pos + 10;
            if (imageFlags & 0x80) {
                // A local colour table is the one that applies to the image.
                tableOffset_ = dataOffset_;
                tableEntries_ = 2 << (imageFlags & 7);
                dataOffset_ += 3 * static_cast<size_t>(tableEntries_);
            }
            bitsPerPixel_ = 8;
            planes_ = 1;
            return ApplyGeometry();
        } else if (block == 0x3B) {
            return false;
        } else {
            ++pos;
        }
    }
    return false;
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
    if (count / 10923 > dataBytes) return false;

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
