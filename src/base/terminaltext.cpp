#include "base/terminaltext.h"

#include "base/utf8.h"

namespace tarnwick::base {

bool IsTerminalControl(char32_t cp) {
    return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp <= 0x9F);
}

std::string TerminalSafe(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        AppendUtf8(IsTerminalControl(cp) ? kReplacementCharacter : cp, out);
    }
    return out;
}

}  // namespace tarnwick::base
