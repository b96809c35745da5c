/*
 * Reads a file into memory whole, or hands it over piece by piece, and stops once more than a
 * given limit of bytes arrives. Both readers open the path once through OpenForReading, which also
 * fills in its status, and an FdCloser closes the descriptor on every return. A regular file's
 * size is checked before reading. Every kind of input is then read until end of file, so a pipe or
 * a device is measured by the bytes that actually come.
 */
#include "base/boundedread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/oserror.h"

namespace tarnwick::base {

namespace {

// Closes a descriptor on every way out of the reader.
class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() { ::close(fd_); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int fd_;
};

std::string SizeText(uint64_t bytes) {
    constexpr uint64_t kMiB = 1024 * 1024;
    // An exact multiple of a mebibyte reads as "64 MB" for 64 MiB; anything else, such as 1000, as
    // "1000 bytes".
    if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MB";
    return std::to_string(bytes) + " bytes";
}

// Opens `path` for reading, refusing a directory; `info` gets its status.
Result<int> OpenForReading(const std::string& path, struct stat& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return OsError(path, errno);
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        // When fstat fails, `info` stays zeroed, so S_ISDIR is false and fstat's errno is the
        // reason given.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        return OsError(path, error);
    }
    return fd;
}

}  // namespace

Error TooLargeError(const std::string& file, uint64_t limit) {
    return Error(ErrorKind::TooLarge, file,
                 "larger than " + SizeText(limit) + ", more than any map holds; not read");
}

Result<std::vector<uint8_t>> ReadFileBounded(const std::string& path, uint64_t limit) {
    struct stat info {};
    const Result<int> opened = OpenForReading(path, info);
    if (!opened) return opened.Err();
    const int fd = *opened;
    FdCloser closer(fd);

    std::vector<uint8_t> bytes;
    size_t chunk = 64 * 1024;
    if (S_ISREG(info.st_mode)) {
        const auto size = static_cast<uint64_t>(info.st_size);
        if (size > limit) return TooLargeError(path, limit);
        // One read more than the size sees a file that grew meanwhile.
        bytes.reserve(static_cast<size_t>(size) + 1);
        // A chunk of size + 1 lets a regular file arrive in one read, with one more read to see
        // end of file; 4096 is the floor for an empty file.
        chunk = std::max<size_t>(static_cast<size_t>(size) + 1, 4096);
    }
    size_t used = 0;
    for (;;) {
        if (used > limit) return TooLargeError(path, limit);
        // Never hold more than one byte past the limit.
        const size_t want =
            static_cast<size_t>(std::min<uint64_t>(chunk, limit + 1 - static_cast<uint64_t>(used)));
        bytes.resize(used + want);
        const ssize_t got = ::read(fd, bytes.data() + used, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            return OsError(path, errno);
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
        // Doubling, up to 8 MiB, keeps the number of reads from a long pipe small.
        chunk = std::min<size_t>(chunk * 2, 8 * 1024 * 1024);
    }
    // Drops the unfilled tail the last resize added.
    bytes.resize(used);
    return bytes;
}

Status ReadFileInPieces(const std::string& path, uint64_t limit,
                        const std::function<void(std::span<const uint8_t>)>& piece) {
    struct stat info {};
    const Result<int> opened = OpenForReading(path, info);
    if (!opened) return opened.Err();
    FdCloser closer(*opened);
    if (S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) > limit)
        return TooLargeError(path, limit);
    std::vector<uint8_t> chunk(64 * 1024);
    uint64_t total = 0;
    for (;;) {
        const ssize_t got = ::read(*opened, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return OsError(path, errno);
        }
        if (got == 0) return {};
        total += static_cast<uint64_t>(got);
        // The piece that crosses the limit is refused before it reaches `piece`, though the
        // earlier pieces have already been handed over.
        if (total > limit) return TooLargeError(path, limit);
        // The span points into the one reused buffer, so it is valid only during the call.
        piece(std::span<const uint8_t>(chunk.data(), static_cast<size_t>(got)));
    }
}

}  // namespace tarnwick::base
