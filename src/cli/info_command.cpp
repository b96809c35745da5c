#include <cstdio>

#include "cli/commands.h"

namespace tarnwick::cli {

int RunInfo(const std::vector<std::string>&) {
    std::fputs("tarnwick-cli: 'info' is not available yet\n", stderr);
    return kExitFailed;
}

}  // namespace tarnwick::cli
