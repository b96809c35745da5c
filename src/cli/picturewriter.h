#pragma once

#include <string>

#include "gfx/surface.h"

namespace tarnwick::cli {

// Writes all of `picture` to `outPath` as Save GIF does: the format is the
// existing file's, or the one the name's last three letters pick (the file then
// created with them in upper case). Prints "Error Making Picture", "Error
// Creating Picture" or a write error on stderr; returns the exit status.
int WritePicture(const gfx::Surface& picture, const std::string& outPath);

}  // namespace tarnwick::cli
