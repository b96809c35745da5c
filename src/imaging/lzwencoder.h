#pragma once

#include <array>
#include <cstdint>

#include "imaging/bytesink.h"

namespace tarnwick {

// The GIF compressor. Its output is fixed to the byte: a table of at most 4093
// codes probed by a running hash of the whole string, strings of at most 97
// pixels (no code written for more than 96), a table reset when the last code
// passes 4093, more than 2728 strings are stored or their bytes pass 15,897,
// and the codes packed into data sub-blocks of 251 or 252 bytes.
//
// The table keeps, per slot, a key made of the slot of the string's prefix (or
// the pixel, for a one-pixel prefix) and its last pixel. Two strings are equal
// exactly when those keys are, so a probe compares one number where a table of
// whole strings would compare the strings byte by byte; the probe sequence and
// so every decision and every byte written stay the same.
class LzwEncoder {
public:
    // `sink` receives the sub-blocks (length byte and data); it must outlive the encoder.
    explicit LzwEncoder(ByteSink& sink) : sink_(sink) {}

    // Begins a run with codes of `rootBits` bits (the LZW minimum code size + 1)
    // and writes the first clear code.
    void Start(int rootBits);
    void AddPixel(uint8_t c);
    void AddPixels(const uint8_t* pixels, size_t count);
    // Writes the pending string, the end code and the last sub-block.
    void Finish();
    // False once the sink refused bytes.
    bool ok() const { return ok_; }

private:
    static constexpr int kSlots = 4093;
    static constexpr int kMaxLength = 97;
    static constexpr int kMaxStored = 2728;
    static constexpr int kMaxPoolPos = 15897;

    void EmitCode(int code);
    void WriteBlock();
    void Reset();
    void ClearTable();

    ByteSink& sink_;
    bool ok_ = true;
    std::array<uint32_t, kSlots> slotKey_{};  // 0 = empty
    std::array<uint16_t, kSlots> slotCode_{};
    int rootBits_ = 9;
    int codeSize_ = 9;
    int clearCode_ = 256;
    int endCode_ = 257;
    int entries_ = 0;
    int stored_ = 0;
    int poolPos_ = 1;
    int length_ = 0;     // pixels in the current string
    uint32_t hash_ = 0;  // running hash of the current string (16 bits)
    uint8_t firstPixel_ = 0;
    int prefixCode_ = 0;
    uint32_t prefixId_ = 0;  // pixel value, or 256 + slot of the current string
    // Packer: completed bytes of the current sub-block and the bits of the
    // partly filled byte after them.
    uint8_t block_[260] = {};
    int blockLen_ = 0;
    uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
};

}  // namespace tarnwick
