#include "cli/mapoperand.h"

#include "base/terminaltext.h"

namespace tarnwick::cli {

std::string InputName(const std::string& operand) {
    return operand == kStdioOperand ? "standard input" : base::TerminalSafe(operand);
}

bool ReadMapOperand(const std::string& operand, PudMap& map, std::string& failure) {
    // /dev/stdin rather than a copy of the bytes, so the map reader's own
    // handling of pipes (and its size bound) applies to standard input too.
    const std::string path = operand == kStdioOperand ? "/dev/stdin" : operand;
    const base::Status loaded = map.Load(path);
    if (loaded) return true;
    failure = InputName(operand) + ": " + loaded.Err().Reason();
    return false;
}

}  // namespace tarnwick::cli
