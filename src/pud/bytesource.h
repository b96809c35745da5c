#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tarnwick {

// Sequential reading over bytes in memory. Reads and skips stop at the end.
class MemorySource {
public:
    explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Copies up to `count` bytes to `out`; returns the number copied.
    size_t Read(uint8_t* out, size_t count);
    // Moves forward by up to `count` bytes.
    void Skip(uint64_t count);
    // Bytes still unread.
    std::optional<uint64_t> Remaining() const { return bytes_.size() - pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Sequential reading over a file, streamed: skipped bytes are seeked over when
// the file allows it, so a huge file costs only the bytes actually used.
class FileSource {
public:
    // Null when the path cannot be opened for reading or names a directory.
    static std::unique_ptr<FileSource> Open(const std::string& path);

    size_t Read(uint8_t* out, size_t count);
    void Skip(uint64_t count);
    // Bytes still unread; unknown (nullopt) for pipes and other streams.
    std::optional<uint64_t> Remaining() const;
    // Back to the first byte, so that a file can be looked at before it is
    // read. False for pipes and other streams, which cannot go back.
    bool Rewind();

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::unique_ptr<std::FILE, Closer> file_;
    bool seekable_ = false;
    uint64_t size_ = 0;  // meaningful when seekable_
    uint64_t pos_ = 0;
};

}  // namespace tarnwick
