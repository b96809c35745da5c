/*
 * Collects Put bytes in a buffer of kBufferSize and writes it to the atomic file only when it is
 * full or at Commit. The first write error is kept in failure_; after it Put refuses and Commit
 * discards the file.
 */
#include "imaging/bufferedfile.h"

#include <algorithm>

namespace tarnwick {

base::Status BufferedFile::Create(const std::string& path) {
    failure_.reset();
    buffer_.clear();
    base::Status opened = file_.Open(path);
    if (opened) buffer_.reserve(kBufferSize);
    return opened;
}

bool BufferedFile::Put(const uint8_t* bytes, size_t count) {
    if (!file_.IsOpen() || failure_) return false;
    while (count > 0) {
        if (buffer_.size() == kBufferSize && !Flush()) return false;
        const size_t n = std::min(count, kBufferSize - buffer_.size());
        buffer_.insert(buffer_.end(), bytes, bytes + n);
        bytes += n;
        count -= n;
    }
    return true;
}

bool BufferedFile::Flush() {
    base::Status written = file_.Write(buffer_.data(), buffer_.size());
    // The buffer is emptied even when the write fails.
    buffer_.clear();
    if (!written) failure_ = written.Err();
    return written.Ok();
}

base::Status BufferedFile::Commit() {
    if (!failure_ && file_.IsOpen()) Flush();
    if (failure_) {
        file_.Discard();
        return *failure_;
    }
    return file_.Commit();
}

}  // namespace tarnwick
