/*
 * Turns command operands into lists of map files and into loaded maps, reading "-" as standard
 * input and making every name shown in a message harmless for a terminal.
 */
#include "cli/mapoperand.h"

#include <cstdio>

#include "base/filetree.h"
#include "base/terminaltext.h"
#include "pud/mapfilename.h"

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

std::vector<std::string> ExpandMapOperands(const std::vector<std::string>& operands, bool recursive,
                                           bool& failed) {
    std::vector<std::string> files;
    // One flag per operand, set whenever FindFiles yields anything for it, even an error, so an
    // unreadable folder gets its error and not the extra "no maps" warning.
    std::vector<bool> operandHasMaps(operands.size(), false);
    for (const base::FoundFile& found : base::FindFiles(operands, recursive, IsMapFileName)) {
        operandHasMaps[found.operand] = true;
        if (found.error) {
            std::fprintf(stderr, "%s\n", base::TerminalSafe(found.error->Text()).c_str());
            failed = true;
        } else {
            files.push_back(found.path);
        }
    }
    // An operand that yields no maps is only warned about and does not set `failed`, so the run
    // can still succeed.
    for (size_t i = 0; i < operands.size(); ++i)
        if (!operandHasMaps[i])
            std::fprintf(stderr, "%s: no maps (*.pud, *.pud.gz) in this folder%s\n",
                         base::TerminalSafe(operands[i]).c_str(),
                         recursive ? " or below it" : "; -r looks below it");
    return files;
}

}  // namespace tarnwick::cli
