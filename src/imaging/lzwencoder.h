#pragma once

#include <array>
#include <cstdint>

#include "imaging/bytesink.h"

namespace tarnwick {

// The GIF compressor. Its output is fixed to the byte: strings of at most 97
// pixels (no code written for more than 96), a table reset when the last code
// passes 4093, more than 2728 strings are stored or their bytes (a length byte
// and the pixels each) pass 15,897, and the codes packed into data sub-blocks
// of 251 or 252 bytes.
//
// Those rules were first met as a 4093-slot table of whole strings probed by a
// running hash. Nothing is ever removed from that table before a reset and it
// never fills up (at most 2729 strings in 4093 slots), so a probe finds a string
// exactly when it was stored, and where it sits never shows in the output. This
// encoder therefore keeps the strings as (prefix code, pixel) -> code in a small
// table of its own hashing, with one-entry caches of the last one- and two-pixel
// extensions of each code for the long runs of map pictures; the decisions and
// every byte written stay the same.
class LzwEncoder {
public:
    // `sink` receives the sub-blocks (length byte and data); it must outlive the encoder.
    explicit LzwEncoder(ByteSink& sink) : sink_(sink) {}

    // Begins a run with codes of `rootBits` bits (the LZW minimum code size + 1)
    // and writes the first clear code.
    void Start(int rootBits);
    void AddPixels(const uint8_t* pixels, size_t count);
    // Writes the pending string, the end code and the last sub-block.
    void Finish();
    // False once the sink refused bytes.
    bool ok() const { return ok_; }

private:
    static constexpr int kLastCode = 4093;
    static constexpr int kMaxLength = 97;
    static constexpr int kMaxStored = 2728;
    static constexpr int kMaxPoolPos = 15897;
    static constexpr int kTableBits = 13;
    static constexpr uint32_t kTableMask = (1u << kTableBits) - 1;

    void EmitCode(int code);
    void WriteBlock();
    void Reset();
    // Writes `prefix` for the string that `c` could not extend, then starts the
    // next string at `c` (or resets the table, when a limit is passed).
    void EndString(int prefix, int c);

    ByteSink& sink_;
    bool ok_ = true;
    // Stored strings: (prefix << 8 | pixel) << 12 | code, 0 = empty.
    std::array<uint32_t, 1u << kTableBits> table_{};
    // Per code (or pixel, for one-pixel strings): the last extension found,
    // as (pixel + 1) << 16 | its code; 0 = none.
    std::array<uint32_t, 4096> child_{};
    // Per code: the last two-pixel extension walked, as
    // ((pixel | next pixel << 8) + 1) << 12 | its code; 0 = none.
    std::array<uint32_t, 4096> pairChild_{};
    int rootBits_ = 9;
    int codeSize_ = 9;
    int clearCode_ = 256;
    int endCode_ = 257;
    int entries_ = 0;
    int stored_ = 0;
    int poolPos_ = 1;
    int length_ = 0;  // pixels in the current string
    int prefixCode_ = 0;
    // Packer: completed bytes of the current sub-block and the bits of the
    // partly filled byte after them.
    uint8_t block_[260] = {};
    int blockLen_ = 0;
    uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
};

}  // namespace tarnwick
