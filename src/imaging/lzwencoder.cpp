#include "imaging/lzwencoder.h"

#include <algorithm>

namespace tarnwick {

void LzwEncoder::Start(int rootBits) {
    rootBits_ = rootBits;
    clearCode_ = 1 << (rootBits - 1);
    endCode_ = clearCode_ + 1;
    codeSize_ = rootBits;
    blockLen_ = 0;
    bitBuffer_ = 0;
    bitCount_ = 0;
    EmitCode(clearCode_);
    Reset();
}

void LzwEncoder::EmitCode(int code) {
    bitBuffer_ |= static_cast<uint32_t>(code) << bitCount_;
    bitCount_ += codeSize_;
    while (bitCount_ >= 8) {
        block_[blockLen_++] = static_cast<uint8_t>(bitBuffer_);
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
    if (blockLen_ > 250) WriteBlock();
}

void LzwEncoder::WriteBlock() {
    const uint8_t length = static_cast<uint8_t>(blockLen_);
    if (ok_) ok_ = sink_.Put(&length, 1) && sink_.Put(block_, static_cast<size_t>(blockLen_));
    blockLen_ = 0;
}

void LzwEncoder::Reset() {
    entries_ = 0;
    codeSize_ = rootBits_;
    stored_ = 0;
    poolPos_ = 1;
    length_ = 0;
    table_.fill(0);
    child_.fill(0);
    pairChild_.fill(0);
}

void LzwEncoder::EndString(int prefix, int c) {
    EmitCode(prefix);
    ++entries_;
    length_ = 1;
    if (endCode_ + entries_ == 1 << codeSize_) ++codeSize_;
    if (endCode_ + entries_ > kLastCode || stored_ > kMaxStored || poolPos_ > kMaxPoolPos) {
        EmitCode(c);
        // A decoder adds a table entry for the pixel's code and may widen its
        // codes before it reads the clear code; the clear code must be written
        // at that width or no decoder can read the rest of the picture.
        if (endCode_ + entries_ + 1 == 1 << codeSize_ && codeSize_ < 12) ++codeSize_;
        EmitCode(clearCode_);
        Reset();
    }
}

void LzwEncoder::AddPixels(const uint8_t* pixels, size_t count) {
    // The hot state lives in locals while the loop runs: the pixels are bytes,
    // which may alias anything, so members would be reloaded for each one.
    int length = length_;
    uint32_t prefix = static_cast<uint32_t>(prefixCode_);
    uint32_t* const table = table_.data();
    uint32_t* const child = child_.data();
    uint32_t* const pairChild = pairChild_.data();
    // The last single step that extended a string: where it started and its pixel.
    bool stepped = false;
    uint32_t stepFrom = 0;
    uint32_t stepPixel = 0;

    size_t i = 0;
    while (i < count) {
        // Two pixels at once along a path taken before.
        if (length >= 1 && length + 2 < kMaxLength && i + 1 < count) {
            const uint32_t e = pairChild[prefix];
            if (e >> 12 == (pixels[i] | pixels[i + 1] << 8) + 1u) {
                prefix = e & 0xFFF;
                length += 2;
                i += 2;
                stepped = false;
                continue;
            }
        }
        const uint32_t c = pixels[i++];
        if (++length == 1) {
            prefix = c;
            stepped = false;
            continue;
        }
        // Is prefix + c a stored string?
        uint32_t code = child[prefix] ^ (c + 1) << 16;
        if (code >= 0x10000) {
            code = 0;
            const uint32_t key = prefix << 8 | c;
            uint32_t slot = (key * 2654435761u) >> (32 - kTableBits);
            for (uint32_t e; (e = table[slot]) != 0; slot = (slot + 1) & kTableMask) {
                if (e >> 12 == key) {
                    code = e & 0xFFF;
                    break;
                }
            }
            if (code == 0) {
                // Stored under the code the emission below assigns.
                code = static_cast<uint32_t>(endCode_ + entries_ + 1);
                table[slot] = key << 12 | code;
                ++stored_;
                poolPos_ += length + 1;
                length = kMaxLength + 1;  // not found: the string ends here
            }
            child[prefix] = (c + 1) << 16 | code;
        }
        if (length < kMaxLength) {
            if (stepped) pairChild[stepFrom] = ((stepPixel | c << 8) + 1) << 12 | code;
            stepped = true;
            stepFrom = prefix;
            stepPixel = c;
            prefix = code;
            continue;
        }
        // No code is written for more than 96 pixels: a 97-pixel string is
        // stored once and never written or extended; its code number is used
        // up all the same.
        EndString(static_cast<int>(prefix), static_cast<int>(c));
        length = length_;
        prefix = c;
        stepped = false;
    }
    length_ = length;
    prefixCode_ = static_cast<int>(prefix);
}

void LzwEncoder::Finish() {
    if (length_ >= 1) EmitCode(prefixCode_);
    // The end code closes the last sub-block, partly filled byte included, even
    // when that makes it longer than the others.
    bitBuffer_ |= static_cast<uint32_t>(endCode_) << bitCount_;
    bitCount_ += codeSize_;
    while (bitCount_ > 0) {
        block_[blockLen_++] = static_cast<uint8_t>(bitBuffer_);
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
    bitBuffer_ = 0;
    bitCount_ = 0;
    WriteBlock();
}

}  // namespace tarnwick
