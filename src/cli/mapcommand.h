#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pud/pudmap.h"

namespace tarnwick::cli {

// Prints one loaded map, named `path` as the user gave it, to standard
// output: as JSON when `json`, else as text that starts with a blank line
// when `afterAnother` (a map was printed before it). Either prints the whole
// map and returns true, or prints nothing and returns false with "NAME:
// reason" in `failure`.
using MapPrinter = std::function<bool(const PudMap& map, const std::string& path, bool json,
                                      bool afterAnother, std::string& failure)>;

// Runs a command of the form `command [-r] [--json] FILE|DIR...` over the
// maps its operands stand for (ExpandMapOperands), answering --help and usage
// errors with `usage`. Maps that fail to load or to print are named on stderr
// and the others still print. Returns the exit status.
int RunMapCommand(std::string_view command, std::string_view usage,
                  const std::vector<std::string>& args, const MapPrinter& print);

// Writes `line` and a line end to standard output.
void WriteLine(std::string_view line);

}  // namespace tarnwick::cli
