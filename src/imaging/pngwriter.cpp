#include "imaging/pngwriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tarnwick {

namespace {

// PNG's own limit on a side.
constexpr uint32_t kMaxSide = 0x7FFFFFFF;
// Compressed data go out in IDAT chunks of at most this many bytes.
constexpr size_t kChunkBytes = 64 * 1024;

constexpr uint8_t kColourTypePalette = 3;
constexpr uint8_t kFilterNone = 0;
constexpr uint8_t kFilterUp = 2;

int BitDepthFor(int paletteSize) {
    if (paletteSize <= 2) return 1;
    if (paletteSize <= 4) return 2;
    if (paletteSize <= 16) return 4;
    return 8;
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                           static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
}

// One chunk: length, type, data and the CRC of type and data.
bool PutChunk(ByteSink& sink, const char (&type)[5], const uint8_t* data, size_t size) {
    std::vector<uint8_t> head;
    PutBe32(head, static_cast<uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    std::vector<uint8_t> tail;
    PutBe32(tail, static_cast<uint32_t>(crc));
    return sink.Put(head.data(), head.size()) && (size == 0 || sink.Put(data, size)) &&
           sink.Put(tail.data(), tail.size());
}

// The deflate stream of the rows, handed out in IDAT chunks as it grows.
class ImageData {
public:
    ImageData(ByteSink& sink, PngEffort effort) : sink_(sink), out_(kChunkBytes) {
        switch (effort) {
            case PngEffort::Smallest:
                ok_ = deflateInit2(&stream_, 8, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) == Z_OK;
                break;
            case PngEffort::Balanced:
                // Level 8's long searches cost most of a thumbnail's time on map
                // pictures, whose rows repeat the same few colours: a shorter
                // chain that takes any match of 32 or more at once loses about
                // two per cent of size for a third of the time.
                ok_ = deflateInit2(&stream_, 6, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) == Z_OK &&
                      deflateTune(&stream_, 32, 258, 258, 256) == Z_OK;
                break;
            case PngEffort::Quick:
                ok_ = deflateInit2(&stream_, 1, Z_DEFLATED, 15, 9, Z_RLE) == Z_OK;
                break;
        }
        initialised_ = ok_;
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<uInt>(out_.size());
    }
    ~ImageData() {
        if (initialised_) deflateEnd(&stream_);
    }
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    bool Add(const uint8_t* bytes, size_t count, bool last) {
        if (!ok_) return false;
        stream_.next_in = const_cast<Bytef*>(bytes);
        stream_.avail_in = static_cast<uInt>(count);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            const int result = deflate(&stream_, flush);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return ok_ = false;
            const bool full = stream_.avail_out == 0;
            if (full || result == Z_STREAM_END) {
                if (!PutChunk(sink_, "IDAT", out_.data(), out_.size() - stream_.avail_out))
                    return ok_ = false;
                stream_.next_out = out_.data();
                stream_.avail_out = static_cast<uInt>(out_.size());
            }
            if (result == Z_STREAM_END) return true;
            if (!full && stream_.avail_in == 0 && !last) return true;
        }
    }

private:
    ByteSink& sink_;
    std::vector<uint8_t> out_;
    z_stream stream_{};
    bool ok_ = false;
    bool initialised_ = false;
};

// One row of indices as PNG stores it at `bitDepth`, leftmost pixel in the
// highest bits.
void PackRow(const uint8_t* row, size_t width, int bitDepth, uint8_t* out) {
    if (bitDepth == 8) {
        std::copy(row, row + width, out);
        return;
    }
    const int perByte = 8 / bitDepth;
    const size_t bytes = (width + static_cast<size_t>(perByte) - 1) / static_cast<size_t>(perByte);
    std::fill(out, out + bytes, uint8_t{0});
    for (size_t x = 0; x < width; ++x) {
        const int shift = 8 - bitDepth * (1 + static_cast<int>(x % static_cast<size_t>(perByte)));
        out[x / static_cast<size_t>(perByte)] |= static_cast<uint8_t>(row[x] << shift);
    }
}

}  // namespace

bool EncodePng(const gfx::Surface& picture, ByteSink& sink, PngEffort effort) {
    if (picture.Empty()) return false;
    const auto width = static_cast<uint32_t>(picture.Width());
    const auto height = static_cast<uint32_t>(picture.Height());
    if (width > kMaxSide || height > kMaxSide) return false;
    const uint8_t* first = picture.Pixels();
    const size_t count = static_cast<size_t>(width) * height;
    const int paletteSize = *std::max_element(first, first + count) + 1;
    const int bitDepth = BitDepthFor(paletteSize);

    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBe32(header, width);
    PutBe32(header, height);
    header.insert(header.end(), {static_cast<uint8_t>(bitDepth), kColourTypePalette, 0, 0, 0});
    std::vector<uint8_t> colours;
    for (int i = 0; i < paletteSize; ++i) {
        const gfx::Rgb c = picture.Palette()[static_cast<size_t>(i)];
        colours.insert(colours.end(), {c.r, c.g, c.b});
    }
    if (!sink.Put(kSignature, sizeof kSignature) ||
        !PutChunk(sink, "IHDR", header.data(), header.size()) ||
        !PutChunk(sink, "PLTE", colours.data(), colours.size()))
        return false;

    // Map pictures are scaled up, so most rows repeat the row above. Such a
    // row goes out Up-filtered (all zeros, which deflate turns into almost
    // nothing at once); every other row goes out unfiltered, since differences
    // of palette indices mean nothing and only enlarge the data.
    ImageData data(sink, effort);
    const size_t rowBytes = (static_cast<size_t>(width) * static_cast<size_t>(bitDepth) + 7) / 8;
    std::vector<uint8_t> line(1 + rowBytes);
    std::vector<uint8_t> zeros(1 + rowBytes, 0);
    zeros[0] = kFilterUp;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = picture.Row(static_cast<int>(y));
        const bool repeats =
            y > 0 && std::equal(row, row + width, picture.Row(static_cast<int>(y) - 1));
        const bool last = y + 1 == height;
        if (repeats) {
            if (!data.Add(zeros.data(), zeros.size(), last)) return false;
            continue;
        }
        line[0] = kFilterNone;
        PackRow(row, width, bitDepth, line.data() + 1);
        if (!data.Add(line.data(), line.size(), last)) return false;
    }
    return PutChunk(sink, "IEND", nullptr, 0);
}

}  // namespace tarnwick
