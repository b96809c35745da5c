#include "pud/windows1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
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

// The code point of one Windows-1252 byte as the C library's converter knows
// the code page; nothing for a byte the code page leaves unassigned.
std::optional<char32_t> SystemCodePoint(unsigned char byte) {
    const iconv_t converter = ::iconv_open("UTF-32LE", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inAt = in;
    char* outAt = reinterpret_cast<char*>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t done = ::iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
    ::iconv_close(converter);
    if (done == static_cast<size_t>(-1) || outLeft != 0) return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// Every entry of the range where the code page differs from Latin-1, against
// an independent table: unassigned bytes keep the C1 control of their value.
TEST(Windows1252, HighRangeMatchesTheSystemsCodePage) {
    const iconv_t probe = ::iconv_open("UTF-32LE", "CP1252");
    if (probe == reinterpret_cast<iconv_t>(-1)) FAIL() << "the C library has no CP1252 converter";
    ::iconv_close(probe);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte) {
        const std::optional<char32_t> expected = SystemCodePoint(static_cast<unsigned char>(byte));
        EXPECT_EQ(static_cast<char32_t>(Windows1252CodePoint(static_cast<unsigned char>(byte))),
                  expected.value_or(byte))
            << std::hex << byte;
    }
    EXPECT_EQ(Windows1252CodePoint(0x92), u'\u2019');
}

}  // namespace
}  // namespace tarnwick
