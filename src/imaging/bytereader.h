#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarnwick {

// Little-endian reads at fixed offsets of a file held in memory. A read that
// would pass the end yields 0 and clears ok(), so a header reader can read all
// its fields and check once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Size() const { return bytes_.size(); }
    bool Has(size_t offset, size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    bool ok() const { return ok_; }

    uint8_t U8(size_t offset) {
        if (!Has(offset, 1)) return Fail();
        return bytes_[offset];
    }
    uint16_t U16(size_t offset) {
        if (!Has(offset, 2)) return Fail();
        return static_cast<uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    uint32_t U32(size_t offset) {
        if (!Has(offset, 4)) return Fail();
        return static_cast<uint32_t>(bytes_[offset]) |
               static_cast<uint32_t>(bytes_[offset + 1]) << 8 |
               static_cast<uint32_t>(bytes_[offset + 2]) << 16 |
               static_cast<uint32_t>(bytes_[offset + 3]) << 24;
    }
    // The `count` bytes at `offset`, or an empty span (and !ok()) when they are not all there.
    std::span<const uint8_t> Bytes(size_t offset, size_t count) {
        if (!Has(offset, count)) {
            Fail();
            return {};
        }
        return bytes_.subspan(offset, count);
    }

private:
    uint8_t Fail() {
        ok_ = false;
        return 0;
    }
    std::span<const uint8_t> bytes_;
    bool ok_ = true;
};

}  // namespace tarnwick
