#pragma once

#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace tarnwick::cli {

// The map's report with every control character of the file name and the description
// (and every byte that is not UTF-8) shown as U+FFFD, for a terminal: a text
// from a file can then neither forge report lines nor steer the terminal.
PudReport TerminalReport(const PudMap& map);

}  // namespace tarnwick::cli
