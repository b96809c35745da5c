// tarnwick-cli info [-r] [--json] FILE|DIR...: the report of each map, or its
// JSON.
#include <cstdio>
#include <string>
#include <vector>

#include "base/filetree.h"
#include "cli/commands.h"
#include "cli/mapjson.h"
#include "cli/mapoperand.h"
#include "cli/optionparser.h"
#include "cli/reporttext.h"
#include "pud/mapfilename.h"
#include "pud/pudmap.h"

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
constexpr CommandUsage kUsage{"info", kInfoUsage};

// fwrite with the explicit size keeps any NUL bytes in the line instead of stopping at them.
void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int RunInfo(const std::vector<std::string>& args) {
    enum { kHelp, kJson, kRecursive };
    static constexpr AcceptedOption kOptions[] = {
        {kHelp, "h", "help", false},
        {kJson, "", "json", false},
        {kRecursive, "r", "recursive", false},
    };
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, kOptions, kHelp, kUsage, parsed))
        return *done;
    const bool json = parsed.Has(kJson);
    if (parsed.operands.empty()) return kUsage.Error("no map file given");

    int status = kExitOk;
    std::vector<std::string> files;
    // One flag per operand, set when FindFiles yields anything for it, map or error. An operand
    // that yields nothing only gets the warning below; it does not change the exit status.
    std::vector<bool> operandHasMaps(parsed.operands.size(), false);
    for (const base::FoundFile& found :
         base::FindFiles(parsed.operands, parsed.Has(kRecursive), IsMapFileName)) {
        operandHasMaps[found.operand] = true;
        // An unreadable folder or file sets status 1 but does not stop the remaining operands.
        if (found.error) {
            std::fprintf(stderr, "%s\n", found.error->Text().c_str());
            status = kExitFailed;
        } else {
            files.push_back(found.path);
        }
    }
    for (size_t i = 0; i < parsed.operands.size(); ++i)
        if (!operandHasMaps[i])
            std::fprintf(stderr, "%s: no maps (*.pud, *.pud.gz) in this folder%s\n",
                         parsed.operands[i].c_str(),
                         parsed.Has(kRecursive) ? " or below it" : "; -r looks below it");

    bool printedOne = false;
    for (const std::string& path : files) {
        PudMap map;
        std::string failure;
        // stdout is flushed first so that the message lands after the output of earlier maps when
        // both streams share a terminal or file. The remaining maps still run.
        if (!ReadMapOperand(path, map, failure)) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", failure.c_str());
            status = kExitFailed;
            continue;
        }
        if (json) {
            WriteMapJson(map, path, stdout);
            std::fputc('\n', stdout);
        } else {
            // printedOne is set only once a map has been printed, so a failed first map leaves no
            // leading blank line.
            if (printedOne) WriteLine("");
            for (const std::string& line : TerminalReport(map)) WriteLine(line);
        }
        printedOne = true;
    }
    // status stays 0 only when no operand reported an error and every map loaded.
    std::fflush(stdout);
    return status;
}

}  // namespace tarnwick::cli
