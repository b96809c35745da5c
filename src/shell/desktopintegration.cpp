// Desktop registration is not built yet.
#include "shell/shellhooks.h"

namespace tarnwick {

void RegisterDesktopIntegration() {}
int RunUnregister() {
    return 0;
}

}  // namespace tarnwick
