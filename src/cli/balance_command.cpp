// tarnwick-cli balance [-r] [--json] FILE|DIR...: how fair each map's start
// positions are, as a table or as JSON.
#include <cstdio>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "balance/balancetable.h"
#include "cli/balancejson.h"
#include "cli/commands.h"
#include "cli/mapcommand.h"
#include "cli/mapoperand.h"
#include "pud/pudmap.h"

namespace tarnwick::cli {

namespace {

// Handed to RunMapCommand together with the command name; the exit statuses it lists are kExitOk,
// kExitFailed and kExitUsage.
constexpr const char* kBalanceUsage =
    "Usage: tarnwick-cli balance [-r] [--json] FILE|DIR...\n"
    "\n"
    "Prints, for each map, one row per start position: the gold mine reached first\n"
    "(its gold and the steps to it), the gold of the mines within 24 steps, the\n"
    "lumber within 10 steps, the mines the start reaches first and those it\n"
    "contests, the nearest other start by land, the steps to the shore and the oil\n"
    "within 24 steps of it by water; then whether the map is fair, and why not.\n"
    "With --json, prints one JSON object per map, one per line.\n"
    "A FILE of - reads a map from standard input. A DIR stands for the maps\n"
    "(*.pud, *.pud.gz) in it, ordered by name; with -r, --recursive for those in\n"
    "every folder below it too. Maps may be gzip-compressed.\n"
    "Exit status: 0 all maps analysed, 1 a map failed to load, 2 usage error.\n";

// Analyses and prints one map; a map too large to analyse prints nothing.
bool PrintBalance(const PudMap& map, const std::string& path, bool json, bool afterAnother,
                  std::string& failure) {
    // When AnalyseBalance fails, nothing reaches stdout. The reason, after the input's display
    // name, goes back through `failure` and the false return.
    const base::Result<balance::BalanceReport> report = balance::AnalyseBalance(map);
    if (!report) {
        failure = InputName(path) + ": " + report.Err().Reason();
        return false;
    }
    // JSON output is one object per line with no blank line between maps, so afterAnother matters
    // only for the table.
    if (json) {
        WriteBalanceJson(*report, path, stdout);
        std::fputc('\n', stdout);
        return true;
    }
    // A blank line separates this map's table from the one printed before it, and the input's name
    // heads its rows.
    if (afterAnother) WriteLine("");
    WriteLine(InputName(path));
    for (const std::string& line : balance::BalanceTable(*report)) WriteLine(line);
    return true;
}

}  // namespace

// PrintBalance is the callback RunMapCommand runs for each map, and RunMapCommand's return is the
// process exit status.
int RunBalance(const std::vector<std::string>& args) {
    return RunMapCommand("balance", kBalanceUsage, args, PrintBalance);
}

}  // namespace tarnwick::cli
