#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/atomicsave.h"
#include "base/result.h"
#include "catalog/sha256.h"

namespace tarnwick::catalog {

// The whole of a small file the catalogue wrote earlier; nullopt when it
// cannot be read.
std::optional<std::string> ReadSmallFile(const std::string& path);

// Removes the temporary files that a killed run left in `folder` beside the
// files named `names`.
void RemoveLeftTemporaryFiles(const std::string& folder, std::span<const char* const> names);

// Saves a file given piece by piece, atomically, and replaces the old file only
// when the content differs. Old and new are compared by digest, so neither has
// to fit in memory: a large tree's index and maps.json are written this way.
class StreamedSave {
public:
    // Starts the new version of `path` (and reads the old one's digest).
    base::Status Open(const std::string& path,
                      base::Durability durability = base::Durability::EachFile);
    // Appends text; the first failure is kept and returned by Finish.
    void Put(std::string_view text);
    // Makes the new content the file's when it differs from the old, else
    // leaves the old file untouched.
    base::Status Finish();
    // After Finish: whether the file was replaced (its content changed).
    bool Replaced() const { return replaced_; }

private:
    base::AtomicFile file_;
    Sha256 newDigest_;
    std::optional<std::string> oldDigest_;
    bool replaced_ = false;
};

}  // namespace tarnwick::catalog
