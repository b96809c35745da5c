#pragma once

#include <QString>
#include <string_view>

namespace tarnwick {

// Text from map files is single-byte Windows-1252; this turns it into a QString.
// Bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) come out
// as the control characters of the same value, as Windows itself maps them.
QString DecodeWindows1252(std::string_view bytes);

}  // namespace tarnwick
