/*
 * Turns a list of path operands into a list of files to process, with a per-file error instead of
 * a halt. FindFiles passes each operand that is not a directory through unchanged, with no error
 * even if it does not exist. It hands each directory operand to a Walker, which lists files whose
 * names `wanted` accepts and enters subdirectories when recursive. It sorts each directory's
 * results by relative path with NameLess and tags them with the operand's index, so operands keep
 * their given order. The Walker remembers each directory it entered by device and inode, so a link
 * loop is entered only once.
 */
#include "base/filetree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <utility>

#include "base/namecompare.h"
#include "base/oserror.h"

namespace tarnwick::base {

namespace {

using DirectoryId = std::pair<dev_t, ino_t>;

// An empty directory gives the bare name, and a trailing slash is not doubled: "maps/" and "a.pud"
// give "maps/a.pud".
std::string Join(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + '/' + name;
}

class Walker {
public:
    Walker(bool recursive, const std::function<bool(std::string_view)>& wanted,
           std::vector<FoundFile>& out)
        : recursive_(recursive), wanted_(wanted), out_(out) {}

    void Walk(const std::string& directory, const std::string& relative) {
        struct stat info {};
        // stat follows links, so a link to a directory is walked like the directory itself.
        if (::stat(directory.c_str(), &info) != 0) {
            out_.push_back({directory, relative, OsError(directory, errno), 0});
            return;
        }
        // A link back up the tree leads to a directory already entered.
        if (!entered_.insert({info.st_dev, info.st_ino}).second) return;
        DIR* dir = ::opendir(directory.c_str());
        if (dir == nullptr) {
            out_.push_back({directory, relative, OsError(directory, errno), 0});
            return;
        }
        // Names are gathered before any recursion so that this directory is closed first, and only
        // one DIR handle is open at a time.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
        for (const std::string& name : names) {
            const std::string path = Join(directory, name);
            const std::string below = relative.empty() ? name : relative + '/' + name;
            struct stat entryInfo {};
            if (::stat(path.c_str(), &entryInfo) != 0) {
                // A dangling link or a file gone meanwhile: a wanted name is
                // still reported, so the user learns why it is missing. A path
                // too long to open hides whatever lies below it, so it is
                // reported whatever its name.
                if (wanted_(name) || errno == ENAMETOOLONG)
                    out_.push_back({path, below, OsError(path, errno), 0});
                continue;
            }
            // Directories are never tested against `wanted`, which filters file names only;
            // without recursion, subdirectories are skipped silently.
            if (S_ISDIR(entryInfo.st_mode)) {
                if (recursive_) Walk(path, below);
            } else if (!wanted_(name)) {
                continue;
            } else if (!S_ISREG(entryInfo.st_mode)) {
                // A wanted name that is a FIFO, a device or a socket is listed with an error that
                // says which.
                out_.push_back({path, below, NotRegularFileError(path, entryInfo.st_mode), 0});
            } else {
                out_.push_back({path, below, std::nullopt, 0});
            }
        }
    }

private:
    bool recursive_;
    const std::function<bool(std::string_view)>& wanted_;
    std::vector<FoundFile>& out_;
    std::set<DirectoryId> entered_;
};

}  // namespace

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    // Takes what follows the last slash: "a/b/c.pud" gives "c.pud", and a path ending in a slash
    // gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Error NotRegularFileError(const std::string& path, unsigned mode) {
    const char* what = "not a regular file";
    if (S_ISFIFO(mode)) what = "not a regular file (a FIFO)";
    if (S_ISCHR(mode)) what = "not a regular file (a character device)";
    if (S_ISBLK(mode)) what = "not a regular file (a block device)";
    if (S_ISSOCK(mode)) what = "not a regular file (a socket)";
    return Error(ErrorKind::NotRegular, path, std::string(what) + "; not opened");
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Status MakeDirectories(const std::string& path) {
    std::error_code error;
    // Missing parents are made too, and a directory that already exists is not an error.
    std::filesystem::create_directories(path, error);
    if (!error) return {};
    // The library says "File exists" when a file holds the name of a folder
    // to be made; the user needs to hear that it is not a folder.
    if (error == std::errc::file_exists) return OsError(path, ENOTDIR);
    return OsError(path, error.value());
}

std::vector<FoundFile> FindFiles(const std::vector<std::string>& operands, bool recursive,
                                 const std::function<bool(std::string_view name)>& wanted) {
    std::vector<FoundFile> found;
    for (size_t index = 0; index < operands.size(); ++index) {
        const std::string& operand = operands[index];
        // Whether such an operand exists or can be opened is left to whoever reads the list.
        if (!IsDirectory(operand)) {
            found.push_back({operand, BaseName(operand), std::nullopt, index});
            continue;
        }
        std::vector<FoundFile> below;
        Walker(recursive, wanted, below).Walk(operand, "");
        // Sorting each operand's results apart keeps the files of one operand together and in the
        // order the operands were given.
        std::stable_sort(below.begin(), below.end(), [](const FoundFile& a, const FoundFile& b) {
            return NameLess(a.relative, b.relative);
        });
        for (FoundFile& file : below) {
            // The Walker leaves the operand index at zero; it is set here for every entry of this
            // operand.
            file.operand = index;
            found.push_back(std::move(file));
        }
    }
    return found;
}

}  // namespace tarnwick::base
