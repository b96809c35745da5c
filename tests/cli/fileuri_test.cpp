/*
 * Checks LocalPathOf against a table of arguments. A plain path, even one holding '%', comes back
 * unchanged. A file URI whose host is empty or localhost, in any letter case, is percent-decoded
 * into a local path. Any other URI yields no path: another host, a relative form, a bad or NUL
 * escape, or a query or fragment.
 */
#include "cli/fileuri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick::cli {
namespace {

TEST(LocalPathOf, DecodesLocalFileUrisAndPassesPathsThrough) {
    struct Case {
        std::string argument;
        // nullopt means the argument must be refused rather than taken as a path.
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"/home/a/map.pud", "/home/a/map.pud"},
        {"relative/file%20name.pud", "relative/file%20name.pud"},  // a path is taken as it is
        {"-", "-"},
        {"file:///home/a/My%20Map%20%231.pud", "/home/a/My Map #1.pud"},
        {"FILE:///x.pud", "/x.pud"},
        {"file://localhost/tmp/out.png", "/tmp/out.png"},
        {"file://LocalHost/tmp/out.png", "/tmp/out.png"},
        {"file:/tmp/short%2Fform", "/tmp/short/form"},
        {"file:///caf%C3%A9%e2%82%AC", "/caf\xC3\xA9\xE2\x82\xAC"},  // UTF-8 bytes, either case
        {"file://server/share/x.pud", std::nullopt},                 // not this machine
        {"file://localhostx/x.pud", std::nullopt},
        {"file://", std::nullopt},
        {"file:relative.pud", std::nullopt},
        {"file:///x%2", std::nullopt},    // cut-off escape
        {"file:///x%zz", std::nullopt},   // not hexadecimal
        {"file:///x%00y", std::nullopt},  // would end the path early
        {std::string("file:///x\0y", 12), std::nullopt},
        {"file:///x.pud?query", std::nullopt},
        {"file:///x.pud#part", std::nullopt},
    };
    for (const Case& c : cases) {
        // Naming the argument in the trace lets a failure be traced back to its row in the table.
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(LocalPathOf(c.argument), c.path);
    }
}

}  // namespace
}  // namespace tarnwick::cli
