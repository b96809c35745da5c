#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace tarnwick::catalog {

// The whole of a small file the catalogue wrote earlier; nullopt when it
// cannot be read.
std::optional<std::string> ReadSmallFile(const std::string& path);

// Saves `content` as `path` atomically unless the file already holds exactly
// that, so a rerun over an unchanged tree leaves every file (and its time
// stamp) alone. `written` tells whether the file was replaced.
base::Status SaveIfChanged(const std::string& path, std::string_view content, bool* written);

}  // namespace tarnwick::catalog
