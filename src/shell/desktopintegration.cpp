#include "shell/desktopintegration.h"

#include <pwd.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "base/atomicsave.h"
#include "shell/profilefile.h"
#include "shell/shellhooks.h"
#include "shell/shellicons.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

constexpr char kDesktopFileName[] = "tarnwick.desktop";
constexpr char kMimePackageName[] = "tarnwick.xml";
constexpr char kProgramIconName[] = "tarnwick";
constexpr char kDocumentIconName[] = "application-x-tarnwick-pud";
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kToolTimeoutMs = 15000;

fs::path IconFile(const fs::path& dataHome, int size, const char* context, const char* name) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    return dataHome / "icons" / "hicolor" / dir / context / (std::string(name) + ".png");
}

// One argument of a desktop entry's Exec key: quoted when it holds a character
// the key reserves, then escaped once more as the entry's string values are.
std::string ExecArgument(const std::string& arg) {
    const bool quote =
        arg.empty() || arg.find_first_of(" \t\n\"'\\><~|&;$*?#()`") != std::string::npos;
    std::string inner;
    for (char c : arg) {
        if (c == '%') {
            inner += "%%";
        } else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            inner += '\\';
            inner += c;
        } else {
            inner += c;
        }
    }
    if (quote) inner = '"' + inner + '"';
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

QByteArray PngOf(const QIcon& icon, int size) {
    QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    if (image.size() != QSize(size, size)) image = image.scaled(size, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

enum class WriteResult { Unchanged, Written, Failed };

// Replaces the file in one step, and only when its content differs.
WriteResult WriteIfChanged(const fs::path& path, const QByteArray& bytes) {
    QFile existing(QString::fromStdString(path.string()));
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return WriteResult::Unchanged;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const std::string_view content(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!base::SaveAtomically(path.string(), content)) return WriteResult::Failed;
    return WriteResult::Written;
}

// Runs a desktop database tool when the system has it; its absence is no
// failure, as desktops then read the files themselves.
void RunTool(const char* tool, const fs::path& directory) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {QString::fromStdString(directory.string())});
    if (!process.waitForFinished(kToolTimeoutMs)) process.kill();
}

bool RemoveFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

}  // namespace

DesktopLocations DesktopLocations::FromEnvironment() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') return DesktopLocations(data);
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : "/";
    }
    return DesktopLocations(fs::path(home) / ".local" / "share");
}

fs::path DesktopLocations::DesktopEntry() const {
    return m_dataHome / "applications" / kDesktopFileName;
}

fs::path DesktopLocations::MimeDirectory() const {
    return m_dataHome / "mime";
}

fs::path DesktopLocations::MimePackage() const {
    return MimeDirectory() / "packages" / kMimePackageName;
}

std::vector<fs::path> DesktopLocations::IconFiles() const {
    std::vector<fs::path> files;
    for (int size : kIconSizes) {
        files.push_back(IconFile(m_dataHome, size, "apps", kProgramIconName));
        files.push_back(IconFile(m_dataHome, size, "mimetypes", kDocumentIconName));
    }
    return files;
}

std::string DesktopEntryText(const std::string& executable) {
    const std::string exec = ExecArgument(executable);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=Tarnwick\n"
           "GenericName=Map Viewer\n"
           "Comment=View, browse and print Warcraft II maps\n"
           "Icon=" +
           std::string(kProgramIconName) +
           "\n"
           "Exec=" +
           exec +
           " %F\n"
           "Terminal=false\n"
           "MimeType=" +
           std::string(kPudMimeType) +
           ";\n"
           "Categories=Game;StrategyGame;\n"
           "Actions=Print;\n"
           "X-Tarnwick-File-Type=Tarnwick.Document\n"
           "\n"
           "[Desktop Action Print]\n"
           "Name=Print\n"
           "Exec=" +
           exec + " -p %f\n";
}

std::string MimePackageText() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           std::string(kPudMimeType) +
           "\">\n"
           "    <comment>Pud Document</comment>\n"
           "    <icon name=\"" +
           std::string(kDocumentIconName) +
           "\"/>\n"
           "    <glob pattern=\"*.pud\" case-sensitive=\"false\"/>\n"
           "    <magic priority=\"60\">\n"
           "      <match type=\"string\" value=\"TYPE\" offset=\"0\">\n"
           "        <match type=\"string\" value=\"WAR2 MAP\" offset=\"8\"/>\n"
           "      </match>\n"
           "    </magic>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

bool RegisterDesktop(const DesktopLocations& where, const std::string& executable) {
    bool ok = true;
    const auto write = [&ok](const fs::path& path, const QByteArray& bytes) {
        const WriteResult result = WriteIfChanged(path, bytes);
        if (result == WriteResult::Failed) ok = false;
        return result;
    };
    const bool hadCache = fs::exists(where.MimeDirectory() / "mime.cache");
    const WriteResult mime =
        write(where.MimePackage(), QByteArray::fromStdString(MimePackageText()));
    const WriteResult entry =
        write(where.DesktopEntry(), QByteArray::fromStdString(DesktopEntryText(executable)));
    for (int size : kIconSizes) {
        write(IconFile(where.DataHome(), size, "apps", kProgramIconName),
              PngOf(ProgramIcon(), size));
        write(IconFile(where.DataHome(), size, "mimetypes", kDocumentIconName),
              PngOf(DocumentIcon(), size));
    }
    if (mime == WriteResult::Written || (mime == WriteResult::Unchanged && !hadCache)) {
        RunTool("update-mime-database", where.MimeDirectory());
    }
    if (entry == WriteResult::Written)
        RunTool("update-desktop-database", where.DesktopEntry().parent_path());
    return ok;
}

bool UnregisterDesktop(const DesktopLocations& where, const std::string& profilePath) {
    bool ok = true;
    const bool hadMime = fs::exists(where.MimePackage());
    const bool hadEntry = fs::exists(where.DesktopEntry());
    ok = RemoveFile(where.DesktopEntry()) && ok;
    ok = RemoveFile(where.MimePackage()) && ok;
    for (const fs::path& icon : where.IconFiles()) ok = RemoveFile(icon) && ok;
    ok = RemoveFile(profilePath) && ok;
    // The profile's own directory goes too once it is empty.
    std::error_code ignored;
    if (fs::is_empty(fs::path(profilePath).parent_path(), ignored)) {
        fs::remove(fs::path(profilePath).parent_path(), ignored);
    }
    if (hadMime) RunTool("update-mime-database", where.MimeDirectory());
    if (hadEntry) RunTool("update-desktop-database", where.DesktopEntry().parent_path());
    return ok;
}

void RegisterDesktopIntegration() {
    RegisterDesktop(DesktopLocations::FromEnvironment(),
                    QCoreApplication::applicationFilePath().toStdString());
}

int RunUnregister() {
    if (UnregisterDesktop(DesktopLocations::FromEnvironment(), ProfileFile::DefaultPath())) {
        std::printf("%s\n", kMsgUnregistered);
        return 0;
    }
    std::fprintf(stderr, "%s\n", kMsgNotUnregistered);
    return 1;
}

}  // namespace tarnwick
