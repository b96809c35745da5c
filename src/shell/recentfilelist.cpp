/*
 * Keeps recent paths newest first, at most capacity of them, and moves them to and from a profile
 * section keyed File1, File2 and onward; Add goes through Remove and ReadFrom skips repeats, so
 * each path is listed once.
 */
#include "shell/recentfilelist.h"

#include <algorithm>
#include <cstdio>

namespace tarnwick {

namespace {

std::string KeyFor(int number) {
    char key[16];
    std::snprintf(key, sizeof key, kRecentFileKeyFormat, number);
    return key;
}

}  // namespace

void RecentFileList::Add(const std::string& path) {
    if (path.empty() || m_capacity <= 0) return;
    Remove(path);
    m_entries.insert(m_entries.begin(), path);
    // Capacity 3 holding a, b, c: adding d gives d, a, b, c, and the resize drops c.
    if (static_cast<int>(m_entries.size()) > m_capacity) m_entries.resize(m_capacity);
}

void RecentFileList::Remove(const std::string& path) {
    std::erase(m_entries, path);
}

void RecentFileList::ReadFrom(const ProfileFile& profile) {
    m_entries.clear();
    for (int n = 1; n <= m_capacity; ++n) {
        const std::optional<std::string> path = profile.Get(kRecentFileSection, KeyFor(n));
        if (!path || path->empty()) break;
        if (std::find(m_entries.begin(), m_entries.end(), *path) == m_entries.end()) {
            m_entries.push_back(*path);
        }
    }
}

void RecentFileList::WriteTo(ProfileFile& profile) const {
    // Clearing first drops keys left over from a longer list that was written earlier.
    profile.RemoveSection(kRecentFileSection);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        profile.Set(kRecentFileSection, KeyFor(static_cast<int>(i) + 1), m_entries[i]);
    }
}

}  // namespace tarnwick
