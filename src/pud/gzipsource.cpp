#include "pud/gzipsource.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/boundedread.h"

namespace tarnwick {

namespace {

constexpr uint8_t kGzipMagic0 = 0x1F;
constexpr uint8_t kGzipMagic1 = 0x8B;
// zlib's window bits with 16 added: accept the gzip wrapper only.
constexpr int kGzipWindowBits = 15 + 16;
// Inflated bytes held at a time.
constexpr size_t kWindowBytes = 64 * 1024;

}  // namespace

bool LooksGzipped(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == kGzipMagic0 && bytes[1] == kGzipMagic1;
}

GzipSource::GzipSource(std::span<const uint8_t> compressed, uint64_t limit)
    : compressed_(compressed), window_(kWindowBytes), limit_(limit) {
    if (inflateInit2(&stream_, kGzipWindowBits) != Z_OK) {
        state_ = State::Damaged;
        zlibReason_ = "out of memory";
        return;
    }
    // zlib counts input in unsigned ints; a map file is bounded far below that.
    stream_.next_in = const_cast<Bytef*>(compressed_.data());
    stream_.avail_in =
        static_cast<uInt>(std::min<size_t>(compressed_.size(), std::numeric_limits<uInt>::max()));
}

GzipSource::~GzipSource() {
    inflateEnd(&stream_);
}

bool GzipSource::Refill() {
    windowPos_ = windowEnd_ = 0;
    while (state_ == State::Reading && windowEnd_ == 0) {
        // Never inflate more than one byte past the limit.
        const size_t want =
            static_cast<size_t>(std::min<uint64_t>(window_.size(), limit_ + 1 - produced_));
        stream_.next_out = window_.data();
        stream_.avail_out = static_cast<uInt>(want);
        const int status = inflate(&stream_, Z_NO_FLUSH);
        windowEnd_ = want - stream_.avail_out;
        produced_ += windowEnd_;
        if (produced_ > limit_) {
            state_ = State::TooLarge;
        } else if (status == Z_STREAM_END) {
            // Another member may follow; anything else after the stream is
            // ignored, as gzip ignores trailing garbage.
            const std::span<const uint8_t> rest(stream_.next_in, stream_.avail_in);
            if (!(LooksGzipped(rest) && inflateReset(&stream_) == Z_OK)) state_ = State::Ended;
        } else if (status == Z_BUF_ERROR || (status == Z_OK && windowEnd_ == 0)) {
            // No progress with output room left: the input ran out mid-stream.
            if (stream_.avail_in == 0) state_ = State::Truncated;
        } else if (status != Z_OK) {
            state_ = State::Damaged;
            zlibReason_ = stream_.msg ? stream_.msg : "invalid data";
        }
    }
    // Bytes inflated before a fault are never handed out.
    if (state_ != State::Reading && state_ != State::Ended) windowEnd_ = 0;
    return windowEnd_ > 0;
}

size_t GzipSource::Read(uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        if (windowPos_ == windowEnd_ && !Refill()) break;
        const size_t n = std::min(count - done, windowEnd_ - windowPos_);
        std::memcpy(out + done, window_.data() + windowPos_, n);
        windowPos_ += n;
        done += n;
    }
    return done;
}

void GzipSource::Skip(uint64_t count) {
    while (count > 0) {
        if (windowPos_ == windowEnd_ && !Refill()) return;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(count, windowEnd_ - windowPos_));
        windowPos_ += n;
        count -= n;
    }
}

std::optional<base::Error> GzipSource::Fault(const std::string& file) const {
    switch (state_) {
        case State::TooLarge:
            return base::TooLargeError(file, limit_);
        case State::Truncated:
            return base::Error(base::ErrorKind::Format, file,
                               "the gzip data ends early; the file is truncated");
        case State::Damaged:
            return base::Error(base::ErrorKind::Format, file,
                               "the gzip data is damaged (" + zlibReason_ + ")");
        case State::Reading:
        case State::Ended:
            break;
    }
    return std::nullopt;
}

}  // namespace tarnwick
