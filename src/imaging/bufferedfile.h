#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "imaging/bytesink.h"

namespace tarnwick {

// A picture file being written, through a 15,000-byte buffer. The bytes go to
// a temporary file beside the target; Commit renames it over the target only
// after everything was written and closed, so a failed save never destroys an
// existing file. Destroying an uncommitted BufferedFile removes the temporary file.
class BufferedFile final : public ByteSink {
public:
    static constexpr size_t kBufferSize = 15000;

    BufferedFile() = default;
    ~BufferedFile() override;
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;

    // Starts writing a new version of `path`; false when no file can be created
    // in its directory.
    bool Create(const std::string& path);
    bool Put(const uint8_t* bytes, size_t count) override;
    // Flushes, closes and renames onto the target. False on any write error, in
    // which case the target is untouched and the temporary file is gone.
    bool Commit();

private:
    bool Flush();
    void Abandon();

    std::FILE* file_ = nullptr;
    std::string target_;
    std::string tempPath_;
    std::vector<uint8_t> buffer_;
    bool failed_ = false;
};

// Reads a whole file into memory. Null when it cannot be opened or read, or is
// larger than `maxBytes`.
std::unique_ptr<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t maxBytes);

// True when `path` can be opened for reading.
bool FileExists(const std::string& path);

}  // namespace tarnwick
