#pragma once

#include <string>

#include "pud/pudmap.h"

namespace tarnwick::cli {

// One loaded map as a single line of JSON: the model's fields, its statistics
// and its report lines. `path` is the path as the user gave it.
std::string MapToJson(const PudMap& map, const std::string& path);

}  // namespace tarnwick::cli
