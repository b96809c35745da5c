#include "cli/outputoperand.h"

#include <cstdio>

#include "base/atomicsave.h"
#include "cli/mapoperand.h"

namespace tarnwick::cli {

bool WriteOutputOperand(const std::string& operand, std::span<const uint8_t> bytes,
                        std::string& failure) {
    if (operand != kStdioOperand) {
        const base::Status saved = base::SaveAtomically(operand, bytes);
        if (!saved) failure = saved.Err().Text();
        return saved.Ok();
    }
    // A failed write to standard output is found and reported once, when the
    // program closes it on the way out (see main).
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return true;
}

}  // namespace tarnwick::cli
