#include "cli/terminaltext.h"

#include "base/utf8.h"

namespace tarnwick::cli {

bool IsTerminalControl(char32_t cp) {
    return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp <= 0x9F);
}

std::string TerminalSafe(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = base::NextCodePoint(utf8, pos);
        base::AppendUtf8(IsTerminalControl(cp) ? base::kReplacementCharacter : cp, out);
    }
    return out;
}

}  // namespace tarnwick::cli
