/*
 * Expands the LZW code stream of a GIF image into a caller-sized buffer of pixel indices, and
 * gives helpers for the row order of interlaced images and for the size of the data. DecodeGifData
 * joins the sub-blocks after the root-size byte with JoinBlocks, then reads codes of growing width
 * from that copy. Its dictionary entries point into output already written instead of holding
 * strings of their own.
 */
#include "imaging/gifdecoder.h"

#include <algorithm>
#include <cstring>

namespace tarnwick {

namespace {

// The data sub-blocks joined into one run of bytes, with zero padding so the
// code reader may always load eight bytes.
struct CodeStream {
    std::vector<uint8_t> bytes;
    size_t bitLength = 0;
    bool terminated = false;  // a zero-length block ended the data
};

CodeStream JoinBlocks(std::span<const uint8_t> file, size_t pos) {
    CodeStream s;
    while (pos < file.size()) {
        const size_t n = file[pos++];
        if (n == 0) {
            s.terminated = true;
            break;
        }
        // A last block cut short by the end of the file keeps the bytes present and stops with
        // terminated still false.
        const size_t take = std::min(n, file.size() - pos);
        s.bytes.insert(s.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(pos),
                       file.begin() + static_cast<std::ptrdiff_t>(pos + take));
        pos += take;
        if (take < n) break;
    }
    s.bitLength = s.bytes.size() * 8;
    // The eight zero bytes keep the eight-byte load at any bit position below bitLength inside the
    // vector.
    s.bytes.resize(s.bytes.size() + 8, 0);
    return s;
}

}  // namespace

GifDecodeResult DecodeGifData(std::span<const uint8_t> file, size_t offset,
                              std::span<uint8_t> out) {
    if (offset >= file.size()) return GifDecodeResult::kRefused;
    const int rootSize = file[offset];
    if (rootSize < 2 || rootSize > 9) return GifDecodeResult::kRefused;
    const CodeStream stream = JoinBlocks(file, offset + 1);

    // Each code stands for a string that already appears in the output: its
    // start there and its length, so expanding a code is one copy.
    static thread_local uint32_t entryStart[4096];
    // Both tables are kept per thread, not allocated per call. Only entries below nextFree are
    // read, and each of those was written in this call since the last clear, so values left by
    // earlier calls are never used.
    static thread_local uint16_t entryLength[4096];

    const int clear = 1 << rootSize;
    const int end = clear + 1;
    int codeSize = rootSize + 1;
    int nextFree = clear + 2;
    int topSlot = 1 << codeSize;
    bool havePrev = false;
    size_t prevStart = 0;
    size_t prevLength = 0;

    uint8_t* const dst = out.data();
    const size_t total = out.size();
    size_t pos = 0;
    size_t bitPos = 0;
    const uint8_t* const bits = stream.bytes.data();

    while (pos < total) {
        // Running out of bits after a zero-length block counts as a short image; running out with
        // no terminator, as in a cut-off file, is refused.
        if (bitPos + static_cast<size_t>(codeSize) > stream.bitLength)
            return stream.terminated ? GifDecodeResult::kShort : GifDecodeResult::kRefused;
        uint64_t word;
        std::memcpy(&word, bits + (bitPos >> 3), 8);
        // Codes are packed least significant bit first; the shift is at most 7 and a code at most
        // 12 bits wide, so the code lies within the 64 bits loaded.
        int code = static_cast<int>((word >> (bitPos & 7)) & ((1u << codeSize) - 1));
        bitPos += static_cast<size_t>(codeSize);

        if (code == clear) {
            codeSize = rootSize + 1;
            nextFree = clear + 2;
            topSlot = 1 << codeSize;
            havePrev = false;
            continue;
        }
        if (code == end) return GifDecodeResult::kShort;

        if (!havePrev) {
            // Right after a clear, any code at or above nextFree is taken as pixel 0.
            if (code >= nextFree) code = 0;
            dst[pos] = static_cast<uint8_t>(code);
            prevStart = pos;
            prevLength = 1;
            ++pos;
            havePrev = true;
            continue;
        }

        size_t srcStart;
        size_t length;
        bool literal = false;
        if (code < clear) {
            literal = true;
            srcStart = 0;
            length = 1;
        } else if (code < nextFree) {
            srcStart = entryStart[code];
            length = entryLength[code];
        } else {
            // The string being defined: the previous one and its own first pixel.
            srcStart = prevStart;
            length = prevLength + 1;
        }
        // The new entry is the previous string plus the first pixel of the current one. Because
        // the current string is written straight after the previous one, that is the prevLength +
        // 1 bytes at prevStart. Once 4096 entries exist, none are added.
        if (nextFree < 4096) {
            entryStart[nextFree] = static_cast<uint32_t>(prevStart);
            entryLength[nextFree] = static_cast<uint16_t>(prevLength + 1);
            ++nextFree;
            if (nextFree == topSlot && codeSize < 12) {
                ++codeSize;
                topSlot <<= 1;
            }
        }
        prevStart = pos;
        prevLength = length;
        if (literal) {
            dst[pos++] = static_cast<uint8_t>(code);
            continue;
        }
        const size_t n = std::min(length, total - pos);
        // For a code at or past nextFree the source starts inside the string being written
        // (prevStart + prevLength is pos), so the loop below, which reads each byte after writing
        // it, is used there instead of memcpy.
        if (srcStart + n <= pos) {
            std::memcpy(dst + pos, dst + srcStart, n);
        } else {
            for (size_t i = 0; i < n; ++i) dst[pos + i] = dst[srcStart + i];
        }
        pos += n;
    }
    return GifDecodeResult::kComplete;
}

std::vector<int> GifRowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(static_cast<size_t>(height > 0 ? height : 0));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    static constexpr int kStart[4] = {0, 4, 2, 1};
    // For height 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    static constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    return order;
}

size_t GifDataBytes(std::span<const uint8_t> file, size_t offset) {
    size_t total = 0;
    size_t pos = offset + 1;
    while (pos < file.size() && file[pos] != 0) {
        const size_t length = file[pos];
        // Starts after the root-size byte at offset and adds each sub-block length until a zero
        // length or the end of the file; a block cut short counts only the bytes present.
        total += std::min(length, file.size() - pos - 1);
        pos += length + 1;
    }
    return total;
}

}  // namespace tarnwick
