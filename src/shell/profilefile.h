#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

// The profile's section for the program's own settings, beside the recent files.
inline constexpr char kSettingsSection[] = "Settings";

// The program's private profile: an INI file of "[Section]" headers and
// "Key=Value" lines, kept between runs. Section and key names are matched
// ignoring letter case, as in the INI files of the program's origins; the
// order of sections and keys is kept, and so are sections this program does
// not know.
class ProfileFile {
public:
    // $XDG_CONFIG_HOME/tarnwick/tarnwick.ini, or ~/.config/tarnwick/tarnwick.ini.
    static std::string DefaultPath();

    explicit ProfileFile(std::string path) : m_path(std::move(path)) {}

    // Reads the file. A missing or unreadable file leaves an empty profile and
    // returns false; lines that are neither a header nor a key are skipped.
    bool Load();
    // Writes the whole profile to a temporary file beside the path, which then
    // replaces it in one step (creating the directory when needed). Returns
    // false, leaving any existing file untouched, when that cannot be done.
    bool Save() const;

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    int GetInt(const std::string& section, const std::string& key, int fallback) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void SetInt(const std::string& section, const std::string& key, int value);
    // Drops the section with every key in it.
    void RemoveSection(const std::string& section);

    const std::string& Path() const { return m_path; }

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;

    std::string m_path;
    std::vector<Section> m_sections;
};

}  // namespace tarnwick
