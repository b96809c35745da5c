#include "imaging/bufferedfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace tarnwick {

BufferedFile::~BufferedFile() {
    Abandon();
}

bool BufferedFile::Create(const std::string& path) {
    Abandon();
    target_ = path;
    tempPath_ = path + ".XXXXXX";
    std::vector<char> name(tempPath_.begin(), tempPath_.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        tempPath_.clear();
        return false;
    }
    tempPath_ = name.data();
    // mkstemp makes the file private; give it the mode of the file it replaces,
    // or that of any new file.
    struct stat existing {};
    mode_t mode;
    if (stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        close(fd);
        Abandon();
        return false;
    }
    buffer_.reserve(kBufferSize);
    failed_ = false;
    return true;
}

bool BufferedFile::Put(const uint8_t* bytes, size_t count) {
    if (!file_ || failed_) return false;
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
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
    return !failed_;
}

bool BufferedFile::Commit() {
    if (!file_) return false;
    bool ok = Flush() && std::fflush(file_) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (ok && std::rename(tempPath_.c_str(), target_.c_str()) == 0) {
        tempPath_.clear();
        return true;
    }
    Abandon();
    return false;
}

void BufferedFile::Abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!tempPath_.empty()) std::remove(tempPath_.c_str());
    tempPath_.clear();
    buffer_.clear();
}

std::unique_ptr<std::vector<uint8_t>> ReadWholeFile(const std::string& path, uint64_t maxBytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    auto bytes = std::make_unique<std::vector<uint8_t>>();
    struct stat info {};
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<uint64_t>(info.st_size) > maxBytes) {
        std::fclose(f);
        return nullptr;
    }
    bytes->resize(static_cast<size_t>(info.st_size));
    const size_t got = bytes->empty() ? 0 : std::fread(bytes->data(), 1, bytes->size(), f);
    const bool ok = got == bytes->size() && !std::ferror(f);
    std::fclose(f);
    if (!ok) return nullptr;
    return bytes;
}

bool FileExists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace tarnwick
