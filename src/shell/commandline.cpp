/*
 * Turns the program's arguments into one CommandLine. Help and version are looked for first and
 * end parsing; otherwise each argument is a known switch, which sets the action, an unknown dash
 * switch, or a path. An unknown switch discards everything else and yields UsageError. The print
 * switches keep only their own file and printer; every other start expands directories into their
 * map files and lets the number of files choose between a new document, opening one file and
 * browsing.
 */
#include "shell/commandline.h"

#include <array>
#include <string_view>

#include "base/filetree.h"
#include "pud/mapfilename.h"

namespace tarnwick {

namespace {

// Compared exactly, so "-P" or "/unregister" is not a switch.
constexpr std::array<std::string_view, 4> kSwitchNames = {"p", "pt", "dde", "Unregister"};

// The switch name of `arg`, or empty when `arg` is not a switch.
std::string_view SwitchName(std::string_view arg) {
    // A lone "-" or "/" is too short and so a path. "/p" gives "p", while "/home/x.pud" matches no
    // name and comes back empty.
    if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/')) return {};
    const std::string_view name = arg.substr(1);
    for (std::string_view known : kSwitchNames) {
        if (name == known) return known;
    }
    return {};
}

}  // namespace

std::vector<std::string> PudFilesInDirectory(const std::string& directory) {
    std::vector<std::string> files;
    // Entries that report an error are skipped rather than failing the whole listing.
    for (base::FoundFile& file : base::FindFiles({directory}, false, IsMapFileName))
        if (!file.error) files.push_back(std::move(file.path));
    return files;
}

std::optional<CommandLine::Action> HelpOrVersion(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // Anything after "--" is a file name, so "-- --help" names a file. The first match wins:
        // "--version -h" shows the version.
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return CommandLine::Action::ShowUsage;
        if (arg == "--version") return CommandLine::Action::ShowVersion;
    }
    return std::nullopt;
}

const char* UsageText() {
    return "Usage: tarnwick [FILE | DIRECTORY]...\n"
           "       tarnwick -p FILE\n"
           "       tarnwick -pt FILE PRINTER [DRIVER [PORT]]\n"
           "       tarnwick -Unregister\n"
           "Shows Warcraft II maps (.pud). One FILE is opened; several, or a DIRECTORY,\n"
           "are browsed. -p prints FILE on the default printer, -pt on PRINTER (a name\n"
           "ending in .pdf is a PDF file), both without a window. -Unregister removes\n"
           "the program's desktop registration and its settings.\n"
           "  -h, --help     show this text and exit\n"
           "      --version  show the version and exit\n"
           "  --             every argument after it is a file\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    if (const std::optional<CommandLine::Action> early = HelpOrVersion(args)) {
        result.action = *early;
        return result;
    }
    std::vector<std::string> paths;
    bool sawDirectory = false;
    bool switchesEnded = false;
    for (const std::string& arg : args) {
        if (switchesEnded) {
            paths.push_back(arg);
            continue;
        }
        const std::string_view name = SwitchName(arg);
        if (arg == "--") {
            switchesEnded = true;
        } else if (name.empty() && arg.size() > 1 && arg[0] == '-') {
            // Only the first unknown switch is kept for the message; "/" with an unknown name
            // never gets here and is taken as a path.
            if (result.unknownSwitch.empty()) result.unknownSwitch = arg;
        } else if (name == "p") {
            // Each recognised switch overwrites the action, so with "-p -dde" the later Dde wins.
            result.action = CommandLine::Action::Print;
        } else if (name == "pt") {
            result.action = CommandLine::Action::PrintTo;
        } else if (name == "dde") {
            result.action = CommandLine::Action::Dde;
        } else if (name == "Unregister") {
            result.action = CommandLine::Action::Unregister;
        } else {
            paths.push_back(arg);
        }
    }

    // Help and version win even over a switch that comes before them.
    if (!result.unknownSwitch.empty()) {
        const std::string unknown = result.unknownSwitch;
        // Resets every other field, so files and printer named alongside the unknown switch are
        // dropped.
        result = {};
        result.action = CommandLine::Action::UsageError;
        result.unknownSwitch = unknown;
        return result;
    }

    switch (result.action) {
        case CommandLine::Action::PrintTo:
            // The file, then the printer; the driver and port names that may
            // follow mean nothing to a Linux print system.
            if (paths.size() > 1) result.printer = paths[1];
            // "-pt a.pud Office drv port" gives printer "Office" and keeps only a.pud; a single
            // path leaves printer empty.
            if (paths.size() > 1) paths.resize(1);
            [[fallthrough]];
        case CommandLine::Action::Print:
            // The first path is taken as given, with no directory expansion; with no path, files
            // stays empty.
            if (!paths.empty()) result.files.push_back(paths.front());
            return result;
        case CommandLine::Action::Dde:
        case CommandLine::Action::Unregister:
            return result;
        default:
            break;
    }

    for (const std::string& path : paths) {
        if (base::IsDirectory(path)) {
            sawDirectory = true;
            for (std::string& file : PudFilesInDirectory(path))
                result.files.push_back(std::move(file));
        } else {
            result.files.push_back(path);
        }
    }
    // A directory always means browsing, even when it holds one map file or none; two plain files
    // browse too. No path at all leaves NewDocument.
    if (sawDirectory || result.files.size() > 1) {
        result.action = CommandLine::Action::BrowseFiles;
    } else if (result.files.size() == 1) {
        result.action = CommandLine::Action::OpenFile;
    }
    return result;
}

}  // namespace tarnwick
