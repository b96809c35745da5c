#pragma once

#include <string>
#include <vector>

#include "shell/profilefile.h"

namespace tarnwick {

inline constexpr const char* kRecentFileSection = "Recent File List";
inline constexpr const char* kRecentFileKeyFormat = "File%d";

// The most recently opened files, newest first, at most `capacity` of them.
class RecentFileList {
public:
    explicit RecentFileList(int capacity) : m_capacity(capacity) {}

    // Puts `path` at the head, dropping an older entry of the same path and the
    // oldest entry when the list is full.
    void Add(const std::string& path);
    // Drops `path` when it is listed.
    void Remove(const std::string& path);

    // Reads "File1".."File<capacity>" of the recent-file section; numbering
    // stops at the first key that is missing or empty.
    void ReadFrom(const ProfileFile& profile);
    // Replaces the recent-file section with the entries now listed.
    void WriteTo(ProfileFile& profile) const;

    const std::vector<std::string>& Entries() const { return m_entries; }

private:
    int m_capacity;
    std::vector<std::string> m_entries;
};

}  // namespace tarnwick
