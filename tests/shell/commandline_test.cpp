/*
 * Checks how the shell's command-line parser turns a list of arguments into one action, a list of
 * files and a printer name. A table of cases feeds a parameterised test, each case named for its
 * test label. A second test builds a real folder to show that a directory argument expands to the
 * .pud files inside it. The cases show that switches match case exactly, that an unknown word
 * starting with "/" is a path while one starting with "-" is a usage error, that help wins over an
 * unknown switch, and that "--" makes every later word a file.
 */
#include "shell/commandline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using Action = CommandLine::Action;

// name becomes the suffix of the test's label, so each must be unique and hold only letters,
// digits and underscores.
struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    Action action;
    std::vector<std::string> files;
    std::string printer;
};

class CommandLineForms : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineForms, AreRecognised) {
    const ParseCase& c = GetParam();
    const CommandLine parsed = ParseCommandLine(c.args);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.files, c.files);
    EXPECT_EQ(parsed.printer, c.printer);
}

// In print_to only the first word after the file becomes the printer, and the two words after it
// appear nowhere in the result. Two or more files, or an unknown "/" word beside a file, give
// browsing rather than opening.
INSTANTIATE_TEST_SUITE_P(
    Shell, CommandLineForms,
    testing::Values(
        ParseCase{"none", {}, Action::NewDocument, {}, ""},
        ParseCase{"one_file", {"map.pud"}, Action::OpenFile, {"map.pud"}, ""},
        // A path starting with "/" is a file, not a switch.
        ParseCase{"absolute_path", {"/maps/p"}, Action::OpenFile, {"/maps/p"}, ""},
        ParseCase{
            "switch_case_is_exact", {"/P", "a.pud"}, Action::BrowseFiles, {"/P", "a.pud"}, ""},
        ParseCase{"lone_dash", {"-"}, Action::OpenFile, {"-"}, ""},
        ParseCase{"print_slash", {"/p", "a.pud"}, Action::Print, {"a.pud"}, ""},
        ParseCase{"print_dash", {"a.pud", "-p"}, Action::Print, {"a.pud"}, ""},
        ParseCase{"print_to",
                  {"-pt", "a.pud", "laser", "drv", "lpt1"},
                  Action::PrintTo,
                  {"a.pud"},
                  "laser"},
        ParseCase{"dde", {"/dde"}, Action::Dde, {}, ""},
        ParseCase{"unregister", {"-Unregister"}, Action::Unregister, {}, ""},
        // "-" and a name that is no switch is a mistake, "/" and one a path.
        ParseCase{"unregister_wrong_case", {"-unregister"}, Action::UsageError, {}, ""},
        ParseCase{"unknown_switch", {"a.pud", "--frobnicate"}, Action::UsageError, {}, ""},
        ParseCase{"help", {"--help"}, Action::ShowUsage, {}, ""},
        ParseCase{"help_short", {"a.pud", "-h"}, Action::ShowUsage, {}, ""},
        ParseCase{"help_wins_over_unknown", {"-x", "--help"}, Action::ShowUsage, {}, ""},
        ParseCase{"version", {"--version", "a.pud"}, Action::ShowVersion, {}, ""},
        ParseCase{"after_double_dash_all_files",
                  {"--", "--help", "-p"},
                  Action::BrowseFiles,
                  {"--help", "-p"},
                  ""},
        ParseCase{"two_files", {"b.pud", "a.pud"}, Action::BrowseFiles, {"b.pud", "a.pud"}, ""}),
    [](const testing::TestParamInfo<ParseCase>& testCase) {
        // Each case reports as Shell/CommandLineForms.AreRecognised/<name>, for example
        // .../print_to.
        return std::string(testCase.param.name);
    });

TEST(CommandLine, DirectoryStandsForItsPudFilesInAnyCase) {
    test::TempDir dir;
    const std::string a = dir.Write("a.pud", {});
    const std::string b = dir.Write("B.PUD", {});
    dir.Write("notes.txt", {});
    std::filesystem::create_directory(dir.Path() / "sub.pud");

    const CommandLine parsed = ParseCommandLine({dir.Path().string()});
    EXPECT_EQ(parsed.action, Action::BrowseFiles);
    std::vector<std::string> files = parsed.files;
    // Directory order is unspecified, so the files are sorted first. B.PUD's path sorts before
    // a.pud's because both share the folder prefix and "B" comes before "a" in byte order.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{b, a}));

    // An empty directory still means browsing (of nothing).
    test::TempDir empty;
    const CommandLine none = ParseCommandLine({empty.Path().string()});
    EXPECT_EQ(none.action, Action::BrowseFiles);
    EXPECT_TRUE(none.files.empty());
}

}  // namespace
}  // namespace tarnwick
