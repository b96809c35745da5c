/*
 * Helpers for the catalogue's own output files. ReadSmallFile reads back a file written earlier,
 * and RemoveLeftTemporaryFiles clears what a killed run left beside named files. StreamedSave
 * writes a file in pieces through an atomic file while hashing each piece, then commits only when
 * that digest differs from the old file's. Open comes first, then any number of Put calls, then
 * Finish; Replaced reports what Finish did.
 */
#include "catalog/catalogfiles.h"

#include <dirent.h>
#include <unistd.h>

#include <vector>

#include "base/boundedread.h"

namespace tarnwick::catalog {

std::optional<std::string> ReadSmallFile(const std::string& path) {
    // A catalogue's own files stay far below the bound of a map.
    auto bytes = base::ReadFileBounded(path, base::kMaxMapBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void RemoveLeftTemporaryFiles(const std::string& folder, std::span<const char* const> names) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(dir)) {
        // Only names beginning with a dot are tried against each of `names`; every other entry is
        // skipped at once.
        if (entry->d_name[0] != '.') continue;
        for (const char* name : names)
            if (base::IsTemporaryFileFor(entry->d_name, name)) left.push_back(entry->d_name);
    }
    ::closedir(dir);
    // Names are gathered first and unlinked only after closedir, so the folder is not changed
    // while readdir walks it.
    for (const std::string& name : left) ::unlink((folder + "/" + name).c_str());
}

namespace {

// The digest of the file at `path`; nullopt when it cannot be read whole.
std::optional<std::string> FileDigest(const std::string& path) {
    Sha256 digest;
    const base::Status read = base::ReadFileInPieces(
        path, UINT64_MAX, [&digest](std::span<const uint8_t> piece) { digest.Update(piece); });
    if (!read) return std::nullopt;
    return digest.HexDigest();
}

}  // namespace

base::Status StreamedSave::Open(const std::string& path, base::Durability durability) {
    // The old file is hashed before the new one is opened. A missing or unreadable old file gives
    // nullopt, and then Finish always commits.
    oldDigest_ = FileDigest(path);
    return file_.Open(path, durability);
}

void StreamedSave::Put(std::string_view text) {
    newDigest_.Update(text);
    (void)file_.Write(text.data(), text.size());
}

base::Status StreamedSave::Finish() {
    // Equal digests: the new temporary is discarded, the old file keeps its bytes, and replaced_
    // stays false.
    if (oldDigest_ && *oldDigest_ == newDigest_.HexDigest()) {
        file_.Discard();
        return {};
    }
    replaced_ = true;
    return file_.Commit();
}

}  // namespace tarnwick::catalog
