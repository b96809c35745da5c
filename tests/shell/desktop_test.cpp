/*
 * Checks the desktop integration. It covers where per-user files go under the XDG variables and
 * the exact text of the desktop entry and MIME package. It also covers registering those and the
 * icons into a data folder, and undoing that along with the settings profile. The last part is
 * running work once after a window's first paint. ScopedEnv changes an environment variable for
 * one case only. DesktopTest gives each test a fresh temp data home and profile path, and AllFiles
 * lists what registration writes so removal can be checked against it. RegistrationIsCurrent holds
 * only after a successful RegisterDesktop for the same executable path.
 */
#include "shell/desktopintegration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "shell/firstpaint.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    // Saves the old value before any change so the destructor can put it back. A null value unsets
    // the variable rather than setting it empty.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Restores the saved value, or unsets the variable if it was unset on entry. Only the name
    // pointer is kept, so the string passed in must outlive the object.
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::string ReadText(const fs::path& path) {
    return test::ReadText(path.string());
}

// Creates any missing parent folders first, so nested paths can be written in one call. The stream
// is closed at the end of the statement.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

constexpr char kEntryName[] = "io.github.tarnwick.Tarnwick.desktop";

// Reads a file shipped in the source tree's data folder, the reference that generated text must
// equal.
std::string DataFile(const std::string& name) {
    return ReadText(fs::path(TARNWICK_SOURCE_DIR) / "data" / name);
}

// XDG_DATA_HOME is used only when it is absolute. A relative or unset value falls back to
// HOME/.local/share, and the entry and MIME package paths hang off whichever data home wins.
TEST(DesktopLocations, FollowTheDataHomeOfTheUser) {
    struct Case {
        const char* dataHome;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/x/data", "/h", "/x/data"},
        {"relative/data", "/h", "/h/.local/share"},
        {nullptr, "/h", "/h/.local/share"},
    };
    for (const Case& c : cases) {
        // Both variables are set for each case and restored at the end of that iteration, so one
        // case's values never carry into the next.
        const ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        const DesktopLocations where = DesktopLocations::FromEnvironment();
        EXPECT_EQ(where.DataHome(), c.expected);
        EXPECT_EQ(where.DesktopEntry(), c.expected / "applications" / kEntryName);
        EXPECT_EQ(where.MimePackage(),
                  c.expected / "mime/packages/io.github.tarnwick.Tarnwick.xml");
    }
}

// Relative and empty entries are dropped from the colon-separated list. An empty or unset variable
// gives /usr/local/share then /usr/share, in that order.
TEST(DesktopLocations, SystemDataDirsFollowXdgDataDirs) {
    struct Case {
        const char* value;
        std::vector<fs::path> expected;
    };
    const Case cases[] = {
        {"/opt/share:/usr/share", {"/opt/share", "/usr/share"}},
        {"relative::/usr/share", {"/usr/share"}},
        {"", {"/usr/local/share", "/usr/share"}},
        {nullptr, {"/usr/local/share", "/usr/share"}},
    };
    for (const Case& c : cases) {
        const ScopedEnv dirs("XDG_DATA_DIRS", c.value);
        EXPECT_EQ(SystemDataDirsFromEnvironment(), c.expected) << (c.value ? c.value : "unset");
    }
}

TEST(DesktopLocations, AnInstalledEntryIsFoundInAnyDataDir) {
    TempDir dir;
    const fs::path empty = dir.Path() / "empty";
    const fs::path installed = dir.Path() / "installed";
    const fs::path otherApp = dir.Path() / "other";
    WriteText(installed / "applications" / kEntryName, "[Desktop Entry]\n");
    WriteText(otherApp / "applications" / "tarnwick.desktop", "[Desktop Entry]\n");
    // A directory at the entry's path does not count, nor does an entry under another name. An
    // empty list finds nothing, and the entry's position in the list does not matter.
    fs::create_directories(empty / "applications" / kEntryName);  // a directory is no entry
    EXPECT_FALSE(InstalledEntryFound({}));
    EXPECT_FALSE(InstalledEntryFound({empty, otherApp}));
    EXPECT_TRUE(InstalledEntryFound({empty, installed}));
    EXPECT_TRUE(InstalledEntryFound({installed, otherApp}));
}

TEST(DesktopEntry, IsTheInstalledOneRunningTheProgramFromItsPathQuotedAsNeeded) {
    struct Case {
        std::string executable;
        std::string exec;  // as written in the file
    };
    // A path with a space is wrapped in double quotes. Inside the quotes "%" is doubled and "$" is
    // preceded by two backslashes, so /opt/100%/t$x is written as "/opt/100%%/t\\$x".
    const Case cases[] = {
        {"/usr/bin/tarnwick", "/usr/bin/tarnwick"},
        {"/opt/my maps/tarnwick", "\"/opt/my maps/tarnwick\""},
        {"/opt/100%/t$x", "\"/opt/100%%/t\\\\$x\""},
    };
    const std::string installed = DataFile(kEntryName);
    for (const Case& c : cases) {
        // The expected text is the shipped entry with "tarnwick" in both Exec lines, the " %F" one
        // and the " -p %f" one, replaced by the quoted executable. The ASSERT fails if either line
        // is missing from the shipped file.
        std::string expected = installed;
        for (const char* args : {" %F\n", " -p %f\n"}) {
            const std::string from = std::string("\nExec=tarnwick") + args;
            ASSERT_NE(expected.find(from), std::string::npos) << from;
            expected.replace(expected.find(from), from.size(), "\nExec=" + c.exec + args);
        }
        EXPECT_EQ(DesktopEntryText(c.executable), expected);
    }
    EXPECT_EQ(MimePackageText(), DataFile("io.github.tarnwick.Tarnwick.xml"));
}

class DesktopTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
    TempDir dir;
    DesktopLocations where{dir.Path() / "data"};
    fs::path profile = dir.Path() / "config/tarnwick/tarnwick.ini";

    std::vector<fs::path> AllFiles() const {
        std::vector<fs::path> files = where.IconFiles();
        files.push_back(where.DesktopEntry());
        files.push_back(where.MimePackage());
        files.push_back(where.Stamp());
        return files;
    }
};

// The first registration writes the entry, the MIME package and the 16 icons. Afterwards it counts
// as current only for the same executable path.
TEST_F(DesktopTest, RegistersEntryTypeAndTheInstalledIconsOncePerVersionAndPath) {
    EXPECT_FALSE(RegistrationIsCurrent(where, "/usr/bin/tarnwick"));
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    EXPECT_EQ(ReadText(where.DesktopEntry()), DesktopEntryText("/usr/bin/tarnwick"));
    EXPECT_EQ(ReadText(where.MimePackage()), MimePackageText());
    // The icons are the files installed with the program, byte for byte.
    const fs::path sourceIcons = fs::path(TARNWICK_SOURCE_DIR) / "data";
    ASSERT_EQ(where.IconFiles().size(), 16u);
    for (const fs::path& icon : where.IconFiles()) {
        const fs::path relative = fs::relative(icon, where.DataHome());
        EXPECT_EQ(ReadText(icon), ReadText(sourceIcons / relative)) << relative;
    }
    EXPECT_TRUE(RegistrationIsCurrent(where, "/usr/bin/tarnwick"));
    EXPECT_FALSE(RegistrationIsCurrent(where, "/opt/tarnwick"));

    // Another path mends what differs and leaves the rest alone.
    const auto stamp = fs::last_write_time(where.MimePackage());
    fs::remove(where.IconFiles().front());
    ASSERT_TRUE(RegisterDesktop(where, "/opt/tarnwick"));
    EXPECT_EQ(fs::last_write_time(where.MimePackage()), stamp);
    EXPECT_EQ(ReadText(where.DesktopEntry()), DesktopEntryText("/opt/tarnwick"));
    EXPECT_TRUE(fs::exists(where.IconFiles().front()));
    EXPECT_TRUE(RegistrationIsCurrent(where, "/opt/tarnwick"));
}

TEST_F(DesktopTest, RegisteringIntoAFileFailsAndStampsNothing) {
    // A plain file where the data folder should be makes the writes fail. No stamp may be written
    // either, so the registration still reads as not current.
    WriteText(dir.Path() / "data", "not a directory");
    EXPECT_FALSE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    EXPECT_FALSE(RegistrationIsCurrent(where, "/usr/bin/tarnwick"));
}

TEST_F(DesktopTest, UnregisterRemovesWhatTheProgramWroteAndTheProfile) {
    // What earlier versions wrote under fixed names, and files of the user's own.
    const fs::path earlierEntry = where.DataHome() / "applications/tarnwick.desktop";
    const fs::path earlierIcon = where.DataHome() / "icons/hicolor/48x48/apps/tarnwick.png";
    const fs::path otherEntry = where.DataHome() / "applications/other.desktop";
    const fs::path otherIcon = where.DataHome() / "icons/hicolor/48x48/apps/other.png";
    for (const fs::path& file : {earlierEntry, earlierIcon, otherEntry, otherIcon})
        WriteText(file, "x");
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    // Registering already removes the fixed-name entry. The icon is written again afterwards so
    // that unregistering has to remove it.
    EXPECT_FALSE(fs::exists(earlierEntry));  // no second entry for maps
    WriteText(earlierIcon, "x");
    WriteText(profile, "[Settings]\nPreviewPages=2\n");

    EXPECT_TRUE(UnregisterDesktop(where, profile.string()));
    for (const fs::path& file : AllFiles()) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(earlierIcon));
    EXPECT_TRUE(fs::exists(otherEntry));
    EXPECT_TRUE(fs::exists(otherIcon));
    EXPECT_FALSE(fs::exists(profile));
    // The profile's folder is removed once it is empty; running the removal again with nothing
    // left still returns true.
    EXPECT_FALSE(fs::exists(profile.parent_path()));
    // Nothing left to remove is no failure.
    EXPECT_TRUE(UnregisterDesktop(where, profile.string()));
}

TEST_F(DesktopTest, UnregisterLeavesAnEntryTheProgramDidNotWrite) {
    // An entry whose text differs from what registration writes is kept, and keeping it does not
    // count as failure.
    WriteText(where.DesktopEntry(), "[Desktop Entry]\nExec=mine\n");
    EXPECT_TRUE(UnregisterDesktop(where, profile.string()));
    EXPECT_TRUE(fs::exists(where.DesktopEntry()));
}

TEST_F(DesktopTest, UnregisterReportsWhatCouldNotBeRemoved) {
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    // A directory with something in it where the profile file should be.
    WriteText(profile / "keep", "x");
    EXPECT_FALSE(UnregisterDesktop(where, profile.string()));
    for (const fs::path& file : AllFiles()) EXPECT_FALSE(fs::exists(file)) << file;
}

// Counts its paints, and what it had painted when the work ran.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    // Only counts, so paintsBeforeRun records how many paints had happened when the work ran.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Before the window is shown, processing events must not run the work. After show, events are
// pumped up to 100 times, at most 10 ms each, until the work runs. A later repaint must not run it
// again.
TEST_F(DesktopTest, WorkPutOffUntilTheFirstPaintRunsOnceAfterIt) {
    PaintCounter window;
    int runs = 0;
    int paintsBeforeRun = -1;
    AfterFirstPaint(window, [&] {
        ++runs;
        paintsBeforeRun = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);  // not shown, not painted
    window.show();
    for (int i = 0; i < 100 && runs == 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsBeforeRun, 1);
    window.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tarnwick
