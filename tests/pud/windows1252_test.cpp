#include "pud/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

TEST(Windows1252, DecodesTheWholeByteRange) {
    struct Case {
        std::string bytes;
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"Plain", u"Plain", "Plain"},
        {"\x80 \x99 \x9F", u"\u20AC \u2122 \u0178", "\xE2\x82\xAC \xE2\x84\xA2 \xC5\xB8"},
        {"Caf\xE9 \xA9", u"Caf\u00E9 \u00A9", "Caf\xC3\xA9 \xC2\xA9"},
        // Unassigned bytes stay as the control of the same value.
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"\xFF", u"\u00FF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf16(c.bytes), c.utf16) << c.bytes;
        EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.bytes;
    }
}

}  // namespace
}  // namespace tarnwick
