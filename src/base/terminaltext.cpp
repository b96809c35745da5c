/*
 * Decodes the text one code point at a time and re-encodes it, swapping each control character for
 * U+FFFD.
 */
#include "base/terminaltext.h"

#include "base/utf8.h"

namespace tarnwick::base {

std::string TerminalSafe(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        AppendUtf8(IsControlCharacter(cp) ? kReplacementCharacter : cp, out);
    }
    return out;
}

}  // namespace tarnwick::base
