#include "document/infofile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates a new file with a name of its own in `directory`; -1 when none can be
// created there.
int CreateTemporaryBeside(const fs::path& target, std::string& tempPath) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        const fs::path candidate =
            target.parent_path() / ("." + target.filename().string() + suffix + ".tmp");
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = candidate.string();
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

}  // namespace

std::string ProposedInfoFileName(const std::string& mapFileName) {
    const size_t dot = mapFileName.rfind('.');
    const std::string stem =
        (dot != std::string::npos && dot > 0) ? mapFileName.substr(0, dot) : mapFileName;
    return stem + ".txt";
}

std::string CouldNotOpenMessage(const std::string& path) {
    return "Could not open " + path;
}

bool WriteInfoFile(const std::string& path, const PudReport& report) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::path target = fs::absolute(fs::path(path), ec);
    if (ec) return false;
    // Writing through a link replaces the file it points to, not the link.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return false;
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }

    std::string tempPath;
    const int fd = CreateTemporaryBeside(target, tempPath);
    if (fd < 0) return false;

    std::string bytes;
    for (const auto& line : report) {
        bytes.append(line);
        bytes.append("\r\n");
    }
    bool ok = WriteAll(fd, bytes);
    // Keep the permissions of the file being replaced where we may.
    if (ok && exists) (void)::fchmod(fd, existing.st_mode & 07777);
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tempPath.c_str());
    return ok;
}

}  // namespace tarnwick
