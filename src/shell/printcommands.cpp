// Printing is not built yet: the commands do nothing.
#include "shell/shellhooks.h"

namespace tarnwick {

void OnFilePrint(CPudMapView&) {}
void OnFilePrintPreview(CPudMapView&) {}
void OnFilePrintSetup(QWidget*) {}
bool PrintFromCommandLine(CPudMapView&, const CommandLine&) {
    return false;
}

}  // namespace tarnwick
