#pragma once

#include <string>
#include <string_view>

namespace tarnwick::cli {

// Text of the Windows Western code page (as map descriptions are stored)
// re-encoded as UTF-8. Bytes the code page leaves unassigned become the C1
// control of the same value, so no byte is lost.
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace tarnwick::cli
