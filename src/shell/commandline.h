#pragma once

#include <string>
#include <vector>

namespace tarnwick {

// What the program was asked to do by its arguments.
struct CommandLine {
    enum class Action {
        NewDocument,  // no file named
        OpenFile,     // exactly one file: open it, end when it fails to load
        BrowseFiles,  // several files, or a directory: browse `files`
        Print,        // "p" switch: print `files[0]` and end
        PrintTo,      // "pt" switch: print `files[0]` on `printer` and end
        Dde,          // "dde" switch: wait for the desktop's requests
        Unregister,   // "Unregister" switch: remove the desktop registration, end
    };
    Action action = Action::NewDocument;
    std::vector<std::string> files;
    std::string printer;
};

// Reads the arguments (without the program name). An argument is a switch only
// when it is "-" or "/" followed exactly by a known switch name ("p", "pt",
// "dde", "Unregister", letter case as written), because a path on this system
// starts with "/". For "pt" the argument after the file name is the printer;
// any driver and port names after it are ignored. Every other argument is a
// path: a directory stands for the PUD files in it (any letter case of ".pud"),
// in no particular order; more than one path in all turns the start into a
// browse.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The regular files directly in `directory` whose names end in ".pud" in any
// letter case; empty when the directory cannot be read.
std::vector<std::string> PudFilesInDirectory(const std::string& directory);

}  // namespace tarnwick
