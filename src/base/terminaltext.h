#pragma once

#include <string>
#include <string_view>

namespace tarnwick::base {

// `utf8` as valid UTF-8 that is safe to print: every control character and
// every byte sequence that is not UTF-8 becomes U+FFFD, so text from a file can
// neither start a new line of output nor send escape sequences to a terminal.
std::string TerminalSafe(std::string_view utf8);

}  // namespace tarnwick::base
