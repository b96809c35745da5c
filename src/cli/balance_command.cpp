// tarnwick-cli balance [-r] [--json] FILE|DIR...: how fair each map's start
// positions are, as a table or as JSON.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "cli/balancejson.h"
#include "cli/balancetable.h"
#include "cli/commands.h"
#include "cli/mapoperand.h"
#include "cli/optionparser.h"
#include "pud/pudmap.h"

namespace tarnwick::cli {

namespace {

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

void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int RunBalance(const std::vector<std::string>& args) {
    enum { kHelp, kJson, kRecursive };
    static constexpr AcceptedOption kOptions[] = {
        {kHelp, "h", "help", false},
        {kJson, "", "json", false},
        {kRecursive, "r", "recursive", false},
    };
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    if (!parsed.Ok()) return UsageError("balance", parsed.error, kBalanceUsage);
    if (parsed.Has(kHelp)) {
        std::fputs(kBalanceUsage, stdout);
        return kExitOk;
    }
    const bool json = parsed.Has(kJson);
    if (parsed.operands.empty()) return UsageError("balance", "no map file given", kBalanceUsage);

    bool failed = false;
    const std::vector<std::string> files =
        ExpandMapOperands(parsed.operands, parsed.Has(kRecursive), failed);
    bool printedOne = false;
    for (const std::string& path : files) {
        PudMap map;
        std::string failure;
        std::optional<balance::BalanceReport> report;
        if (ReadMapOperand(path, map, failure)) {
            base::Result<balance::BalanceReport> analysed = balance::AnalyseBalance(map);
            if (analysed)
                report = std::move(*analysed);
            else
                failure = InputName(path) + ": " + analysed.Err().Reason();
        }
        if (!report) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", failure.c_str());
            failed = true;
            continue;
        }
        if (json) {
            WriteBalanceJson(*report, path, stdout);
            std::fputc('\n', stdout);
        } else {
            if (printedOne) WriteLine("");
            WriteLine(InputName(path));
            for (const std::string& line : BalanceTable(*report)) WriteLine(line);
        }
        printedOne = true;
    }
    std::fflush(stdout);
    return failed ? kExitFailed : kExitOk;
}

}  // namespace tarnwick::cli
