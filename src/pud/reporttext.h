#pragma once

#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace tarnwick {

// The map's report as UTF-8 text: the description decoded from the Windows
// code page it is stored in, the file name as the system gives it.
PudReport Utf8Report(const PudMap& map);

// The same with every control character of the file name and the description
// (and every byte that is not UTF-8) shown as U+FFFD, for a terminal: a text
// from a file can then neither forge report lines nor steer the terminal.
PudReport TerminalReport(const PudMap& map);

}  // namespace tarnwick
