#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

// The program's registration with the user's desktop: a desktop entry that
// opens and prints map files, the MIME type of those files, and the program
// and document icons, all under the user's data directory.

inline constexpr char kPudMimeType[] = "application/x-tarnwick-pud";
inline constexpr char kMsgUnregistered[] =
    "System registry entries have been removed and the INI file (if any) was deleted.";
inline constexpr char kMsgNotUnregistered[] =
    "Not all of the system registry entries (or INI file) were removed.";

// The files of the registration below one data directory.
class DesktopLocations {
public:
    explicit DesktopLocations(std::filesystem::path dataHome) : m_dataHome(std::move(dataHome)) {}
    // $XDG_DATA_HOME when set to an absolute path, else ~/.local/share.
    static DesktopLocations FromEnvironment();

    const std::filesystem::path& DataHome() const { return m_dataHome; }
    std::filesystem::path DesktopEntry() const;
    std::filesystem::path MimeDirectory() const;
    std::filesystem::path MimePackage() const;
    // Every icon file of the program and of its documents, in all sizes.
    std::vector<std::filesystem::path> IconFiles() const;

private:
    std::filesystem::path m_dataHome;
};

// The desktop entry's text for the program at `executable`.
std::string DesktopEntryText(const std::string& executable);
// The MIME package's text: "Pud Document", "*.pud" in any letter case, and
// files beginning with a "TYPE" section that reads "WAR2 MAP", as the reader
// requires.
std::string MimePackageText();

// Writes every file of the registration that is missing or differs, creating
// the directories, and refreshes the desktop's MIME cache when the type has
// changed. Needs a QGuiApplication for the icons. Returns false when a file
// could not be written.
bool RegisterDesktop(const DesktopLocations& where, const std::string& executable);

// Removes every file of the registration and the profile file at
// `profilePath`. Files already absent count as removed. Returns false when
// something could not be removed.
bool UnregisterDesktop(const DesktopLocations& where, const std::string& profilePath);

}  // namespace tarnwick
