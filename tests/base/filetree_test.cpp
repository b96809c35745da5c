#include "base/filetree.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace tarnwick::base
