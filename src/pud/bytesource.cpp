/*
 * Sequential byte sources over a memory span and over an open file. MemorySource clamps every read
 * and skip to the span. FileSource learns at open whether it holds a regular file; only then does
 * it seek, report what remains and rewind, while other streams are skipped by reading and
 * discarding.
 */
#include "pud/bytesource.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace tarnwick {

size_t MemorySource::Read(uint8_t* out, size_t count) {
    // pos_ never passes the span's end, so this difference cannot wrap; at the end n is 0 and
    // nothing is copied.
    const size_t n = std::min(count, bytes_.size() - pos_);
    if (n > 0) std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

void MemorySource::Skip(uint64_t count) {
    pos_ += static_cast<size_t>(std::min<uint64_t>(count, bytes_.size() - pos_));
}

std::unique_ptr<FileSource> FileSource::Open(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    auto source = std::unique_ptr<FileSource>(new FileSource());
    source->file_.reset(f);
    // A whole map in a few reads rather than one per 4 KB.
    std::setvbuf(f, nullptr, _IOFBF, 64 * 1024);
    struct stat info {};
    // Returning null here still closes the file, since file_ already owns it.
    if (fstat(fileno(f), &info) != 0 || S_ISDIR(info.st_mode)) return nullptr;
    if (S_ISREG(info.st_mode)) {
        source->seekable_ = true;
        source->size_ = static_cast<uint64_t>(info.st_size);
    }
    return source;
}

size_t FileSource::Read(uint8_t* out, size_t count) {
    if (count == 0) return 0;
    const size_t n = std::fread(out, 1, count, file_.get());
    pos_ += n;
    return n;
}

void FileSource::Skip(uint64_t count) {
    if (count == 0) return;
    if (seekable_) {
        // Never seek past the end: what lies beyond reads as end of file anyway.
        const uint64_t n = std::min(count, size_ > pos_ ? size_ - pos_ : 0);
        if (fseeko(file_.get(), static_cast<off_t>(n), SEEK_CUR) == 0) {
            pos_ += n;
            return;
        }
        // After a failed seek the file is treated as a stream: the rest is read and discarded, and
        // Rewind and Remaining give up.
        seekable_ = false;
    }
    uint8_t sink[4096];
    while (count > 0) {
        const size_t got = Read(sink, static_cast<size_t>(std::min<uint64_t>(count, sizeof sink)));
        if (got == 0) return;
        count -= got;
    }
}

bool FileSource::Rewind() {
    if (!seekable_ || fseeko(file_.get(), 0, SEEK_SET) != 0) return false;
    pos_ = 0;
    return true;
}

std::optional<uint64_t> FileSource::Remaining() const {
    if (!seekable_) return std::nullopt;
    return size_ > pos_ ? size_ - pos_ : 0;
}

}  // namespace tarnwick
