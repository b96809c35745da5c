#pragma once

#include <optional>
#include <string>

namespace tarnwick::cli {

// File managers may name files by URI ("file:///home/a/My%20Map.pud") where a
// path is expected. Gives the local path of a "file:" URI (host empty or
// "localhost", percent escapes decoded), any other argument unchanged, and
// nothing for a "file:" URI that names no local file or is malformed.
std::optional<std::string> LocalPathOf(const std::string& argument);

}  // namespace tarnwick::cli
