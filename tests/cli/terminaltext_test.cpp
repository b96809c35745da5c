/*
 * Feeds TerminalSafe a table of inputs and checks the exact bytes it returns: plain text and tabs
 * pass unchanged, while line breaks, other control characters and bytes that do not form valid
 * text are each replaced.
 */
#include "cli/terminaltext.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick::cli {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

TEST(TerminalSafe, ControlsAndBadBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"Plain text", "Plain text"},
        {"tab\tstays", "tab\tstays"},
        {"new\nline\r", "new" + kFffd + "line" + kFffd},
        {"\x1B]0;title\x07", kFffd + "]0;title" + kFffd},
        {std::string("nul\0", 4), "nul" + kFffd},
        {"del\x7F", "del" + kFffd},
        {"C1 \xC2\x9B"
         "2J \xC2\x85",
         "C1 " + kFffd + "2J " + kFffd},
        {"kept \xC2\xA0\xC3\xA9\xE2\x82\xAC", "kept \xC2\xA0\xC3\xA9\xE2\x82\xAC"},
        {"bad \xFF\xC3", "bad " + kFffd + kFffd},
    };
    // Streaming the input names the failing case, as the cases carry no label of their own.
    for (const Case& c : cases) EXPECT_EQ(TerminalSafe(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tarnwick::cli
