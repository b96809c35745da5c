#include "pud/reporttext.h"

#include <string>
#include <string_view>

#include "base/terminaltext.h"
#include "pud/windows1252.h"

namespace tarnwick {

namespace {

// The report's file name and description lines end in those texts as the map
// holds them; only that end is replaced, the label stays the report's.
void ReplaceEnd(PudReport& report, size_t line, size_t rawSize, std::string_view text) {
    if (line >= report.size() || report[line].size() < rawSize) return;
    std::string& target = report[line];
    target.replace(target.size() - rawSize, rawSize, text);
}

}  // namespace

PudReport Utf8Report(const PudMap& map) {
    PudReport report = BuildReport(map);
    ReplaceEnd(report, ReportLayout::kDescription, map.description.size(),
               Windows1252ToUtf8(map.description));
    return report;
}

PudReport TerminalReport(const PudMap& map) {
    PudReport report = BuildReport(map);
    ReplaceEnd(report, ReportLayout::kFileName, map.fileName.size(),
               base::TerminalSafe(map.fileName));
    ReplaceEnd(report, ReportLayout::kDescription, map.description.size(),
               base::TerminalSafe(Windows1252ToUtf8(map.description)));
    return report;
}

}  // namespace tarnwick
