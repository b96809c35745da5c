#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the UTF-8 bytes of `codePoint` (at most U+10FFFF) to `out`.
void AppendUtf8(char32_t codePoint, std::string& out);

// The code point that starts at `pos` in `text`, moving `pos` past it. A byte
// sequence that is not UTF-8 gives one U+FFFD for each maximal invalid part
// (the usual way to replace bad input), so any bytes decode to some text.
// Only while pos < text.size().
char32_t NextCodePoint(std::string_view text, size_t& pos);

// True for the characters a terminal may act on instead of showing, and that
// JSON and messages escape: C0 controls other than tab, DEL and the C1 controls.
inline bool IsControlCharacter(char32_t cp) {
    return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp <= 0x9F);
}

// `text` as valid UTF-8: every part that is not UTF-8 (a file name in another
// encoding) becomes U+FFFD as NextCodePoint decodes it; valid text is kept.
std::string ValidUtf8(std::string_view text);

}  // namespace tarnwick::base
