#include "cli/reporttext.h"

#include <string>
#include <string_view>

#include "cli/terminaltext.h"
#include "pud/windows1252.h"

namespace tarnwick::cli {

namespace {

// The report's first two lines end in the file name and the description as
// the map holds them; only that end is replaced, the label stays the report's.
constexpr size_t kFileNameLine = 0;
constexpr size_t kDescriptionLine = 1;

void ReplaceEnd(PudReport& report, size_t line, size_t rawSize, std::string_view text) {
    if (line >= report.size() || report[line].size() < rawSize) return;
    std::string& target = report[line];
    target.replace(target.size() - rawSize, rawSize, text);
}

}  // namespace

PudReport Utf8Report(const PudMap& map) {
    PudReport report = BuildReport(map);
    ReplaceEnd(report, kDescriptionLine, map.description.size(),
               Windows1252ToUtf8(map.description));
    return report;
}

PudReport TerminalReport(const PudMap& map) {
    PudReport report = BuildReport(map);
    ReplaceEnd(report, kFileNameLine, map.fileName.size(), TerminalSafe(map.fileName));
    ReplaceEnd(report, kDescriptionLine, map.description.size(),
               TerminalSafe(Windows1252ToUtf8(map.description)));
    return report;
}

}  // namespace tarnwick::cli
