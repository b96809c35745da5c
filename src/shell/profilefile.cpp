/*
 * Keeps an INI-style settings file in memory as an ordered list of sections, each an ordered list
 * of key/value pairs, and writes it back. Load throws away the in-memory content and rebuilds it
 * from the file. Save writes every section back in one atomic save, so a caller that must keep
 * others' edits calls Load, then Set, then Save. Section and key names match without regard to
 * ASCII letter case. Set changes the first match or appends a new entry, so file order is kept.
 */
#include "shell/profilefile.h"

#include "base/atomicsave.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

// Only A-Z are folded; every other byte must match exactly, so non-ASCII letters of different case
// count as different names.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// A string of only spaces, tabs or carriage returns becomes empty, for example " \t\r" gives "".
std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string ProfileFile::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // Only an absolute XDG_CONFIG_HOME is used. A relative or empty one falls back to
    // HOME/.config, and with no HOME set, to ./.config.
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : ".") + "/.config";
    }
    return base + "/tarnwick/tarnwick.ini";
}

bool ProfileFile::Load() {
    // Cleared first, so a missing or unreadable file leaves the profile empty and returns false.
    m_sections.clear();
    std::ifstream in(m_path, std::ios::binary);
    if (!in) return false;
    std::string line;
    Section* current = nullptr;
    while (std::getline(in, line)) {
        const std::string text = Trim(line);
        if (text.empty() || text[0] == ';' || text[0] == '#') continue;
        // A header seen again later, in any letter case, adds to the existing section instead of
        // making a second one.
        if (text.front() == '[' && text.back() == ']') {
            const std::string name = Trim(text.substr(1, text.size() - 2));
            current = FindSection(name);
            if (current == nullptr) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const size_t eq = text.find('=');
        // Lines before the first header, and lines with no '=', are dropped. The split is at the
        // first '=', so "a = b=c" gives key "a" and value "b=c".
        if (current == nullptr || eq == std::string::npos) continue;
        // Because this goes through Set, a key repeated within a section keeps its last value, at
        // the position where it first appeared.
        Set(current->name, Trim(text.substr(0, eq)), Trim(text.substr(eq + 1)));
    }
    return true;
}

bool ProfileFile::Save() const {
    std::error_code ec;
    const fs::path target(m_path);
    // Errors are ignored here; a directory that cannot be made shows up as the atomic save
    // failing.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::ostringstream out;
    bool first = true;
    for (const Section& section : m_sections) {
        // A blank line separates sections. Comments and the file's original spacing are not
        // written back.
        if (!first) out << '\n';
        first = false;
        out << '[' << section.name << "]\n";
        for (const auto& [key, value] : section.keys) out << key << '=' << value << '\n';
    }
    return base::SaveAtomically(m_path, out.view()).Ok();
}

std::optional<std::string> ProfileFile::Get(const std::string& section,
                                            const std::string& key) const {
    const Section* s = FindSection(section);
    if (s == nullptr) return std::nullopt;
    for (const auto& [k, v] : s->keys) {
        if (SameName(k, key)) return v;
    }
    return std::nullopt;
}

int ProfileFile::GetInt(const std::string& section, const std::string& key, int fallback) const {
    const std::optional<std::string> text = Get(section, key);
    if (!text || text->empty()) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text->c_str(), &end, 10);
    // strtol reads leading digits, so "12x" gives 12. "x", or a value outside this range, gives
    // the fallback.
    if (end == text->c_str() || value < -2147483647L || value > 2147483647L) return fallback;
    return static_cast<int>(value);
}

void ProfileFile::Set(const std::string& section, const std::string& key,
                      const std::string& value) {
    Section* s = FindSection(section);
    if (s == nullptr) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (auto& [k, v] : s->keys) {
        if (SameName(k, key)) {
            v = value;
            return;
        }
    }
    s->keys.emplace_back(key, value);
}

void ProfileFile::SetInt(const std::string& section, const std::string& key, int value) {
    Set(section, key, std::to_string(value));
}

void ProfileFile::RemoveSection(const std::string& section) {
    // Removes every section whose name matches, in any letter case.
    std::erase_if(m_sections, [&](const Section& s) { return SameName(s.name, section); });
}

ProfileFile::Section* ProfileFile::FindSection(const std::string& name) {
    for (Section& s : m_sections) {
        if (SameName(s.name, name)) return &s;
    }
    return nullptr;
}

const ProfileFile::Section* ProfileFile::FindSection(const std::string& name) const {
    for (const Section& s : m_sections) {
        if (SameName(s.name, name)) return &s;
    }
    return nullptr;
}

}  // namespace tarnwick
