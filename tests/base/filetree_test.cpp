#include "base/filetree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testfiles.h"

namespace tarnwick::base {
namespace {

namespace fs = std::filesystem;

bool EndsInPud(std::string_view name) {
    return name.size() > 4 && name.substr(name.size() - 4) == ".pud";
}

std::vector<std::string> Relatives(const std::vector<FoundFile>& found) {
    std::vector<std::string> names;
    for (const FoundFile& f : found) names.push_back(f.relative + (f.error ? " (error)" : ""));
    return names;
}

class FindFilesTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* dir : {"maps/B", "maps/a/deep", "maps/c d"})
            fs::create_directories(box_.Path() / dir);
        for (const char* file : {"maps/z.pud", "maps/B/x.pud", "maps/a/deep/y.pud",
                                 "maps/a/notes.txt", "maps/c d/\xC3\xA9.pud", "maps/A.pud"})
            test::WriteText(box_.File(file), "x");
        // A link from deep inside back to the top of the tree.
        fs::create_directory_symlink(box_.Path() / "maps", box_.Path() / "maps/a/deep/loop");
    }

    test::TempDir box_;
};

TEST_F(FindFilesTest, WalksInNameOrderAndEntersEachDirectoryOnce) {
    const auto found = FindFiles({box_.File("maps")}, true, EndsInPud);
    EXPECT_EQ(Relatives(found), (std::vector<std::string>{"A.pud", "a/deep/y.pud", "B/x.pud",
                                                          "c d/\xC3\xA9.pud", "z.pud"}));
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[1].path, box_.File("maps") + "/a/deep/y.pud");
}

TEST_F(FindFilesTest, WithoutRecursionListsOnlyTheFolderItself) {
    EXPECT_EQ(Relatives(FindFiles({box_.File("maps")}, false, EndsInPud)),
              (std::vector<std::string>{"A.pud", "z.pud"}));
}

TEST_F(FindFilesTest, AFileOperandStandsForItselfWhateverItsName) {
    const auto found =
        FindFiles({box_.File("maps/a/notes.txt"), box_.File("maps/B")}, true, EndsInPud);
    EXPECT_EQ(Relatives(found), (std::vector<std::string>{"notes.txt", "x.pud"}));
}

TEST_F(FindFilesTest, AnUnreadableFolderIsReportedAndTheWalkGoesOn) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    fs::permissions(box_.Path() / "maps/B", fs::perms::none);
    const auto found = FindFiles({box_.File("maps")}, true, EndsInPud);
    EXPECT_EQ(Relatives(found), (std::vector<std::string>{"A.pud", "a/deep/y.pud", "B (error)",
                                                          "c d/\xC3\xA9.pud", "z.pud"}));
}

// A link to a map that is gone is a map the user expects to see: it is listed
// with the reason it cannot be read. A dangling link of another name is not.
TEST_F(FindFilesTest, ADanglingLinkNamedLikeAMapIsReported) {
    fs::create_symlink(box_.Path() / "nowhere.pud", box_.Path() / "maps/gone.pud");
    fs::create_symlink(box_.Path() / "nowhere.txt", box_.Path() / "maps/gone.txt");
    const auto found = FindFiles({box_.File("maps")}, false, EndsInPud);
    EXPECT_EQ(Relatives(found), (std::vector<std::string>{"A.pud", "gone.pud (error)", "z.pud"}));
    ASSERT_EQ(found.size(), 3u);
    ASSERT_TRUE(found[1].error);
    EXPECT_EQ(found[1].error->Text(), box_.File("maps") + "/gone.pud: No such file or directory");
}

// A FIFO would block the reader for ever and a device never ends: both are
// listed with the reason instead of being handed out to be opened.
TEST_F(FindFilesTest, ListsFilesThatAreNotRegularWithTheReason) {
    ASSERT_EQ(::mkfifo(box_.File("maps/B/pipe.pud").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", box_.Path() / "maps/B/null.pud");
    const auto found = FindFiles({box_.File("maps/B")}, true, EndsInPud);
    ASSERT_EQ(Relatives(found),
              (std::vector<std::string>{"null.pud (error)", "pipe.pud (error)", "x.pud"}));
    EXPECT_EQ(found[0].error->Text(),
              found[0].path + ": not a regular file (a character device); not opened");
    EXPECT_EQ(found[1].error->Reason(), "not a regular file (a FIFO); not opened");
    EXPECT_EQ(found[1].error->Kind(), ErrorKind::NotRegular);
}

// A tree deeper than the longest path the system opens: what lies below is
// reported, not skipped in silence.
TEST_F(FindFilesTest, ReportsAPathTooLongToOpen) {
    const std::string component(200, 'd');
    const int top = ::open(box_.File("maps/c d").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(top, 0);
    int fd = top;
    const int depth = PATH_MAX / 200 + 2;
    for (int i = 0; i < depth; ++i) {
        ASSERT_EQ(::mkdirat(fd, component.c_str(), 0755), 0);
        const int below = ::openat(fd, component.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(below, 0);
        if (fd != top) ::close(fd);
        fd = below;
    }
    ASSERT_GE(::openat(fd, "deep.pud", O_WRONLY | O_CREAT, 0644), 0);
    const auto found = FindFiles({box_.File("maps")}, true, EndsInPud);
    size_t tooLong = 0;
    for (const FoundFile& file : found) {
        if (!file.error) continue;
        EXPECT_EQ(file.error->Reason(), "File name too long") << file.relative;
        EXPECT_EQ(file.relative.rfind("c d/" + component, 0), 0u) << file.relative;
        ++tooLong;
    }
    EXPECT_EQ(tooLong, 1u);
    // Emptied from the bottom here, since a path to the deep folder is too
    // long for the temporary folder's own tidy-up.
    ::unlinkat(fd, "deep.pud", 0);
    ::close(fd);
    for (int level = depth; level > 0; --level) {
        int at = ::dup(top);
        for (int i = 0; i + 1 < level; ++i) {
            const int below = ::openat(at, component.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(at);
            at = below;
        }
        ::unlinkat(at, component.c_str(), AT_REMOVEDIR);
        ::close(at);
    }
    ::close(top);
}

}  // namespace
}  // namespace tarnwick::base
