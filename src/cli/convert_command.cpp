#include <cstdio>

#include "cli/commands.h"

namespace tarnwick::cli {

int RunConvert(const std::vector<std::string>&) {
    std::fputs("tarnwick-cli: 'convert' is not available yet\n", stderr);
    return kExitFailed;
}

}  // namespace tarnwick::cli
