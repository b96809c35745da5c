/*
 * Provides a byte-by-byte GIF-style LZW compressor with its own table of whole strings, plus
 * readers that split and trace sub-blocks. Reference keeps each string added since the last clear
 * in pool as a length byte followed by its pixels, finds it through an open-addressed table of
 * 4093 slots, and packs codes least significant bit first.
 */
#include "referencelzw.h"

#include <cstring>
#include <memory>

namespace tarnwick::test {

namespace {

struct Reference {
    std::vector<uint8_t> out;
    uint8_t pool[16000] = {};
    int poolPos = 1;
    uint16_t slotOffset[4093] = {};
    uint16_t slotCode[4093] = {};
    uint8_t current[100] = {};
    int prefixCode = 0;
    uint16_t hash = 0;
    int entries = 0, stored = 0, rootBits = 9, codeSize = 9, clearCode = 256, endCode = 257;
    uint8_t outBuf[266] = {};
    int outPos = 0, outBit = 0;
    bool mended = false;

    // Each code is ORed in at bit outBit; three bytes hold a code of up to 12 bits shifted by up
    // to 7. Once more than 250 whole bytes are ready, or at the end code, they go out as one
    // length-prefixed sub-block, and the partly filled byte moves to the front.
    void Emit(int code) {
        const uint32_t v = static_cast<uint32_t>(code) << outBit;
        outBuf[outPos] |= static_cast<uint8_t>(v);
        outBuf[outPos + 1] |= static_cast<uint8_t>(v >> 8);
        outBuf[outPos + 2] |= static_cast<uint8_t>(v >> 16);
        outBit += codeSize;
        while (outBit >= 8) {
            outBit -= 8;
            ++outPos;
        }
        if (outPos > 250 || code == endCode) {
            if (code == endCode && outBit > 0) ++outPos;
            out.push_back(static_cast<uint8_t>(outPos));
            out.insert(out.end(), outBuf, outBuf + outPos);
            std::memmove(outBuf, outBuf + outPos, 5);
            outPos = 0;
            std::memset(outBuf + 5, 0, 261);
        }
    }
    // Pool offset 0 is never handed out, so a zero slotOffset marks an empty slot and only the
    // offsets need clearing.
    void ClearTables() {
        pool[0] = 0xFF;
        poolPos = 1;
        entries = 0;
        stored = 0;
        current[0] = 0;
        std::memset(slotOffset, 0, sizeof slotOffset);
    }
    void Start(int bits) {
        rootBits = bits;
        // With 9 root bits the clear code is 256 and the end code 257.
        clearCode = 1 << (bits - 1);
        endCode = clearCode + 1;
        codeSize = bits;
        Emit(clearCode);
        ClearTables();
    }
    void Add(uint8_t c) {
        const int L = current[0] + 1;
        current[L] = c;
        current[0] = static_cast<uint8_t>(L);
        if (L == 1) {
            prefixCode = c;
            return;
        }
        // The hash is reseeded from the first pixel when a string reaches two pixels, then folded
        // with each new pixel and the length.
        if (L == 2) hash = static_cast<uint16_t>((current[1] + 1) * 301);
        hash = static_cast<uint16_t>((L + c) * hash + 1);
        int slot = (hash % 4093 + 1) % 4093;
        bool found = false;
        for (int probe = 0; probe < 4093; ++probe) {
            if (slotOffset[slot] == 0) break;
            if (std::memcmp(current, pool + slotOffset[slot], static_cast<size_t>(L) + 1) == 0) {
                found = true;
                break;
            }
            slot = slot == 4092 ? 0 : slot + 1;
        }
        // Strings are extended only while shorter than 97, so an emitted code stands for at most
        // 96 pixels.
        if (found && L < 97) {
            prefixCode = slotCode[slot];
            return;
        }
        Emit(prefixCode);
        ++entries;
        // A string that matched but was too long to extend still uses up a code number, yet is not
        // stored again.
        if (slotOffset[slot] == 0) {
            slotCode[slot] = static_cast<uint16_t>(endCode + entries);
            slotOffset[slot] = static_cast<uint16_t>(poolPos);
            std::memcpy(pool + poolPos, current, static_cast<size_t>(L) + 1);
            ++stored;
            poolPos += L + 1;
        }
        current[0] = 1;
        current[1] = c;
        prefixCode = c;
        // With 9 root bits the 255th entry gets 257 + 255 = 512, so later codes are 10 bits wide;
        // TraceCodes likewise widens after its 255th data code.
        if (endCode + entries == 1 << codeSize) ++codeSize;
        if (endCode + entries > 4093 || stored > 2728 || poolPos > 15897) {
            Emit(c);
            // The extra code for c makes a decoder add one more entry. When that entry reaches a
            // power of two, the decoder widens before reading the clear code, so the clear is
            // written one bit wider and mended records this.
            if (endCode + entries + 1 == 1 << codeSize && codeSize < 12) {
                ++codeSize;
                mended = true;
            }
            Emit(clearCode);
            codeSize = rootBits;
            ClearTables();
        }
    }
    void Finish() {
        if (current[0] >= 1) Emit(prefixCode);
        Emit(endCode);
    }
};

}  // namespace

std::vector<uint8_t> ReferenceLzw(const std::vector<uint8_t>& pixels, int rootBits,
                                  bool* mendedReset) {
    auto r = std::make_unique<Reference>();
    r->Start(rootBits);
    for (uint8_t p : pixels) r->Add(p);
    r->Finish();
    if (mendedReset) *mendedReset = r->mended;
    return r->out;
}

std::vector<int> SubBlockLengths(const std::vector<uint8_t>& blocks) {
    std::vector<int> lengths;
    for (size_t pos = 0; pos < blocks.size(); pos += blocks[pos] + 1u)
        lengths.push_back(blocks[pos]);
    return lengths;
}

// Joins the sub-blocks' data and reads the codes back as a decoder would, recording each code, its
// width and how many pixels it stands for. A code not yet defined stands for one pixel more than
// the previous code. Reading stops at the end code or when fewer bits remain than one code needs.
std::vector<TracedCode> TraceCodes(const std::vector<uint8_t>& blocks, int rootBits) {
    std::vector<uint8_t> data;
    for (size_t pos = 0; pos < blocks.size(); pos += blocks[pos] + 1u)
        data.insert(data.end(), blocks.begin() + static_cast<std::ptrdiff_t>(pos) + 1,
                    blocks.begin() + static_cast<std::ptrdiff_t>(pos) + 1 + blocks[pos]);
    const int clear = 1 << (rootBits - 1);
    int width = rootBits;
    int nextFree = clear + 2;
    int prevLength = 0;
    std::vector<int> length(4096, 1);
    std::vector<TracedCode> codes;
    size_t bit = 0;
    while (bit + static_cast<size_t>(width) <= data.size() * 8) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit) code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        if (code == clear || code == clear + 1) {
            codes.push_back({code, width, 0});
            if (code == clear + 1) break;
            width = rootBits;
            nextFree = clear + 2;
            prevLength = 0;
            continue;
        }
        const int pixels = code < nextFree ? length[static_cast<size_t>(code)] : prevLength + 1;
        codes.push_back({code, width, pixels});
        if (prevLength > 0 && nextFree < 4096) {
            length[static_cast<size_t>(nextFree)] = prevLength + 1;
            ++nextFree;
            if (nextFree == 1 << width && width < 12) ++width;
        }
        prevLength = pixels;
    }
    return codes;
}

}  // namespace tarnwick::test
