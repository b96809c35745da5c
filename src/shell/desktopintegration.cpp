/*
 * Registers the program with the user's desktop when no package has: it writes a desktop entry
 * whose Exec lines run the current executable, the MIME package, and every icon found under the Qt
 * resources, all below the user's data home, then a stamp naming the version, the executable and
 * the files. RegisterDesktopIntegration does nothing when a system data directory already has the
 * entry, or when the stamp's first two lines match this version and executable. RegisterDesktop
 * writes only what differs and starts the database tools only when something they cache changed.
 * UnregisterDesktop reads the stamp back to find which files to remove, adding the fixed names of
 * earlier versions and the profile file.
 */
#include "shell/desktopintegration.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "base/atomicsave.h"
#include "shell/profilefile.h"
#include "shell/shellhooks.h"
#include "tarnwick/desktopfiles.h"
#include "tarnwick/version.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

// The installed files of the program, built into it from the source tree.
constexpr char kIconResources[] = ":/icons";
// The program name as the installed entry's Exec lines run it; DesktopEntryText swaps it for the
// absolute path of the running executable.
constexpr char kInstalledProgram[] = "tarnwick";
// The stamp's first line, so a start by a new version no longer matches it and rewrites every
// file.
constexpr char kStampHeader[] = "Tarnwick " TARNWICK_VERSION;

// One argument of a desktop entry's Exec key: quoted when it holds a character
// the key reserves, then escaped once more as the entry's string values are.
std::string ExecArgument(const std::string& arg) {
    // Every character that needs quoting is also in this set, so an argument with none of them is
    // written bare; an empty argument is quoted so that it stays one argument.
    const bool quote =
        arg.empty() || arg.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
    std::string inner;
    for (char c : arg) {
        // A percent sign starts a field code in Exec, so it is doubled whether quoted or not.
        if (c == '%') {
            inner += "%%";
        } else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            inner += '\\';
            inner += c;
        } else {
            inner += c;
        }
    }
    // Quotes are added only after the inner escaping, so they are not themselves escaped; e.g.
    // `a\b` becomes `"a\\b"` here.
    if (quote) inner = '"' + inner + '"';
    // This second pass applies the string escaping of the whole key value: `"a\\b"` from above
    // ends up as `"a\\\\b"` in the file.
    std::string escaped;
    for (char c : inner) {
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Each icon as its path below the data directory and the resource it comes from.
struct IconFile {
    fs::path relative;
    QString resource;
};

std::vector<IconFile> IconResources() {
    std::vector<IconFile> icons;
    const QString root = QString::fromLatin1(kIconResources);
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString resource = it.next();
        // Strips ":/icons/" from the resource path, so ":/icons/a/b.png" goes to "icons/a/b.png"
        // below the data home.
        icons.push_back(
            {fs::path("icons") / resource.mid(root.size() + 1).toStdString(), resource});
    }
    return icons;
}

// What earlier versions wrote under fixed names, before the files took the
// application's id: removed so that no second entry for maps stays behind.
std::vector<fs::path> EarlierFiles(const fs::path& dataHome) {
    // Two fixed files plus two icons in each of seven sizes: sixteen paths in all, whether they
    // exist or not.
    std::vector<fs::path> files = {dataHome / "applications" / "tarnwick.desktop",
                                   dataHome / "mime" / "packages" / "tarnwick.xml"};
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const fs::path dir =
            dataHome / "icons" / "hicolor" / (std::to_string(size) + "x" + std::to_string(size));
        files.push_back(dir / "apps" / "tarnwick.png");
        files.push_back(dir / "mimetypes" / "application-x-tarnwick-pud.png");
    }
    return files;
}

// Header, executable, then one written path per line; StampLines, RegistrationIsCurrent and
// UnregisterDesktop rely on this order, reading the files from the third line on.
std::string StampText(const std::string& executable, const std::vector<fs::path>& files) {
    std::string text = std::string(kStampHeader) + "\n" + executable + "\n";
    for (const fs::path& file : files) text += file.string() + "\n";
    return text;
}

std::vector<std::string> StampLines(const DesktopLocations& where) {
    QFile file(QString::fromStdString(where.Stamp().string()));
    std::vector<std::string> lines;
    // A missing or unreadable stamp gives no lines: the registration then counts as not current,
    // and unregistering removes only the fixed earlier names.
    if (!file.open(QIODevice::ReadOnly)) return lines;
    std::istringstream in(file.readAll().toStdString());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

enum class WriteResult { Unchanged, Written, Failed };

// Replaces the file in one step, and only when its content differs.
WriteResult WriteIfChanged(const fs::path& path, const QByteArray& bytes) {
    std::error_code ec;
    // A failure here is not reported on its own; it shows as SaveIfChanged failing to write into
    // the missing directory.
    fs::create_directories(path.parent_path(), ec);
    const std::string_view content(bytes.constData(), static_cast<size_t>(bytes.size()));
    const base::Result<bool> saved = base::SaveIfChanged(path.string(), content);
    if (!saved) return WriteResult::Failed;
    return *saved ? WriteResult::Written : WriteResult::Unchanged;
}

// Starts a desktop database tool when the system has it, and does not wait:
// the desktop picks up its caches whenever the tool is done. Its absence is no
// failure, as desktops then read the files themselves.
void StartTool(const char* tool, const fs::path& directory) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({QString::fromStdString(directory.string())});
    process.setStandardOutputFile(QProcess::nullDevice());
    // The tool runs detached with the program, arguments and output set above, so it is not ended
    // when this local QProcess object goes.
    process.startDetached();
}

// Removing a path that does not exist sets no error, so an absent file counts as removed.
bool RemoveFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

}  // namespace

DesktopLocations DesktopLocations::FromEnvironment() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the variable is only honoured as an absolute path.
    if (data != nullptr && data[0] == '/') return DesktopLocations(data);
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the password database gives the home directory, and "/" when that
    // fails too; HOME=/home/u gives /home/u/.local/share.
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : "/";
    }
    return DesktopLocations(fs::path(home) / ".local" / "share");
}

fs::path DesktopLocations::DesktopEntry() const {
    return m_dataHome / "applications" / (std::string(kAppId) + ".desktop");
}

fs::path DesktopLocations::MimeDirectory() const {
    return m_dataHome / "mime";
}

fs::path DesktopLocations::MimePackage() const {
    return MimeDirectory() / "packages" / (std::string(kAppId) + ".xml");
}

std::vector<fs::path> DesktopLocations::IconFiles() const {
    std::vector<fs::path> files;
    for (const IconFile& icon : IconResources()) files.push_back(m_dataHome / icon.relative);
    return files;
}

fs::path DesktopLocations::Stamp() const {
    return m_dataHome / "tarnwick" / "registration";
}

std::vector<fs::path> SystemDataDirsFromEnvironment() {
    std::vector<fs::path> dirs;
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::istringstream in(value != nullptr ? value : "");
    // E.g. "/opt/share::rel" keeps only /opt/share: empty pieces and relative directories are
    // dropped.
    for (std::string dir; std::getline(in, dir, ':');) {
        if (!dir.empty() && dir[0] == '/') dirs.emplace_back(dir);
    }
    if (dirs.empty()) dirs = {"/usr/local/share", "/usr/share"};
    return dirs;
}

bool InstalledEntryFound(const std::vector<fs::path>& dataDirs) {
    std::error_code ec;
    for (const fs::path& dir : dataDirs) {
        // Uses the per-user layout on a system directory, so it checks
        // <dir>/applications/<id>.desktop; an error while checking counts as not found.
        if (fs::is_regular_file(DesktopLocations(dir).DesktopEntry(), ec)) return true;
    }
    return false;
}

std::string DesktopEntryText(const std::string& executable) {
    // The trailing space means only an Exec line with arguments after the program name is matched.
    const std::string installed = std::string("Exec=") + kInstalledProgram + " ";
    const std::string own = "Exec=" + ExecArgument(executable) + " ";
    std::string text = kDesktopEntryFile;
    for (size_t at = text.find(installed); at != std::string::npos;
         at = text.find(installed, at + own.size())) {
        // Only a key at the start of a line is replaced, so "Exec=tarnwick %f" becomes
        // "Exec=/opt/t/tarnwick %f" while text elsewhere is kept.
        if (at == 0 || text[at - 1] == '\n') text.replace(at, installed.size(), own);
    }
    return text;
}

std::string MimePackageText() {
    return kMimePackageFile;
}

bool RegistrationIsCurrent(const DesktopLocations& where, const std::string& executable) {
    const std::vector<std::string> lines = StampLines(where);
    // A moved executable fails the second comparison, so the Exec lines are rewritten to the new
    // path.
    return lines.size() >= 2 && lines[0] == kStampHeader && lines[1] == executable;
}

bool RegisterDesktop(const DesktopLocations& where, const std::string& executable) {
    bool ok = true;
    std::vector<fs::path> written;
    const auto write = [&](const fs::path& path, const QByteArray& bytes) {
        const WriteResult result = WriteIfChanged(path, bytes);
        if (result == WriteResult::Failed) ok = false;
        // Unchanged files are listed too, so the stamp names every file the registration owns, not
        // only the ones rewritten this time.
        if (result != WriteResult::Failed) written.push_back(path);
        return result;
    };
    std::error_code ignored;
    // Checked before writing: an unchanged package whose cache was never built still gets
    // update-mime-database run.
    const bool hadCache = fs::exists(where.MimeDirectory() / "mime.cache", ignored);
    bool earlierEntry = false;
    for (const fs::path& earlier : EarlierFiles(where.DataHome())) {
        // An old entry removed here changes the applications directory, so update-desktop-database
        // is run even when the new entry is unchanged.
        earlierEntry =
            earlierEntry || (earlier.extension() == ".desktop" && fs::exists(earlier, ignored));
        RemoveFile(earlier);
    }
    const WriteResult mime =
        write(where.MimePackage(), QByteArray::fromStdString(MimePackageText()));
    const WriteResult entry =
        write(where.DesktopEntry(), QByteArray::fromStdString(DesktopEntryText(executable)));
    for (const IconFile& icon : IconResources()) {
        QFile resource(icon.resource);
        // An unreadable icon resource fails the run, so no stamp is written, but the remaining
        // icons are still written.
        if (!resource.open(QIODevice::ReadOnly)) {
            ok = false;
            continue;
        }
        write(where.DataHome() / icon.relative, resource.readAll());
    }
    // The mime tool works on the whole mime directory and the desktop tool on the applications
    // directory, each started only when its input changed.
    if (mime == WriteResult::Written || (mime == WriteResult::Unchanged && !hadCache)) {
        StartTool("update-mime-database", where.MimeDirectory());
    }
    if (entry == WriteResult::Written || earlierEntry) {
        StartTool("update-desktop-database", where.DesktopEntry().parent_path());
    }
    if (!ok) return false;
    return WriteIfChanged(where.Stamp(), QByteArray::fromStdString(StampText(
                                             executable, written))) != WriteResult::Failed;
}

bool UnregisterDesktop(const DesktopLocations& where, const std::string& profilePath) {
    std::vector<fs::path> files = EarlierFiles(where.DataHome());
    const std::vector<std::string> stamp = StampLines(where);
    // From the third line on, the stamp holds the paths the last registration wrote.
    for (size_t i = 2; i < stamp.size(); ++i) files.emplace_back(stamp[i]);
    files.push_back(where.Stamp());

    bool ok = true;
    bool hadMime = false;
    bool hadEntry = false;
    std::error_code ignored;
    for (const fs::path& file : files) {
        // Absent files are skipped, so they neither fail the run nor start a database tool.
        if (!fs::exists(file, ignored)) continue;
        hadMime = hadMime || file.extension() == ".xml";
        hadEntry = hadEntry || file.extension() == ".desktop";
        // RemoveFile is written first so it runs even once `ok` is false.
        ok = RemoveFile(file) && ok;
    }
    fs::remove(where.Stamp().parent_path(), ignored);  // only when empty
    ok = RemoveFile(profilePath) && ok;
    // The profile's own directory goes too once it is empty.
    if (fs::is_empty(fs::path(profilePath).parent_path(), ignored)) {
        fs::remove(fs::path(profilePath).parent_path(), ignored);
    }
    if (hadMime) StartTool("update-mime-database", where.MimeDirectory());
    if (hadEntry) StartTool("update-desktop-database", where.DesktopEntry().parent_path());
    return ok;
}

void RegisterDesktopIntegration() {
    // A packaged entry takes precedence: no per-user copy is written beside it.
    if (InstalledEntryFound(SystemDataDirsFromEnvironment())) return;
    const DesktopLocations where = DesktopLocations::FromEnvironment();
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    // The stamp check keeps an unchanged start from touching any file.
    if (RegistrationIsCurrent(where, executable)) return;
    RegisterDesktop(where, executable);
}

int RunUnregister() {
    const bool installed = InstalledEntryFound(SystemDataDirsFromEnvironment());
    // The return value is the process exit code: 0 when everything went, 1 otherwise; only the
    // per-user files are touched, so a packaged entry stays and the message says so.
    if (UnregisterDesktop(DesktopLocations::FromEnvironment(), ProfileFile::DefaultPath())) {
        std::printf("%s\n", kMsgUnregistered);
        if (installed) std::printf("%s\n", kMsgInstalledEntryKept);
        return 0;
    }
    std::fprintf(stderr, "%s\n", kMsgNotUnregistered);
    return 1;
}

}  // namespace tarnwick
