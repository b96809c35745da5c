/*
 * Re-encodes Windows-1252 text as UTF-8 one byte at a time. Bytes 0x80 to 0x9F are looked up in a
 * 32-entry table, and every other byte is its own code point. AppendUtf8 then writes each code
 * point as one to three bytes, so the output is never shorter than the input.
 */
#include "cli/cp1252.h"

#include <array>
#include <cstdint>

namespace tarnwick::cli {

namespace {

// 0x80 to 0x9F are the only bytes whose code point differs from their value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes for 0x80 to 0x7FF: byte 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // No code point reaches 0x10000, because bytes give at most 0xFF and the table holds
        // 16-bit values, so three bytes always suffice.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        const char32_t cp = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        AppendUtf8(cp, out);
    }
    return out;
}

}  // namespace tarnwick::cli
