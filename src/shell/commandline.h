#pragma once

#include <optional>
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
        ShowUsage,    // "--help" or "-h": usage on standard output, exit 0
        ShowVersion,  // "--version": name and version on standard output, exit 0
        UsageError,   // an unknown switch (in `unknownSwitch`): usage on standard error, exit 2
    };
    Action action = Action::NewDocument;
    std::vector<std::string> files;
    std::string printer;
    std::string unknownSwitch;
};

// Reads the arguments (without the program name). "--help", "-h" and
// "--version" win over everything else. The other switches are "-" or "/"
// followed exactly by "p", "pt", "dde" or "Unregister" (letter case as
// written); "/" followed by anything else is a path, since paths on this system
// start with "/", while "-" followed by anything else is an unknown switch.
// After "--" every argument is a path, and "-" alone is one too. For "pt" the
// argument after the file name is the printer; any driver and port names after
// it are ignored. A directory stands for the map files in it (PudFilesInDirectory);
// more than one path in all turns the start into a browse.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// ShowUsage or ShowVersion when the arguments ask for help or the version,
// which win over everything else; looks at no file, so it can be asked first.
std::optional<CommandLine::Action> HelpOrVersion(const std::vector<std::string>& args);

// What "--help" prints: the forms of the command line, one a line.
const char* UsageText();

// The files directly in `directory` whose names end in ".pud" or ".pud.gz" in
// any letter case, in name order; empty when the directory cannot be read.
std::vector<std::string> PudFilesInDirectory(const std::string& directory);

}  // namespace tarnwick
