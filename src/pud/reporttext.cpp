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

std::string InfoFileText(const PudReport& report) {
    // The lines keep the map's own bytes: the file is what the map says.
    std::string bytes;
    for (const auto& line : report) {
        bytes.append(line);
        bytes.append("\r\n");
    }
    return bytes;
}

std::string ProposedInfoFileName(const std::string& mapFileName) {
    const size_t dot = mapFileName.rfind('.');
    const std::string stem =
        (dot != std::string::npos && dot > 0) ? mapFileName.substr(0, dot) : mapFileName;
    return stem + ".txt";
}

}  // namespace tarnwick
