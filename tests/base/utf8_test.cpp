/*
 * Runs each byte string through NextCodePoint, then AppendUtf8, then compares ValidUtf8 with that
 * re-encoding, so all three must agree on what counts as bad. A maximal bad part is one U+FFFD: a
 * well-begun sequence cut short, such as E2 82 before 'z', gives one, while a sequence broken at
 * its second byte, as in the overlong and surrogate cases, gives one for its lead and one for each
 * byte after.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarnwick::base {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // NextCodePoint advances pos itself; the loop ends only because each call consumes at least
    // one byte.
    for (size_t pos = 0; pos < text.size();) out.push_back(NextCodePoint(text, pos));
    return out;
}

TEST(Utf8, DecodesValidTextAndReplacesEachMaximalBadPart) {
    constexpr char32_t kBad = kReplacementCharacter;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> decoded;
        bool valid = false;
    };
    const Case cases[] = {
        {"ascii", "Az~", {'A', 'z', '~'}, true},
        {"nul", std::string("a\0b", 3), {'a', 0, 'b'}, true},
        {"two bytes", "\xC3\xA9\xC2\x80", {0xE9, 0x80}, true},
        {"three bytes", "\xE2\x82\xAC\xEF\xBF\xBD", {0x20AC, 0xFFFD}, true},
        {"four bytes", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {0x1F600, 0x10FFFF}, true},
        {"lone continuation", "a\x80z", {'a', kBad, 'z'}},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", {kBad, kBad, kBad, kBad, kBad}},
        {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        {"cut short, then ascii", "\xE2\x82z", {kBad, 'z'}},
        {"cut short at the end", "z\xF0\x9F\x98", {'z', kBad}},
        {"latin-1 byte", "Caf\xE9!", {'C', 'a', 'f', kBad, '!'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decode(c.bytes), c.decoded) << c.name;
        // Valid text encodes back to the same bytes; bad parts come back as
        // the three bytes of U+FFFD each.
        std::string again;
        for (char32_t cp : c.decoded) AppendUtf8(cp, again);
        if (c.valid) {
            EXPECT_EQ(again, c.bytes) << c.name;
        } else {
            EXPECT_NE(again.find("\xEF\xBF\xBD"), std::string::npos) << c.name;
        }
        // Checked for invalid input too, where the branch above only tested that U+FFFD is
        // present, so this pins where each replacement lands.
        EXPECT_EQ(ValidUtf8(c.bytes), again) << c.name;
    }
}

}  // namespace
}  // namespace tarnwick::base
