#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Map descriptions and other text in a map file are single-byte Windows-1252.
// The code point of one such byte. Bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) come out as the C1 control of the same value,
// as Windows itself maps them, so no byte is lost.
char16_t Windows1252CodePoint(unsigned char byte);

// The whole text re-encoded; every byte gives exactly one character.
std::string Windows1252ToUtf8(std::string_view bytes);
std::u16string Windows1252ToUtf16(std::string_view bytes);

}  // namespace tarnwick
