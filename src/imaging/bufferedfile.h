#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/atomicsave.h"
#include "imaging/bytesink.h"

namespace tarnwick {

// A picture file being written, through a 15,000-byte buffer, by one atomic
// save (base::AtomicFile): Commit puts the new file in place only after
// everything was written and flushed, so a failed save never destroys an
// existing file. Destroying an uncommitted BufferedFile discards what was written.
class BufferedFile final : public ByteSink {
public:
    static constexpr size_t kBufferSize = 15000;

    BufferedFile() = default;
    BufferedFile(const BufferedFile&) = delete;
    BufferedFile& operator=(const BufferedFile&) = delete;

    // Starts writing a new version of `path`.
    base::Status Create(const std::string& path);
    bool Put(const uint8_t* bytes, size_t count) override;
    // Flushes and puts the new file in place; on any error the target is
    // untouched and nothing is left behind.
    base::Status Commit();
    // Why the last Put returned false; nullopt while all is well.
    const std::optional<base::Error>& Failure() const { return failure_; }

private:
    bool Flush();

    base::AtomicFile file_;
    std::vector<uint8_t> buffer_;
    std::optional<base::Error> failure_;
};

}  // namespace tarnwick
