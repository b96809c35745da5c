#pragma once

#include <string>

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

}  // namespace tarnwick::cli
