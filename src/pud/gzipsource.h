#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace tarnwick {

// True when `bytes` open as a gzip stream does (the two magic bytes), which is
// how a ".pud.gz" is told from a plain map whatever its name.
bool LooksGzipped(std::span<const uint8_t> bytes);

// Sequential reading of the bytes a gzip stream in memory inflates to, inflated
// as they are asked for, so a map costs a small window of memory however large
// the stream claims to be. Concatenated gzip members read as one stream, as
// gzip itself reads them.
//
// Reading stops, and Fault() says why, once the inflated bytes pass `limit`
// (a gzip bomb), when the compressed data ends before its stream does (a
// truncated file) or when it is damaged. After a fault every read returns 0.
class GzipSource {
public:
    GzipSource(std::span<const uint8_t> compressed, uint64_t limit);
    ~GzipSource();
    GzipSource(const GzipSource&) = delete;
    GzipSource& operator=(const GzipSource&) = delete;

    size_t Read(uint8_t* out, size_t count);
    void Skip(uint64_t count);
    // Unknown until the stream has been inflated to its end.
    std::optional<uint64_t> Remaining() const { return std::nullopt; }

    // Why reading stopped early, naming `file`; nullopt when the stream was
    // sound as far as it was read.
    std::optional<base::Error> Fault(const std::string& file) const;

private:
    enum class State { Reading, Ended, TooLarge, Truncated, Damaged };

    // Inflates the next piece into window_; false when nothing more comes.
    bool Refill();

    std::span<const uint8_t> compressed_;
    std::vector<uint8_t> window_;  // inflated bytes not yet read: [windowPos_, windowEnd_)
    size_t windowPos_ = 0;
    size_t windowEnd_ = 0;
    uint64_t limit_;
    uint64_t produced_ = 0;
    z_stream stream_{};
    State state_ = State::Reading;
    std::string zlibReason_;
};

}  // namespace tarnwick
