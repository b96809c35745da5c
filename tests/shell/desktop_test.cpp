#include "shell/desktopintegration.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "shelltestsupport.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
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

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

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
        const ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        const DesktopLocations where = DesktopLocations::FromEnvironment();
        EXPECT_EQ(where.DataHome(), c.expected);
        EXPECT_EQ(where.DesktopEntry(), c.expected / "applications/tarnwick.desktop");
        EXPECT_EQ(where.MimePackage(), c.expected / "mime/packages/tarnwick.xml");
    }
}

TEST(DesktopEntry, OpensAndPrintsWithTheProgramPathQuotedAsNeeded) {
    struct Case {
        std::string executable;
        std::string exec;  // as written in the file
    };
    const Case cases[] = {
        {"/usr/bin/tarnwick", "/usr/bin/tarnwick"},
        {"/opt/my maps/tarnwick", "\"/opt/my maps/tarnwick\""},
        {"/opt/100%/t$x", "\"/opt/100%%/t\\\\$x\""},
    };
    for (const Case& c : cases) {
        const std::string text = DesktopEntryText(c.executable);
        EXPECT_NE(text.find("\nExec=" + c.exec + " %F\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nExec=" + c.exec + " -p %f\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nMimeType=application/x-tarnwick-pud;\n"), std::string::npos);
        EXPECT_NE(text.find("\nIcon=tarnwick\n"), std::string::npos);
        EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    }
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
        return files;
    }
};

TEST_F(DesktopTest, RegistersEntryTypeAndIconsOnceAndMendsThem) {
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    EXPECT_EQ(ReadText(where.DesktopEntry()), DesktopEntryText("/usr/bin/tarnwick"));
    EXPECT_EQ(ReadText(where.MimePackage()), MimePackageText());
    for (const fs::path& icon : where.IconFiles()) {
        const QImage image(QString::fromStdString(icon.string()));
        const int size = std::stoi(icon.parent_path().parent_path().filename().string());
        EXPECT_EQ(image.size(), QSize(size, size)) << icon;
    }
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        // The desktop's own MIME database now knows the type by name and content.
        EXPECT_NE(
            ReadText(where.MimeDirectory() / "globs2").find("application/x-tarnwick-pud:*.pud"),
            std::string::npos);
        EXPECT_NE(ReadText(where.MimeDirectory() / "magic").find("TYPE"), std::string::npos);
        EXPECT_NE(ReadText(where.MimeDirectory() / "magic").find("WAR2 MAP"), std::string::npos);
    }

    // A later start leaves good files alone and mends a changed one.
    const auto stamp = fs::last_write_time(where.MimePackage());
    WriteText(where.DesktopEntry(), "[Desktop Entry]\nExec=/old/tarnwick\n");
    fs::remove(where.IconFiles().front());
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    EXPECT_EQ(fs::last_write_time(where.MimePackage()), stamp);
    EXPECT_EQ(ReadText(where.DesktopEntry()), DesktopEntryText("/usr/bin/tarnwick"));
    EXPECT_TRUE(fs::exists(where.IconFiles().front()));
}

TEST_F(DesktopTest, RegisteringIntoAFileFails) {
    WriteText(dir.Path() / "data", "not a directory");
    EXPECT_FALSE(RegisterDesktop(where, "/usr/bin/tarnwick"));
}

TEST_F(DesktopTest, UnregisterRemovesEverythingAndTheProfile) {
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    WriteText(profile, "[Settings]\nPreviewPages=2\n");
    EXPECT_TRUE(UnregisterDesktop(where, profile.string()));
    for (const fs::path& file : AllFiles()) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(profile));
    EXPECT_FALSE(fs::exists(profile.parent_path()));
    // Nothing left to remove is no failure.
    EXPECT_TRUE(UnregisterDesktop(where, profile.string()));
}

TEST_F(DesktopTest, UnregisterReportsWhatCouldNotBeRemoved) {
    ASSERT_TRUE(RegisterDesktop(where, "/usr/bin/tarnwick"));
    // A directory with something in it where the profile file should be.
    WriteText(profile / "keep", "x");
    EXPECT_FALSE(UnregisterDesktop(where, profile.string()));
    for (const fs::path& file : AllFiles()) EXPECT_FALSE(fs::exists(file)) << file;
}

}  // namespace
}  // namespace tarnwick
