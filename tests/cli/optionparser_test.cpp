/*
 * Checks ParseArgs against a small option table and ParseBoundedNumber against ranges. The first
 * table shows how options and operands are split: options may come before or after operands, and a
 * value may follow after '=', in the next word or glued to a short letter. "--" ends the options.
 * The second table shows that every malformed word fails with a message quoting that word. The
 * last table shows that a number is accepted only as plain decimal digits within the bounds, with
 * overflow refused.
 */
#include "cli/optionparser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tarnwick::cli {
namespace {

// The enum values are the ids that come back in ParsedOption::id. Each kOptions row gives an id, a
// short letter, a long name, and whether a value is needed. The output and size rows are the ones
// whose missing value is refused below. kJson has no letter, so "-json" is unknown.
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
    // An option without a value still yields "id=", so a flag appears once for each use, as the
    // repeated --json row expects.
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
    // The expected prefixes are built from the enum, so the rows stay correct if the ids are
    // renumbered.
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
        // Every row in this table is valid, so any error text at all is a failure.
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
        // Each row must be refused, with the exact message naming the offending word as the user
        // typed it.
        EXPECT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.error, c.error);
    }
}

// Option values are whole decimal numbers within bounds; a value too long for
// an int is refused rather than wrapped into range (4294967312 is 2^32 + 16).
TEST(OptionParser, BoundedNumbersRefuseWhatDoesNotFit) {
    struct Case {
        std::string text;
        int min;
        int max;
        bool ok;
        int value;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // 4294967312 wraps to 16 in 32 bits, so the first such row, bounded 16 to 16384, would pass if
    // the parser wrapped. 2147483648 is one past kMax.
    const Case cases[] = {
        {"16", 16, 1024, true, 16},
        {"0016", 16, 1024, true, 16},
        {"999999999", 0, kMax, true, 999999999},
        {"4294967312", 16, 16384, false, 0},
        {"4294967312", 0, kMax, false, 0},
        {"2147483648", 0, kMax, false, 0},
        {"15", 16, 1024, false, 0},
        {"1025", 16, 1024, false, 0},
        {"-16", -100, 100, false, 0},
        {"+16", 16, 1024, false, 0},
        {" 16", 16, 1024, false, 0},
        {"16 ", 16, 1024, false, 0},
        {"0x10", 0, 1024, false, 0},
        {"", 0, 1024, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // value starts at 0 and every refused row expects 0 afterwards, so a refused text must
        // leave the out-parameter untouched.
        int value = 0;
        EXPECT_EQ(ParseBoundedNumber(c.text, c.min, c.max, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
}  // namespace tarnwick::cli
