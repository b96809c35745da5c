#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace tarnwick::base {

// A new version of a file, written so that readers see either the old whole
// file or the new whole file, never a mixture, and a failed save leaves the old
// file as it was.
//
// The bytes go to a unique hidden temporary file beside the real target; Commit
// flushes it to disk, gives it the old file's permission bits (and owner and
// group where the process may set them) and renames it over the target. A
// symbolic link is written through: its target gets the new content and the
// link stays a link, even when it dangles. An existing file the user may not
// write is refused, as cp refuses it. When the directory may not be written but
// the file may, the whole content is gathered in memory and written into the
// file in place at Commit. Devices, FIFOs and /dev/stdout are written directly.
//
// Replacing a file gives it a new inode: other hard links to the old file keep
// the old content.
//
// Destroying an AtomicFile that was not committed discards everything written.
// When a save reaches the disk. EachFile: before Commit returns, the file and
// its directory entry are flushed, so the new content survives a crash. Later:
// Commit only renames; the caller makes a whole batch of saves durable at once
// with SyncFileSystemOf, which costs one flush instead of two per file.
enum class Durability { EachFile, Later };

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts a new version of `path`. Errors name `path` as given.
    Status Open(const std::string& path, Durability durability = Durability::EachFile);
    // Appends bytes; the first failure sticks and is returned again by Commit.
    Status Write(const void* bytes, size_t count);
    // Makes the new content the file's. The AtomicFile is closed afterwards
    // whatever the outcome.
    Status Commit();
    // Drops everything written; the target stays as it was.
    void Discard();

    bool IsOpen() const { return mode_ != Mode::Closed; }

private:
    enum class Mode { Closed, Temporary, InPlace, Direct };

    Status FlushBuffer();
    Status Fail(const Error& error);
    Status CommitTemporary();
    Status CommitInPlace();

    Mode mode_ = Mode::Closed;
    int fd_ = -1;
    std::string given_;     // the name the caller used, for messages
    std::string target_;    // the file that gets the content, links resolved
    std::string tempPath_;  // while a temporary file exists
    int tempSlot_ = -1;     // its place in the signal clean-up registry
    bool replacing_ = false;
    Durability durability_ = Durability::EachFile;
    unsigned ownerUid_ = 0;
    unsigned ownerGid_ = 0;
    unsigned permissions_ = 0;
    std::vector<uint8_t> buffer_;
    std::optional<Error> failure_;
};

// True when `entry` is the name of a temporary file an AtomicFile makes for a
// target named `target` in the same directory; a process killed outright
// leaves such a file behind, and its program may remove it on the next run.
bool IsTemporaryFileFor(std::string_view entry, std::string_view target);

// Saves `bytes` as `path` through an AtomicFile unless the file already holds
// exactly those bytes, so that rewriting an unchanged file leaves it (and its
// time stamp) alone. True when the file was written, false when it was left.
Result<bool> SaveIfChanged(const std::string& path, std::string_view bytes,
                           Durability durability = Durability::EachFile);

// Makes every save on the file system that holds `path` durable: one flush
// for a batch of saves made with Durability::Later.
Status SyncFileSystemOf(const std::string& path);

// Saves `bytes` as the whole content of `path` through an AtomicFile.
Status SaveAtomically(const std::string& path, std::span<const uint8_t> bytes);
Status SaveAtomically(const std::string& path, std::string_view bytes,
                      Durability durability = Durability::EachFile);

}  // namespace tarnwick::base
