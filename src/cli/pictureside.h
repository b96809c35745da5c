#pragma once

#include <string>

namespace tarnwick::cli {

// Sides a command-line picture may have. The largest picture is 256 MiB, held
// once while it is written.
inline constexpr int kMinPictureSide = 16;
inline constexpr int kMaxPictureSide = 16384;

// `text` as a picture side: decimal digits only, kMinPictureSide to
// kMaxPictureSide. False, `side` unchanged, for anything else.
bool ParsePictureSide(const std::string& text, int& side);

}  // namespace tarnwick::cli
