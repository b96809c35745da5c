#pragma once

#include <optional>

#include "shell/commandline.h"

namespace tarnwick {

class CMainFrame;

// Start-up of the program: the window, the command line, the event loop.
class CTarnwickApp {
public:
    // Runs the whole program; returns its exit code.
    static int Run(int argc, char** argv);

    // Carries out `commandLine` on a window not yet shown. Returns the exit
    // code when the program is to end now (a file that failed to load, a
    // print or unregister form), nullopt when the window is to be shown.
    static std::optional<int> CarryOutBeforeShow(CMainFrame& frame, const CommandLine& commandLine);
    // The part that runs once the window is on screen (a browse of several
    // files, whose messages belong over the window).
    static void CarryOutAfterShow(CMainFrame& frame, const CommandLine& commandLine);
};

}  // namespace tarnwick
