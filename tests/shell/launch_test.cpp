// The program itself started with the print and unregister forms, in a home
// directory of its own.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "printtestsupport.h"
#include "shell/desktopintegration.h"
#include "shell/printcommands.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Two minutes per run; when it runs out, Run kills the child and records a failure so a stuck
// start cannot hang the suite.
constexpr int kTimeoutMs = 120000;

// What one run left behind; exitCode stays -1 when the process timed out or did not exit normally.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class LaunchTest : public testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    // Starts the built program with args in an environment whose home, data, config and runtime
    // directories all lie inside dir; pdf, when not empty, sets kPrintToPdfVariable, and
    // systemData replaces the system data directories.
    Outcome Run(const QStringList& args, const QString& pdf = {}, const QString& systemData = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Path("home"));
        env.insert("XDG_DATA_HOME", Path("data"));
        // Whether Tarnwick is installed on this machine must not matter.
        env.insert("XDG_DATA_DIRS", systemData.isEmpty() ? Path("system") : systemData);
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_RUNTIME_DIR", Path("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Removed first, so a value set in the runner's own environment cannot redirect the
        // output; only a non-empty pdf sets it.
        env.remove(kPrintToPdfVariable);
        if (!pdf.isEmpty()) env.insert(kPrintToPdfVariable, pdf);
        // Qt complains on standard error about a runtime directory that is missing or open to
        // others, which would spoil the checks that standard error stays empty.
        fs::create_directories(dir.Path() / "runtime");
        fs::permissions(dir.Path() / "runtime", fs::perms::owner_all);

        QProcess process;
        process.setProcessEnvironment(env);
        process.start(TARNWICK_BINARY_DIR "/src/shell/tarnwick", args);
        Outcome outcome;
        // A print form that showed the window would never end by itself.
        if (!process.waitForFinished(kTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return outcome;
        }
        // A crash also counts as -1, so it can never pass a check for exit code 0, 1 or 2.
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
        return outcome;
    }
    // Absolute path of name inside the temporary directory, e.g. Path("home") is dir/home.
    QString Path(const char* name) const {
        return QString::fromStdString((dir.Path() / name).string());
    }

    TempDir dir;
    // Members are built in declaration order, so dir exists before the map file is written into
    // it.
    QString map = QString::fromStdString(dir.Write("print.pud", test::LargeMap()));
};

TEST_F(LaunchTest, PrintFormsPrintIntoPdfWithoutAWindow) {
    if (!test::HavePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
    struct Case {
        QStringList args;
        QString variable;  // TARNWICK_PRINT_TO_PDF
        QString pdf;
    };
    // The first case prints through the variable; the second names the PDF file itself as the
    // printer, with an upper-case extension and no variable set.
    const Case cases[] = {
        {{"-p", map}, Path("env.pdf"), Path("env.pdf")},
        {{"/pt", map, Path("Named.PDF"), "driver", "port"}, {}, Path("Named.PDF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdf.toStdString());
        const Outcome outcome = Run(c.args, c.variable);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        // The same four report lines must appear in the PDF whichever way it was named.
        const QString text = test::PdfText(c.pdf.toStdString());
        for (const char* line : {"File Name: print.pud", "Dimensions: 128 x 128",
                                 "Total Gold: 35,000 (2 mines)", "Other Mines: 10,000"}) {
            EXPECT_TRUE(text.contains(line)) << line << "\n" << text;
        }
    }
    // A start that shows no window writes nothing into the user's data.
    EXPECT_FALSE(fs::exists(dir.Path() / "data"));
}

TEST_F(LaunchTest, MissingPrinterIsReportedAndFails) {
    // A printer name that matches no installed printer fails with exit code 1.
    const Outcome named = Run({"-pt", map, "NoSuchPrinter", "driver", "port"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.err.contains("there is no printer named \"NoSuchPrinter\"")) << named.err;

    // A file in a directory that does not exist fails only when writing, also with exit code 1.
    const Outcome unwritable = Run({"-pt", map, Path("no-such-dir/out.pdf"), "", ""});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("could not print on")) << unwritable.err;

    if (!QPrinterInfo::availablePrinters().isEmpty()) return;  // "-p" would really print
    // With no printer installed the message must also name the variable that sends printing into a
    // PDF.
    const Outcome none = Run({"-p", map});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("no printer is installed")) << none.err;
    EXPECT_TRUE(none.err.contains(kPrintToPdfVariable)) << none.err;
}

// Asking for help or the version, or mistyping a switch, opens no window; a
// map that cannot be printed is said on standard error, not in a box nobody sees.
TEST_F(LaunchTest, HelpVersionMistakesAndMissingFilesAnswerOnTheTerminal) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* out;  // what standard output starts with
        const char* err;  // what standard error contains
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: tarnwick", ""},
        {{"-h", map}, 0, "Usage: tarnwick", ""},
        {{"--version"}, 0, "tarnwick ", ""},
        {{"--frobnicate"}, 2, "", "unknown option \"--frobnicate\""},
        {{map, "-x"}, 2, "", "Usage: tarnwick"},
        {{"-p", Path("missing.pud")}, 1, "", "Could not open file"},
        {{"-pt", Path("missing.pud"), Path("out.pdf"), "", ""}, 1, "", "missing.pud"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Every case is given a PDF target; the checks after the loop prove that no case printed.
        const Outcome outcome = Run(c.args, Path("never.pdf"));
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
        // An empty expectation means the stream must be wholly empty, not merely lack some text.
        if (c.out[0] == '\0') {
            EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
        } else {
            EXPECT_TRUE(outcome.out.startsWith(c.out)) << outcome.out.toStdString();
        }
        if (c.err[0] == '\0') {
            EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
        } else {
            EXPECT_TRUE(outcome.err.contains(c.err)) << outcome.err.toStdString();
        }
    }
    EXPECT_FALSE(fs::exists(Path("never.pdf").toStdString()));
    // out.pdf would appear only if the -pt case with a missing map printed anyway.
    EXPECT_FALSE(fs::exists(Path("out.pdf").toStdString()));
}

// Qt's own switches are Qt's: taken, not refused as unknown.
TEST_F(LaunchTest, QtSwitchesAreAccepted) {
    // The -platform switch repeats the offscreen value Run already sets, so taking it changes
    // nothing but the option parsing under test.
    const Outcome outcome =
        Run({"-style", "fusion", "-reverse", "-platform", "offscreen", "-p", map}, Path("qt.pdf"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_FALSE(outcome.err.contains("unknown option")) << outcome.err.toStdString();
    EXPECT_TRUE(fs::exists(Path("qt.pdf").toStdString()));
}

TEST_F(LaunchTest, UnregisterRemovesTheRegistrationAndSaysSo) {
    // The same directory Run passes as XDG_DATA_HOME, so the child finds what this process
    // registered.
    const DesktopLocations where(dir.Path() / "data");
    // The settings file under XDG_CONFIG_HOME; unregistering must delete it as well.
    const fs::path profile = dir.Path() / "config/tarnwick/tarnwick.ini";
    ASSERT_TRUE(RegisterDesktop(where, TARNWICK_BINARY_DIR "/src/shell/tarnwick"));
    fs::create_directories(profile.parent_path());
    std::ofstream(profile) << "[Settings]\nPreviewPages=2\n";
    ASSERT_TRUE(fs::exists(where.DesktopEntry()));

    const Outcome done = Run({"-Unregister"});
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(done.out, QString(kMsgUnregistered) + "\n");
    EXPECT_FALSE(fs::exists(where.DesktopEntry()));
    EXPECT_FALSE(fs::exists(where.MimePackage()));
    EXPECT_FALSE(fs::exists(profile));

    // A directory standing where the settings file was, holding an entry, cannot be removed as a
    // file, so the slash form fails with exit code 1.
    fs::create_directories(profile / "in-the-way");
    const Outcome failed = Run({"/Unregister"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(kMsgNotUnregistered)) << failed.err;
}

TEST_F(LaunchTest, UnregisterLeavesAnInstalledEntryAndSaysSo) {
    const fs::path system = dir.Path() / "usr-share";
    const fs::path installed = system / "applications" / "io.github.tarnwick.Tarnwick.desktop";
    fs::create_directories(installed.parent_path());
    std::ofstream(installed) << "[Desktop Entry]\n";
    // Passed as XDG_DATA_DIRS, so the entry counts as installed for the system: the run still
    // succeeds but keeps it and prints a second line saying so.
    const Outcome done = Run({"-Unregister"}, {}, QString::fromStdString(system.string()));
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(done.out, QString(kMsgUnregistered) + "\n" + kMsgInstalledEntryKept + "\n");
    EXPECT_TRUE(fs::exists(installed));
}

}  // namespace
}  // namespace tarnwick
