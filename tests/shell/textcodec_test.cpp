/*
 * Checks that DecodeWindows1252 turns each byte string into the expected QString: plain ASCII,
 * high bytes, bytes kept as code points of the same value, and an embedded NUL.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"
#include "shell/windows1252.h"

namespace tarnwick {
namespace {

TEST(Windows1252, DecodesTheWholeByteRange) {
    struct Case {
        std::string bytes;
        QString text;
    };
    const Case cases[] = {
        {"Plain", QStringLiteral("Plain")},
        {"\x80 \x99 \x9F", QString::fromUtf16(u"\u20AC \u2122 \u0178")},
        {"Caf\xE9 \xA9", QString::fromUtf16(u"Caf\u00E9 \u00A9")},
        {"\x81\x8D\x8F\x90\x9D", QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        {std::string("a\0b", 3), QString::fromUtf16(u"a\u0000b", 3)},
    };
    // Streaming c.bytes names the failing case.
    for (const Case& c : cases) EXPECT_EQ(DecodeWindows1252(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace tarnwick
