/*
 * Shared driver for the map-listing commands: options are parsed, operands are expanded into map
 * files, and each file is loaded and handed to the caller's printer, with failures reported per
 * file so the rest still print.
 */
#include "cli/mapcommand.h"

#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/mapoperand.h"
#include "cli/optionparser.h"

namespace tarnwick::cli {

void WriteLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int RunMapCommand(std::string_view command, std::string_view usage,
                  const std::vector<std::string>& args, const MapPrinter& print) {
    enum { kHelp, kJson, kRecursive };
    static constexpr AcceptedOption kOptions[] = {
        {kHelp, "h", "help", false},
        {kJson, "", "json", false},
        {kRecursive, "r", "recursive", false},
    };
    const CommandUsage commandUsage{command, usage};
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, kOptions, kHelp, commandUsage, parsed))
        return *done;
    if (parsed.operands.empty()) return commandUsage.Error("no map file given");

    bool failed = false;
    // `failed` may already be set here by an unreadable folder; later map failures only add to it.
    const std::vector<std::string> files =
        ExpandMapOperands(parsed.operands, parsed.Has(kRecursive), failed);
    // printedOne tells the printer whether a blank line must separate this map from an earlier
    // one; a map that failed does not count.
    bool printedOne = false;
    for (const std::string& path : files) {
        PudMap map;
        std::string failure;
        if (ReadMapOperand(path, map, failure) &&
            print(map, path, parsed.Has(kJson), printedOne, failure)) {
            printedOne = true;
            continue;
        }
        // Flushing stdout first keeps the order right when both streams reach one terminal: the
        // maps printed so far appear before this error.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", failure.c_str());
        failed = true;
    }
    std::fflush(stdout);
    return failed ? kExitFailed : kExitOk;
}

}  // namespace tarnwick::cli
