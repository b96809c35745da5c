#include "imaging/pcxpicture.h"

#include <cstring>

#include "base/checkedmath.h"
#include "imaging/bytereader.h"

namespace tarnwick {

namespace {

constexpr size_t kHeaderBytes = 128;
constexpr size_t kFlushBytes = 15000;
constexpr char kCreator[] = "Created w/class lib, Quenfold Imagery-Ostravel Books  ";
static_assert(sizeof kCreator - 1 == 54);

// One line, each line on its own: a run of n equal bytes (2 to 64) as a count
// byte for n - 1 copies and then its last byte alone; a lone byte with both top
// bits set behind a count of one.
void EncodeLine(const uint8_t* line, size_t n, std::vector<uint8_t>& out) {
    size_t i = 0;
    while (i < n) {
        if (i + 1 < n && line[i + 1] == line[i]) {
            int k = 0;
            while (i + 1 < n && line[i + 1] == line[i] && k < 63) {
                ++k;
                ++i;
            }
            out.push_back(static_cast<uint8_t>(0xC0 + k));
            out.push_back(line[i]);
        } else {
            if (line[i] >= 0xC0) out.push_back(0xC1);
            out.push_back(line[i]);
            ++i;
        }
    }
}

// Where the run-length data end: before the 256-colour palette when the file
// has one, else at the end of the file.
size_t DataEnd(std::span<const uint8_t> file, int colourCount) {
    constexpr size_t kTail = 3 * 256 + 1;
    if (colourCount == 256 && file.size() >= kHeaderBytes + kTail &&
        file[file.size() - kTail] == 0x0C)
        return file.size() - kTail;
    return file.size();
}

// How many bytes the run-length data decode to, counting no further than
// `limit`.
size_t DecodedLength(std::span<const uint8_t> file, size_t end, size_t limit) {
    size_t length = 0;
    for (size_t pos = kHeaderBytes; pos < end && length < limit;) {
        const uint8_t b = file[pos++];
        if ((b & 0xC0) == 0xC0) {
            if (pos >= end) break;
            ++pos;
            length += b & 0x3F;
        } else {
            ++length;
        }
    }
    return length;
}

}  // namespace

bool PcxPicture::Encode(ByteSink& sink) const {
    const gfx::Surface& image = *CurrentBitmap();
    const int w = image.Width();
    const int h = image.Height();
    const gfx::Palette256& palette = CurrentPalette();
    // Written in pieces of about kFlushBytes through one buffer.
    VectorSink out;
    out.data.reserve(kFlushBytes + 2 * static_cast<size_t>(w) + 769);
    static constexpr uint8_t kStart[4] = {0x0A, 5, 1, 8};  // PCX, version 5, RLE, 8 bits
    out.Put(kStart, 4);
    out.PutLe16(0);
    out.PutLe16(0);
    out.PutLe16(static_cast<uint16_t>(w - 1));
    out.PutLe16(static_cast<uint16_t>(h - 1));
    out.PutLe16(static_cast<uint16_t>(w));  // resolution
    out.PutLe16(static_cast<uint16_t>(h));
    for (size_t i = 0; i < 16; ++i) {
        const uint8_t rgb[3] = {palette[i].r, palette[i].g, palette[i].b};
        out.Put(rgb, 3);
    }
    out.PutByte(0);
    out.PutByte(1);                         // planes
    out.PutLe16(static_cast<uint16_t>(w));  // bytes per line
    out.PutLe16(1);
    out.PutLe16(1);
    out.PutLe16(1);
    out.Put(reinterpret_cast<const uint8_t*>(kCreator), 54);
    for (int y = 0; y < h; ++y) {
        EncodeLine(image.Row(y), static_cast<size_t>(w), out.data);
        if (out.data.size() >= kFlushBytes) {
            if (!sink.Put(out.data.data(), out.data.size())) return false;
            out.data.clear();
        }
    }
    out.PutByte(0x0C);  // the 256-colour palette follows
    for (const gfx::Rgb& c : palette) {
        const uint8_t rgb[3] = {c.r, c.g, c.b};
        out.Put(rgb, 3);
    }
    return sink.Put(out.data.data(), out.data.size());
}

bool PcxPicture::ReadHeader(std::span<const uint8_t> file) {
    ByteReader r(file);
    const int bits = static_cast<int8_t>(r.U8(3));
    const int xMin = static_cast<int16_t>(r.U16(4));
    const int yMin = static_cast<int16_t>(r.U16(6));
    const int xMax = static_cast<int16_t>(r.U16(8));
    const int yMax = static_cast<int16_t>(r.U16(10));
    const int planes = static_cast<int8_t>(r.U8(65));
    const int bytesPerLine = r.U16(66);
    if (!r.ok() || file.size() < kHeaderBytes) return false;
    width_ = xMax - xMin + 1;
    height_ = yMax - yMin + 1;
    bitsPerPixel_ = bits;
    planes_ = planes;
    if (!ApplyGeometry()) return false;
    // The rows are as long as the header says, padding included.
    if (bytesPerLine < (width_ * bitsPerPixel_ + 7) / 8) return false;
    // Long padded lines must not make the image larger than any reader takes.
    const uint64_t size = static_cast<uint64_t>(bytesPerLine) * planes_ * height_;
    if (size > uint64_t{kMaxPictureSide} * kMaxPictureSide) return false;
    bytesPerRow_ = bytesPerLine;
    imageSize_ = static_cast<uint32_t>(size);
    return true;
}

bool PcxPicture::ReadPalette(std::span<const uint8_t> file) {
    palette_.assign(static_cast<size_t>(colourCount_), gfx::Rgb{});
    for (int i = 0; i < colourCount_ && i < 16; ++i)
        palette_[static_cast<size_t>(i)] = {file[16 + 3 * i], file[17 + 3 * i], file[18 + 3 * i]};
    // 256-colour files keep their palette behind a 0x0C byte at the very end.
    const size_t tail = 3 * static_cast<size_t>(colourCount_) + 1;
    if (colourCount_ == 256 && file.size() >= kHeaderBytes + tail &&
        file[file.size() - tail] == 0x0C) {
        const uint8_t* p = file.data() + file.size() - tail + 1;
        for (int i = 0; i < 256; ++i)
            palette_[static_cast<size_t>(i)] = {p[3 * i], p[3 * i + 1], p[3 * i + 2]};
    }
    return true;
}

bool PcxPicture::ReadPixels(std::span<const uint8_t> file) {
    if (file.size() < kHeaderBytes) return false;
    const size_t dataBytes = file.size() - kHeaderBytes;
    // A run byte pair yields at most 63 bytes, under 32 a byte: a header
    // promising far more than the data can hold is refused before anything is
    // allocated for it (two bytes of slack for a last run cut short).
    if (base::MoreThanBytesCanHold(imageSize_, dataBytes + 2, 32)) return false;
    // Lines are as long as the header says, padding included. Some writers
    // put a padded length there but write the lines unpadded; when the data
    // are too short for the header's lines and just long enough for the
    // unpadded ones, the lines are read as they were written.
    const size_t widthBytes = (static_cast<size_t>(width_) * bitsPerPixel_ + 7) / 8;
    const size_t unpadded = widthBytes + (widthBytes & 1);
    if (unpadded < static_cast<size_t>(bytesPerRow_)) {
        const size_t unpaddedSize = unpadded * planes_ * height_;
        const size_t length = DecodedLength(file, DataEnd(file, colourCount_), imageSize_);
        if (length < imageSize_ && length >= unpaddedSize) {
            bytesPerRow_ = static_cast<int>(unpadded);
            imageSize_ = static_cast<uint32_t>(unpaddedSize);
        }
    }
    pixels_.assign(imageSize_, 0);
    const size_t lineBytes = static_cast<size_t>(bytesPerRow_) * planes_;
    size_t pos = kHeaderBytes;
    for (int y = 0; y < height_ && pos < file.size(); ++y) {
        uint8_t* line = pixels_.data() + static_cast<size_t>(y) * lineBytes;
        size_t x = 0;
        while (x < lineBytes && pos < file.size()) {
            const uint8_t b = file[pos++];
            if ((b & 0xC0) == 0xC0) {
                if (pos >= file.size()) break;
                const uint8_t v = file[pos++];
                const size_t n = std::min<size_t>(b & 0x3F, lineBytes - x);
                std::memset(line + x, v, n);
                x += n;
            } else {
                line[x++] = b;
            }
        }
    }
    return true;
}

}  // namespace tarnwick
