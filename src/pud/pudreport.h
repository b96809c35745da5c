#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pud/pudmap.h"

namespace tarnwick {

// The information report of one map: its lines in order, without line ends. A
// line of a single blank stands for an empty line. Texts taken from the file
// (file name, description) keep their bytes as they are.
using PudReport = std::vector<std::string>;

// Empties `report` and fills it with the report of a loaded map. Cannot fail.
void BuildReport(const PudMap& map, PudReport& report);
// The same as a new value; the caller owns the result.
PudReport BuildReport(const PudMap& map);

// `value` with its thousands grouped by commas: "999", "2,500", "1,005,007".
std::string FormatThousands(uint32_t value);

}  // namespace tarnwick
