// tarnwick-cli info [-r] [--json] FILE|DIR...: the report of each map, or its
// JSON.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/mapcommand.h"
#include "maprecord/maprecordjson.h"
#include "pud/pudmap.h"
#include "pud/reporttext.h"

namespace tarnwick::cli {

namespace {

constexpr const char* kInfoUsage =
    "Usage: tarnwick-cli info [-r] [--json] FILE|DIR...\n"
    "\n"
    "Prints the summary of each map, one line per report line, with a blank line\n"
    "between maps, in UTF-8 with control characters from the file shown as U+FFFD.\n"
    "With --json, prints one JSON object per map, one per line.\n"
    "A FILE of - reads a map from standard input. A DIR stands for the maps\n"
    "(*.pud, *.pud.gz) in it, ordered by name; with -r, --recursive for those in\n"
    "every folder below it too. Maps may be gzip-compressed.\n"
    "Exit status: 0 all maps loaded, 1 a map failed to load, 2 usage error.\n";

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
    return RunMapCommand(
        "info", kInfoUsage, args,
        [](const PudMap& map, const std::string& path, bool json, bool afterAnother, std::string&) {
            if (json) {
                {
                    JsonWriter writer(stdout);
                    WriteMapRecordJson(BuildMapRecord(map, path), &map, writer);
                }
                std::fputc('\n', stdout);
                return true;
            }
            if (afterAnother) WriteLine("");
            for (const std::string& line : TerminalReport(map)) WriteLine(line);
            return true;
        });
}

}  // namespace tarnwick::cli
