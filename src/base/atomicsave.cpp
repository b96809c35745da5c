#include "base/atomicsave.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "base/boundedread.h"
#include "base/filetree.h"
#include "base/oserror.h"
#include "base/tempfileregistry.h"

namespace tarnwick::base {

namespace {

constexpr size_t kBufferBytes = 64 * 1024;
constexpr int kMaxLinkHops = 40;  // as the kernel's own limit for a path

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Names that the kernel serves itself (/dev/stdout, /proc/self/fd/1): their
// links lead to the file behind an already open descriptor, which a rename
// would replace under the feet of whoever opened it.
bool IsKernelPath(const std::string& path) {
    return StartsWith(path, "/dev/") || StartsWith(path, "/proc/");
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

struct LinkTarget {
    std::string path;
    bool kernel = false;  // some hop went through /dev or /proc
};

// Follows symbolic links from `path` to the file they finally name, which may
// not exist (a dangling link is saved through, creating its target).
Result<LinkTarget> FollowLinks(const std::string& path) {
    LinkTarget result{path, IsKernelPath(path)};
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(result.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return result;
        std::string text(PATH_MAX, '\0');
        const ssize_t n = ::readlink(result.path.c_str(), text.data(), text.size());
        if (n < 0) return OsError(path, errno);
        text.resize(static_cast<size_t>(n));
        result.path =
            (!text.empty() && text[0] == '/') ? text : DirectoryOf(result.path) + "/" + text;
        result.kernel = result.kernel || IsKernelPath(result.path);
    }
    return OsError(path, ELOOP);
}

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kSuffix = 7;  // '.' + six letters

// ".name.XXXXXX", shortened so that the whole stays within the longest name a
// directory entry may have, however long the target's own name is.
std::string TemporaryName(const std::string& target, std::mt19937& random) {
    std::string base = BaseName(target);
    const size_t room = NAME_MAX - 1 - kSuffix;
    if (base.size() > room) {
        base.resize(room);
        // Do not leave half a UTF-8 character behind in a name people may see.
        while (!base.empty() && (static_cast<unsigned char>(base.back()) & 0xC0) == 0x80) {
            base.pop_back();
        }
        if (!base.empty() && (static_cast<unsigned char>(base.back()) & 0x80) != 0) base.pop_back();
    }
    std::string name = DirectoryOf(target) + "/." + base + ".";
    for (size_t i = 0; i + 1 < kSuffix; ++i) {
        name += kLetters[random() % (sizeof kLetters - 1)];
    }
    return name;
}

Status WriteAll(int fd, const uint8_t* bytes, size_t count, const std::string& file) {
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return OsError(file, errno);
        }
        if (n == 0) return OsError(file, ENOSPC);
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return {};
}

// Makes a rename durable; a failure here cannot be undone, so it is not reported.
void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

bool IsTemporaryFileFor(std::string_view entry, std::string_view target) {
    if (target.empty() || target.size() + 1 + kSuffix > NAME_MAX) return false;
    if (entry.size() != 1 + target.size() + kSuffix || entry[0] != '.' ||
        entry.substr(1, target.size()) != target || entry[1 + target.size()] != '.')
        return false;
    const std::string_view letters(kLetters, sizeof kLetters - 1);
    return entry.find_first_not_of(letters, entry.size() - (kSuffix - 1)) == std::string_view::npos;
}

AtomicFile::~AtomicFile() {
    Discard();
}

Status AtomicFile::Open(const std::string& path, Durability durability) {
    Discard();
    given_ = path;
    durability_ = durability;
    if (path.empty()) return OsError(path, ENOENT);

    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return OsError(path, errno);
    if (exists && S_ISDIR(info.st_mode)) return OsError(path, EISDIR);

    Result<LinkTarget> link = FollowLinks(path);
    if (!link) return link.Err();

    if (exists && (!S_ISREG(info.st_mode) || link->kernel)) {
        // Devices, FIFOs and pipes take the bytes as they come; a regular file
        // behind /dev/stdout is appended to, as the shell's >> or > left it.
        const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (S_ISREG(info.st_mode) ? O_APPEND : 0);
        fd_ = ::open(path.c_str(), flags);
        if (fd_ < 0) return OsError(path, errno);
        mode_ = Mode::Direct;
        return {};
    }

    target_ = link->path;
    replacing_ = exists;
    if (exists) {
        // Refuse what the user may not write, as cp does, instead of replacing
        // a protected file through its writable directory.
        if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
            return OsError(path, errno);
        }
        ownerUid_ = info.st_uid;
        ownerGid_ = info.st_gid;
        permissions_ = info.st_mode & 07777;
    }

    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath_ = TemporaryName(target_, random);
        // Remembered before it exists: a signal that comes between the
        // creation and the remembering would otherwise leave the file behind.
        tempSlot_ = RememberTemporaryFile(tempPath_.c_str());
        // A replacement starts private and gets the old file's bits at Commit;
        // a new file gets the usual bits, the umask applied by the kernel.
        fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                     exists ? 0600 : 0666);
        if (fd_ >= 0) break;
        const int error = errno;
        ForgetTemporaryFile(tempSlot_);
        tempSlot_ = -1;
        errno = error;
        if (error != EEXIST) break;
    }
    if (fd_ < 0) {
        const int error = errno;
        tempPath_.clear();
        if (exists && (error == EACCES || error == EPERM)) {
            // A writable file in a directory we may not write: keep it all in
            // memory and overwrite the file only once the content is complete.
            mode_ = Mode::InPlace;
            return {};
        }
        return OsError(path, error);
    }
    mode_ = Mode::Temporary;
    buffer_.reserve(kBufferBytes);
    return {};
}

Status AtomicFile::Write(const void* bytes, size_t count) {
    if (failure_) return *failure_;
    if (mode_ == Mode::Closed) return OsError(given_, EBADF);
    const auto* data = static_cast<const uint8_t*>(bytes);
    if (mode_ == Mode::InPlace) {
        buffer_.insert(buffer_.end(), data, data + count);
        return {};
    }
    if (buffer_.size() + count > kBufferBytes) {
        if (Status flushed = FlushBuffer(); !flushed) return flushed;
        if (count >= kBufferBytes) {
            Status written = WriteAll(fd_, data, count, given_);
            if (!written) return Fail(written.Err());
            return {};
        }
    }
    buffer_.insert(buffer_.end(), data, data + count);
    return {};
}

Status AtomicFile::FlushBuffer() {
    Status written = WriteAll(fd_, buffer_.data(), buffer_.size(), given_);
    buffer_.clear();
    if (!written) return Fail(written.Err());
    return {};
}

Status AtomicFile::Fail(const Error& error) {
    if (!failure_) failure_ = error;
    return *failure_;
}

Status AtomicFile::Commit() {
    if (failure_) {
        const Error error = *failure_;
        Discard();
        return error;
    }
    Status result;
    switch (mode_) {
        case Mode::Closed:
            return OsError(given_, EBADF);
        case Mode::Temporary:
            result = CommitTemporary();
            break;
        case Mode::InPlace:
            result = CommitInPlace();
            break;
        case Mode::Direct:
            result = FlushBuffer();
            if (::close(fd_) != 0 && result.Ok() && errno != EINTR) result = OsError(given_, errno);
            fd_ = -1;
            break;
    }
    Discard();
    return result;
}

Status AtomicFile::CommitTemporary() {
    if (Status flushed = FlushBuffer(); !flushed) return flushed;
    if (replacing_) {
        // Owner first: changing it may clear set-id bits that fchmod then restores.
        if (ownerUid_ != ::geteuid() || ownerGid_ != ::getegid()) {
            if (::fchown(fd_, ownerUid_, ownerGid_) != 0) {
                // At least the group, where the owner may not be given; a file
                // that cannot keep either is saved with ours.
                [[maybe_unused]] const int groupKept =
                    ::fchown(fd_, static_cast<uid_t>(-1), ownerGid_);
            }
        }
        if (::fchmod(fd_, permissions_) != 0) return OsError(given_, errno);
    }
    if (durability_ == Durability::EachFile && ::fsync(fd_) != 0) return OsError(given_, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return OsError(given_, errno);
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) return OsError(given_, errno);
    ForgetTemporaryFile(tempSlot_);
    tempSlot_ = -1;
    tempPath_.clear();
    if (durability_ == Durability::EachFile) SyncDirectory(DirectoryOf(target_));
    return {};
}

Status AtomicFile::CommitInPlace() {
    const int fd = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return OsError(given_, errno);
    Status result = WriteAll(fd, buffer_.data(), buffer_.size(), given_);
    if (result && ::fsync(fd) != 0) result = OsError(given_, errno);
    if (::close(fd) != 0 && result) result = OsError(given_, errno);
    return result;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) {
        // Remove before forgetting, so a signal in between still finds it.
        ::unlink(tempPath_.c_str());
        ForgetTemporaryFile(tempSlot_);
    }
    tempSlot_ = -1;
    tempPath_.clear();
    buffer_.clear();
    buffer_.shrink_to_fit();
    failure_.reset();
    mode_ = Mode::Closed;
    replacing_ = false;
}

Status SaveAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFile file;
    if (Status opened = file.Open(path); !opened) return opened;
    if (Status written = file.Write(bytes.data(), bytes.size()); !written) return written;
    return file.Commit();
}

Status SaveAtomically(const std::string& path, std::string_view bytes, Durability durability) {
    AtomicFile file;
    if (Status opened = file.Open(path, durability); !opened) return opened;
    if (Status written = file.Write(bytes.data(), bytes.size()); !written) return written;
    return file.Commit();
}

Status SyncFileSystemOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return OsError(path, errno);
    const int synced = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0) return OsError(path, error);
    return {};
}

Result<bool> SaveIfChanged(const std::string& path, std::string_view bytes, Durability durability) {
    struct stat info {};
    // Only a regular file is read back: a FIFO or a device would not answer.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uint64_t>(info.st_size) == bytes.size()) {
        const auto old = ReadFileBounded(path, bytes.size());
        if (old && old->size() == bytes.size() &&
            std::memcmp(old->data(), bytes.data(), bytes.size()) == 0)
            return false;
    }
    if (Status saved = SaveAtomically(path, bytes, durability); !saved) return saved.Err();
    return true;
}

}  // namespace tarnwick::base
