#pragma once

#include <string>

namespace tarnwick::cli {

// Sides a command-line picture may have: small enough to stay in memory many
// times over, large enough for any use of a map picture.
inline constexpr int kMinPictureSide = 16;
inline constexpr int kMaxPictureSide = 8192;

// `text` as a picture side: decimal digits only, kMinPictureSide to
// kMaxPictureSide. False, `side` unchanged, for anything else.
bool ParsePictureSide(const std::string& text, int& side);

}  // namespace tarnwick::cli
