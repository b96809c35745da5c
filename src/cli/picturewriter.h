#pragma once

#include <string>

#include "gfx/surface.h"

namespace tarnwick::cli {

// Writes all of `picture` to `outPath` (see WritePictureFile for how the format
// is chosen) and prints "OUT: reason" on stderr when that fails; returns the
// exit status.
int WritePicture(const gfx::Surface& picture, const std::string& outPath);

}  // namespace tarnwick::cli
