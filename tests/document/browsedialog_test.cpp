/*
 * Checks the static helpers of CBrowseDialog and how it turns one browse answer into a list.
 * InsertSorted must keep the list ascending by bytes, with A to Z folded to lower case and bytes
 * above 127 compared unsigned, and must put a new path after any equal keys already there.
 * JoinPath adds a separator only when the directory lacks one. CollectSelection reads the next
 * answer queued in a RecordingShell and fills the list only when a selection was given and fits
 * kBrowseNameCapacity, showing kMsgTooManyFiles when it does not fit.
 */
#include "document/browsedialog.h"

#include <gtest/gtest.h>

#include "recordingshell.h"

namespace tarnwick {
namespace {

using test::RecordingShell;
using Paths = std::vector<std::string>;

struct SortCase {
    const char* what;
    Paths inserted;  // in this order
    Paths expected;
};

class InsertSortedTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(InsertSortedTest, KeepsAscendingCaseInsensitiveStableOrder) {
    BrowseList list;
    // Paths go in one at a time, so the stable-order case holds only if each new path lands after
    // the equal keys already in the list.
    for (const auto& path : GetParam().inserted) CBrowseDialog::InsertSorted(list, path);
    EXPECT_EQ(list, GetParam().expected);
}

// The name generator builds Case0, Case1 and so on from the index, because the what strings hold
// spaces that test names may not contain.
INSTANTIATE_TEST_SUITE_P(
    Orders, InsertSortedTest,
    ::testing::Values(SortCase{"marking order plays no part",
                               {"/m/b.pud", "/m/A.pud", "/m/c.PUD"},
                               {"/m/A.pud", "/m/b.pud", "/m/c.PUD"}},
                      SortCase{"equal keys keep insertion order",
                               {"/m/a.PUD", "/m/x.pud", "/m/A.pud", "/m/a.pud"},
                               {"/m/a.PUD", "/m/A.pud", "/m/a.pud", "/m/x.pud"}},
                      // Upper case letters sort below '_' as bytes, lower case above it.
                      SortCase{"letters compare in lower case",
                               {"/m/Big.pud", "/m/_a.pud"},
                               {"/m/_a.pud", "/m/Big.pud"}},
                      // 'Z' is the last letter folded; '[' just after it is not.
                      SortCase{"Z folds like the other letters",
                               {"/m/Zed.pud", "/m/[a.pud", "/m/a.pud", "/m/y.pud"},
                               {"/m/[a.pud", "/m/a.pud", "/m/y.pud", "/m/Zed.pud"}},
                      SortCase{"bytes above 127 are unsigned",
                               {"/m/\xC3\xA9t\xC3\xA9.pud", "/m/z.pud"},
                               {"/m/z.pud", "/m/\xC3\xA9t\xC3\xA9.pud"}},
                      SortCase{"a prefix sorts first",
                               {"/m/ab.pud", "/m/a", "/m/AB"},
                               {"/m/a", "/m/AB", "/m/ab.pud"}}),
    [](const auto& testCase) { return "Case" + std::to_string(testCase.index); });

// A trailing slash or backslash is not doubled, and an empty directory returns the name as it is,
// even an absolute one.
TEST(JoinPathTest, AddsOneSeparatorOnly) {
    const struct {
        const char* directory;
        const char* name;
        const char* expected;
    } cases[] = {
        {"/maps", "a.pud", "/maps/a.pud"},  {"/maps/", "a.pud", "/maps/a.pud"},
        {"/", "a.pud", "/a.pud"},           {"C:\\", "a.pud", "C:\\a.pud"},
        {"", "/maps/a.pud", "/maps/a.pud"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBrowseDialog::JoinPath(c.directory, c.name), c.expected) << c.directory;
    }
}

// A selection whose directory, names and terminators take exactly `bytes`.
BrowseSelection SelectionOfSize(size_t bytes) {
    // For 300 bytes: used starts at 7, two 100-character names with their terminators bring it to
    // 209, and the last name gets 90 characters, whose terminator makes 300.
    BrowseSelection selection{"/maps", {}};
    size_t used = selection.directory.size() + 2;  // its terminator and the closing one
    while (bytes - used > 100) {
        // The digit from the running count keeps neighbouring names distinct.
        selection.names.push_back(std::string(99, 'n') + std::to_string(used % 10));
        used += 101;
    }
    selection.names.push_back(std::string(bytes - used - 1, 'z'));
    return selection;
}

TEST(CollectSelectionTest, JoinsAndSortsWhatFitsTheCapacity) {
    RecordingShell shell;
    // The directory already ends in a slash, so the joined paths must not double it; A.PUD sorts
    // before b.pud once case is folded.
    shell.browseAnswers.push_back(BrowseSelection{"/maps/", {"b.pud", "A.PUD"}});
    BrowseList list;
    CBrowseDialog(shell).CollectSelection(list);
    EXPECT_EQ(list, (Paths{"/maps/A.PUD", "/maps/b.pud"}));

    // A selection of exactly the capacity still fits: every name comes back and no message is
    // shown.
    shell.browseAnswers.push_back(SelectionOfSize(kBrowseNameCapacity));
    list.clear();
    CBrowseDialog(shell).CollectSelection(list);
    EXPECT_EQ(list.size(), SelectionOfSize(kBrowseNameCapacity).names.size());
    EXPECT_TRUE(shell.Messages().empty());
}

TEST(CollectSelectionTest, CancelAndOverflowLeaveTheListEmpty) {
    const struct {
        const char* what;
        std::optional<BrowseSelection> answer;
        std::vector<std::string> messages;
    } cases[] = {
        {"cancel", std::nullopt, {}},
        {"one byte too many", SelectionOfSize(kBrowseNameCapacity + 1), {kMsgTooManyFiles}},
        {"single long path",
         BrowseSelection{"", {std::string(kBrowseNameCapacity, 'p')}},
         {kMsgTooManyFiles}},
    };
    for (const auto& c : cases) {
        RecordingShell shell;
        shell.browseAnswers.push_back(c.answer);
        BrowseList list;
        // The result tells whether the dialog was answered, not whether files were taken: an
        // overflow returns true with the list left empty.
        EXPECT_EQ(CBrowseDialog(shell).CollectSelection(list), c.answer.has_value()) << c.what;
        EXPECT_TRUE(list.empty()) << c.what;
        EXPECT_EQ(shell.Messages(), c.messages) << c.what;
    }
}

}  // namespace
}  // namespace tarnwick
