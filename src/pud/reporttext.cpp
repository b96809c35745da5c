/*
 * Turns a map's report into its two outputs: terminal lines with a printable file name and
 * description, and info-file bytes with CR LF ends under a proposed name.
 */
#include "pud/reporttext.h"

#include <string>
#include <string_view>

#include "base/terminaltext.h"
#include "pud/windows1252.h"

namespace tarnwick {

PudReport TerminalReport(const PudMap& map) {
    // Only the description is decoded from Windows-1252 first.
    return BuildReportWithTexts(map, base::TerminalSafe(map.fileName),
                                base::TerminalSafe(Windows1252ToUtf8(map.description)));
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
    // A dot at index 0 keeps the whole name: ".pud" gives ".pud.txt", while "a.b.pud" gives
    // "a.b.txt".
    const std::string stem =
        (dot != std::string::npos && dot > 0) ? mapFileName.substr(0, dot) : mapFileName;
    return stem + ".txt";
}

}  // namespace tarnwick
