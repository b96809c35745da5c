/*
 * Rewrites UTF-8 text one code point at a time, putting the replacement character in place of each
 * control character before it reaches a terminal.
 */
#include "cli/terminaltext.h"

#include "base/utf8.h"

namespace tarnwick::cli {

std::string TerminalSafe(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = base::NextCodePoint(utf8, pos);
        base::AppendUtf8(base::IsControlCharacter(cp) ? base::kReplacementCharacter : cp, out);
    }
    return out;
}

}  // namespace tarnwick::cli
