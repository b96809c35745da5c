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
    entries_ = 0;
    stored_ = 0;
    poolPos_ = 1;
    length_ = 0;
    ClearTable();
}

void LzwEncoder::ClearTable() {
    slotKey_.fill(0);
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
    ClearTable();
}

void LzwEncoder::AddPixel(uint8_t c) {
    AddPixels(&c, 1);
}

void LzwEncoder::AddPixels(const uint8_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint8_t c = pixels[i];
        const int length = ++length_;
        if (length == 1) {
            firstPixel_ = c;
            prefixCode_ = c;
            prefixId_ = c;
            continue;
        }
        if (length == 2) hash_ = ((firstPixel_ + 1u) * 301u) & 0xFFFF;
        hash_ = (static_cast<uint32_t>(length + c) * hash_ + 1) & 0xFFFF;

        const uint32_t key = ((prefixId_ << 8) | c) + 1;
        int slot = static_cast<int>(hash_ % kSlots) + 1;
        if (slot == kSlots) slot = 0;
        bool found = false;
        bool empty = false;
        for (int probes = 0; probes < kSlots; ++probes) {
            const uint32_t k = slotKey_[static_cast<size_t>(slot)];
            if (k == key) {
                found = true;
                break;
            }
            if (k == 0) {
                empty = true;
                break;
            }
            if (++slot == kSlots) slot = 0;
        }
        if (found && length < kMaxLength) {
            prefixCode_ = slotCode_[static_cast<size_t>(slot)];
            prefixId_ = 256u + static_cast<uint32_t>(slot);
            continue;
        }

        EmitCode(prefixCode_);
        ++entries_;
        if (empty) {
            slotKey_[static_cast<size_t>(slot)] = key;
            slotCode_[static_cast<size_t>(slot)] = static_cast<uint16_t>(endCode_ + entries_);
            ++stored_;
            poolPos_ += length + 1;
        }
        length_ = 1;
        firstPixel_ = c;
        prefixCode_ = c;
        prefixId_ = c;

        if (endCode_ + entries_ == 1 << codeSize_) ++codeSize_;
        if (endCode_ + entries_ > kSlots || stored_ > kMaxStored || poolPos_ > kMaxPoolPos) {
            EmitCode(c);
            // A decoder adds a table entry for the pixel's code and may widen its
            // codes before it reads the clear code; the clear code must be written
            // at that width or no decoder can read the rest of the picture.
            if (endCode_ + entries_ + 1 == 1 << codeSize_ && codeSize_ < 12) ++codeSize_;
            EmitCode(clearCode_);
            Reset();
        }
    }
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
