/*
 * Checks how a report file is named and written. ProposedInfoFileName swaps the part from the last
 * dot for ".txt"; WriteInfoFile must end each report line in CRLF without changing its bytes,
 * replace an existing file whole while keeping its permissions and following a symbolic link, and
 * on failure leave what was there untouched. Failures that need a restricted process, a read-only
 * directory or a file size limit, run through RunInChild in a forked child so the test process
 * keeps its own rights and limits.
 */
#include "document/infofile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "recordingshell.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

using test::TempDir;

// A dot in the first place does not count, so ".pud" keeps it and gains ".txt"; a trailing dot is
// cut, and a name without a usable dot, even an empty one, just gains the suffix.
TEST(ProposedInfoFileNameTest, CutsAtTheLastDotAfterTheFirstCharacter) {
    const struct {
        const char* map;
        const char* proposed;
    } cases[] = {
        {"DUEL.PUD", "DUEL.txt"},
        {"my.map.pud", "my.map.txt"},
        {"islands", "islands.txt"},
        {".pud", ".pud.txt"},
        {"a.", "a.txt"},
        {"", ".txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedInfoFileName(c.map), c.proposed) << c.map;
}

TEST(WriteInfoFileTest, EndsEveryLineInCrLfAndKeepsTheBytes) {
    TempDir dir;
    const std::string target = dir.WriteText("out.txt", "an older and longer report\r\n");
    const PudReport report{"Name:  DUEL.PUD", " ", "Caf\xE9 \x80 map", ""};
    ASSERT_TRUE(WriteInfoFile(target, report));
    // Bytes above 127 come out as given, blank and space-only lines still get their CRLF, and
    // nothing of the longer old content survives.
    EXPECT_EQ(test::ReadText(target), "Name:  DUEL.PUD\r\n \r\nCaf\xE9 \x80 map\r\n\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});

    // An empty report empties the file rather than leaving the previous report in it.
    ASSERT_TRUE(WriteInfoFile(target, PudReport{}));
    EXPECT_EQ(test::ReadText(target), "");
}

TEST(WriteInfoFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    TempDir dir;
    const std::string target = dir.WriteText("out.txt", "old");
    // A mode the replacement has to carry over; only the permission bits are compared afterwards.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteInfoFile(target, PudReport{"new"}));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(WriteInfoFileTest, WritesThroughALinkToItsFile) {
    TempDir dir;
    const std::string real = dir.WriteText("real.txt", "old");
    const std::string link = (dir.Path() / "link.txt").string();
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WriteInfoFile(link, PudReport{"new"}));
    EXPECT_EQ(test::ReadText(real), "new\r\n");
    // The link target holds the new text, and no third name appears beside the link and its file.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link.txt", "real.txt"}));
}

TEST(WriteInfoFileTest, FailsWithoutTouchingWhatIsThere) {
    TempDir dir;
    const std::string old = dir.WriteText("old.txt", "old content\r\n");
    std::filesystem::create_directory(dir.Path() / "taken.txt");
    const std::string plainFile = dir.WriteText("plain", "x");
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a directory of that name", (dir.Path() / "taken.txt").string()},
        {"a missing directory", (dir.Path() / "missing" / "out.txt").string()},
        {"a file as directory", plainFile + "/out.txt"},
        {"an empty name", ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(WriteInfoFile(c.path, PudReport{"line"})) << c.what;
    }
    // After all four refusals the existing files keep their bytes, no name is added, and nothing
    // was created inside the taken.txt directory.
    EXPECT_EQ(test::ReadText(old), "old content\r\n");
    EXPECT_EQ(test::ReadText(plainFile), "x");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"old.txt", "plain", "taken.txt"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "taken.txt"));
}

// Runs `body` in a child process after `restrict` has set it up; returns what
// `body` returned, or nullopt when the child could not run it.
std::optional<bool> RunInChild(const std::function<bool()>& restrict,
                               const std::function<bool()>& body) {
    // The child's exit code carries the answer: 2 when restrict fails, 1 or 0 for the result of
    // body. _exit ends the child without running the copied exit handlers or flushing the copied
    // stdio buffers of the parent.
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        if (!restrict()) ::_exit(2);
        ::_exit(body() ? 1 : 0);
    }
    int status = 0;
    // A child ended by a signal, or a failed wait, yields nullopt just like a failed setup.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
    if (WEXITSTATUS(status) == 2) return std::nullopt;
    return WEXITSTATUS(status) == 1;
}

TEST(WriteInfoFileTest, FailsInAReadOnlyDirectory) {
    TempDir dir;
    const std::string old = dir.WriteText("out.txt", "old");
    // Only the directory is read-only; the file itself stays writable by its owner, yet the write
    // is still expected to fail and leave "old" in place.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    ASSERT_EQ(::chmod(old.c_str(), 0644), 0);
    // The superuser writes anywhere: give up the rights first.
    const auto asOrdinaryUser = [] {
        // The group is dropped before the user, since after setuid the process may no longer
        // change its group; a process that is not the superuser needs no change.
        return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
    };
    const auto written =
        RunInChild(asOrdinaryUser, [&] { return WriteInfoFile(old, {"new"}).Ok(); });
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(*written);
    EXPECT_EQ(test::ReadText(old), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});
}

TEST(WriteInfoFileTest, AWriteErrorLeavesTheOldFile) {
    TempDir dir;
    const std::string old = dir.WriteText("out.txt", "old report\r\n");
    // Files of this process may not grow beyond a few bytes, as on a full disk.
    const auto smallFiles = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    // One hundred lines of 24 characters, about 2600 bytes with CRLF, go far past the 16-byte
    // limit, while the old 12-byte file stays under it.
    const PudReport report(100, "a line of the new report");
    const auto written = RunInChild(smallFiles, [&] { return WriteInfoFile(old, report).Ok(); });
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(*written);
    EXPECT_EQ(test::ReadText(old), "old report\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});
}

}  // namespace
}  // namespace tarnwick
