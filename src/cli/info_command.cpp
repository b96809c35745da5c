// tarnwick-cli info [--json] FILE...: the report of each map, or its JSON.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/lastmessage.h"
#include "cli/mapjson.h"
#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace tarnwick::cli {

namespace {

constexpr const char* kInfoUsage =
    "Usage: tarnwick-cli info [--json] FILE...\n"
    "\n"
    "Prints the summary of each map, one line per report line, with a blank line\n"
    "between maps. With --json, prints one JSON object per map, one per line.\n"
    "Exit status: 0 all maps loaded, 1 a map failed to load, 2 usage error.\n";

void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
    bool json = false;
    bool optionsDone = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && arg == "--json") {
            json = true;
        } else if (!optionsDone && (arg == "-h" || arg == "--help")) {
            std::fputs(kInfoUsage, stdout);
            return kExitOk;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "tarnwick-cli info: unknown option '%s'\n\n%s", arg.c_str(),
                         kInfoUsage);
            return kExitUsage;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "tarnwick-cli info: no map file given\n\n%s", kInfoUsage);
        return kExitUsage;
    }

    int status = kExitOk;
    bool printedOne = false;
    for (const std::string& path : files) {
        PudMap map;
        LastMessage message;
        if (!map.Read(path, message)) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s: %s\n", path.c_str(), message.text().c_str());
            status = kExitFailed;
            continue;
        }
        if (json) {
            WriteLine(MapToJson(map, path));
        } else {
            if (printedOne) WriteLine("");
            for (const std::string& line : BuildReport(map)) WriteLine(line);
        }
        printedOne = true;
    }
    std::fflush(stdout);
    return status;
}

}  // namespace tarnwick::cli
