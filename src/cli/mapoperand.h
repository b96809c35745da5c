#pragma once

#include <string>
#include <vector>

#include "pud/pudmap.h"

namespace tarnwick::cli {

// The operand that stands for standard input (or output) in every command.
inline constexpr const char* kStdioOperand = "-";

// The name to show for `operand` in messages: "standard input" for "-", and
// any other name with its control characters made harmless (TerminalSafe).
std::string InputName(const std::string& operand);

// Reads the map `operand` names ("-": standard input) into `map`. On failure
// returns false with "NAME: reason" in `failure`, ready for stderr.
bool ReadMapOperand(const std::string& operand, PudMap& map, std::string& failure);

// The map files `operands` stand for: a file for itself, a folder for the maps
// (*.pud, *.pud.gz) in it, ordered by name, and with `recursive` those in
// every folder below it too. A folder that cannot be read is reported on
// stderr and sets `failed`; an operand that stands for no maps at all is only
// warned about there.
std::vector<std::string> ExpandMapOperands(const std::vector<std::string>& operands, bool recursive,
                                           bool& failed);

}  // namespace tarnwick::cli
