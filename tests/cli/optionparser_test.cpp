#include "cli/optionparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::cli {
namespace {

enum { kHelp, kJson, kOutput, kSize };
constexpr AcceptedOption kOptions[] = {
    {kHelp, "h", "help", false},
    {kJson, "", "json", false},
    {kOutput, "o", "output", true},
    {kSize, "s", "size", true},
};

// The options as "id=value" words, so a table row reads like the command line.
std::vector<std::string> Options(const ParsedArgs& parsed) {
    std::vector<std::string> words;
    for (const ParsedOption& o : parsed.options)
        words.push_back(std::to_string(o.id) + "=" + o.value);
    return words;
}

TEST(OptionParser, SplitsOptionsAndOperandsTheGnuWay) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> options;
        std::vector<std::string> operands;
    };
    const std::string o = std::to_string(kOutput) + "=";
    const std::string s = std::to_string(kSize) + "=";
    const std::string json = std::to_string(kJson) + "=";
    const Case cases[] = {
        {{"a.pud", "-o", "x.gif"}, {o + "x.gif"}, {"a.pud"}},
        {{"--output=x.gif", "a.pud"}, {o + "x.gif"}, {"a.pud"}},
        {{"--output", "x.gif", "a.pud"}, {o + "x.gif"}, {"a.pud"}},
        {{"-ox.gif", "a.pud"}, {o + "x.gif"}, {"a.pud"}},
        {{"--size=", "a"}, {s}, {"a"}},          // an empty value is still a value
        {{"--output=a=b"}, {o + "a=b"}, {}},     // only the first '=' splits
        {{"-o", "-", "-"}, {o + "-"}, {"-"}},    // "-" is a value and an operand
        {{"-o", "--json"}, {o + "--json"}, {}},  // a value may look like an option
        {{"-s", "256", "--json", "m"}, {s + "256", json}, {"m"}},
        {{"--", "--json", "-o", "-"}, {}, {"--json", "-o", "-"}},
        {{"a", "--", "--"}, {}, {"a", "--"}},
        {{"--json", "--json"}, {json, json}, {}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ParsedArgs parsed = ParseArgs(c.args, kOptions);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(Options(parsed), c.options);
        EXPECT_EQ(parsed.operands, c.operands);
    }
}

TEST(OptionParser, NamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--frob=1"}, "unknown option '--frob'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-json"}, "unknown option '-json'"},  // single-dash words are letters, not names
        {{"--js"}, "unknown option '--js'"},    // no abbreviations
        {{"a", "-o"}, "option '-o' needs a value"},
        {{"--size"}, "option '--size' needs a value"},
        {{"--json=yes"}, "option '--json' takes no value"},
        {{"--help=1"}, "option '--help' takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ParsedArgs parsed = ParseArgs(c.args, kOptions);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace tarnwick::cli
