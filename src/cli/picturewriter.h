#pragma once

#include <string>

#include "gfx/surface.h"
#include "imaging/picture.h"

namespace tarnwick::cli {

// Writes all of `picture` to `outPath` (see WritePictureFile for how the format
// is chosen; `format`, unless kNone, wins over the name) and prints
// "OUT: reason" on stderr when that fails; returns the exit status. An
// `outPath` of "-" is standard output, which needs a `format`.
int WritePicture(const gfx::Surface& picture, const std::string& outPath,
                 PictureFileType format = PictureFileType::kNone);

}  // namespace tarnwick::cli
