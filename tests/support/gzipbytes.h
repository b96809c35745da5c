#pragma once

// Gzip streams made in memory for tests, through zlib's own compressor.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tarnwick::test {

// Compresses what `next` hands out (it fills the buffer it is given and
// returns how many bytes it put there, 0 at the end) as one gzip member,
// without holding the whole input: a test can make a stream that inflates to
// far more than it could afford to keep.
inline std::vector<uint8_t> GzipStream(const std::function<size_t(uint8_t*, size_t)>& next) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out;
    std::vector<uint8_t> in(1 << 16);
    uint8_t chunk[1 << 16];
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const size_t got = next(in.data(), in.size());
        flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(got);
        do {
            z.next_out = chunk;
            z.avail_out = sizeof chunk;
            deflate(&z, flush);
            out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

inline std::vector<uint8_t> Gzip(const std::vector<uint8_t>& plain) {
    size_t at = 0;
    return GzipStream([&](uint8_t* buffer, size_t room) -> size_t {
        const size_t n = std::min(plain.size() - at, room);
        std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(at), n, buffer);
        at += n;
        return n;
    });
}

// A gzip member of `count` zero bytes: a few tens of kilobytes that inflate
// to `count`.
inline std::vector<uint8_t> GzipOfZeros(uint64_t count) {
    return GzipStream([&](uint8_t* buffer, size_t room) -> size_t {
        const size_t n = count < room ? static_cast<size_t>(count) : room;
        std::fill(buffer, buffer + n, uint8_t{0});
        count -= n;
        return n;
    });
}

}  // namespace tarnwick::test
