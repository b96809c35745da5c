#pragma once

#include <string>

namespace tarnwick::cli {

// `text` as a picture side: decimal digits only, kMinRequestedSide to
// kMaxRequestedSide. False, `side` unchanged, for anything else.
bool ParsePictureSide(const std::string& text, int& side);

}  // namespace tarnwick::cli
