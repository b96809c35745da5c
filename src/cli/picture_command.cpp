#include <cstdio>

#include "cli/commands.h"

namespace tarnwick::cli {

int RunPicture(const std::vector<std::string>&) {
    std::fputs("tarnwick-cli: 'picture' is not available yet\n", stderr);
    return kExitFailed;
}

}  // namespace tarnwick::cli
