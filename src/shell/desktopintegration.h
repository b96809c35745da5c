#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

// The program's registration with the user's desktop when it was not
// installed: a desktop entry that opens and prints map files, the MIME type of
// those files, and the program and document icons, all under the user's data
// directory. An installed program has these files from its package instead.

inline constexpr char kPudMimeType[] = "application/x-tarnwick-pud";
inline constexpr char kMsgUnregistered[] =
    "System registry entries have been removed and the INI file (if any) was deleted.";
inline constexpr char kMsgNotUnregistered[] =
    "Not all of the system registry entries (or INI file) were removed.";
inline constexpr char kMsgInstalledEntryKept[] =
    "The desktop entry installed with the package stays; removing the package removes it.";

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
    // Says which version of the program wrote the files, from where, and
    // which files they are.
    std::filesystem::path Stamp() const;

private:
    std::filesystem::path m_dataHome;
};

// The directories of $XDG_DATA_DIRS (absolute ones only), or /usr/local/share
// and /usr/share when it is unset or empty.
std::vector<std::filesystem::path> SystemDataDirsFromEnvironment();
// True when one of `dataDirs` holds the program's desktop entry: a package
// installed it, and the desktop knows the program without a per-user copy.
bool InstalledEntryFound(const std::vector<std::filesystem::path>& dataDirs);

// The desktop entry's text for the program at `executable`: the installed
// entry with the program's absolute path in its Exec lines.
std::string DesktopEntryText(const std::string& executable);
// The MIME package's text, as installed.
std::string MimePackageText();

// True when the files under `where` were written by this version of the
// program at `executable`, so a start has nothing to write.
bool RegistrationIsCurrent(const DesktopLocations& where, const std::string& executable);

// Writes every file of the registration that is missing or differs, creating
// the directories, then the stamp, and starts the desktop's database tools
// without waiting for them. Returns false when a file could not be written;
// the stamp is then left out, so the next start tries again.
bool RegisterDesktop(const DesktopLocations& where, const std::string& executable);

// Removes the files of the registration that the program wrote (those its
// stamp names, and those of the fixed names earlier versions wrote) and the
// profile file at `profilePath`. Files already absent count as removed.
// Returns false when something could not be removed.
bool UnregisterDesktop(const DesktopLocations& where, const std::string& profilePath);

}  // namespace tarnwick
