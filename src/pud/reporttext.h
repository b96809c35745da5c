#pragma once

#include <string>

#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace tarnwick {

// The map's report with every control character of the file name and the description
// (and every byte that is not UTF-8) shown as U+FFFD, for a terminal: a text
// from a file can then neither forge report lines nor steer the terminal.
PudReport TerminalReport(const PudMap& map);

// The bytes of a saved info file ("Save PUD Info"): every line of `report` as
// the map holds it, each followed by CR LF.
std::string InfoFileText(const PudReport& report);

// The name proposed for the info file of a map called `mapFileName`: the part
// before its last dot (a dot at the very start does not count), then ".txt".
std::string ProposedInfoFileName(const std::string& mapFileName);

}  // namespace tarnwick
