#pragma once

#include <string>
#include <vector>

namespace tarnwick::bench {

// What one run of a program as a child process cost, as a script or a file
// manager would start it.
struct ChildRun {
    int exitStatus = -1;       // -1: did not start or did not end normally
    double wallSeconds = 0;    // from spawn to exit
    double cpuSeconds = 0;     // the child's user and system time
    double peakMegabytes = 0;  // the child's peak resident size
};

// Runs the program `words[0]` with the arguments that follow, its standard
// output and error sent to /dev/null, and waits for it.
ChildRun RunChild(const std::vector<std::string>& words);

}  // namespace tarnwick::bench
