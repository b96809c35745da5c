#pragma once

#include <cstdio>
#include <string>

#include "pud/pudmap.h"

namespace tarnwick::cli {

// Writes one loaded map to `out` as a single JSON object (no line end): the
// model's fields, its statistics and its report lines. `path` is the path as
// the user gave it. Written as it goes: memory stays that of the map itself.
void WriteMapJson(const PudMap& map, const std::string& path, std::FILE* out);

}  // namespace tarnwick::cli
