#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick {

// Where a picture writer puts its bytes, in order. Put returns false once the
// bytes can no longer be stored (a write error); writers stop at the first false.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool Put(const uint8_t* bytes, size_t count) = 0;
    bool PutByte(uint8_t b) { return Put(&b, 1); }
    bool PutLe16(uint16_t v) {
        const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        return Put(b, 2);
    }
    bool PutLe32(uint32_t v) {
        const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        return Put(b, 4);
    }
};

// Collects everything in memory.
class VectorSink final : public ByteSink {
public:
    bool Put(const uint8_t* bytes, size_t count) override {
        data.insert(data.end(), bytes, bytes + count);
        return true;
    }
    std::vector<uint8_t> data;
};

}  // namespace tarnwick
