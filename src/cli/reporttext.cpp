/*
 * Builds the map report with its file name and description made harmless for a terminal, the
 * description first converted from Windows-1252 to UTF-8.
 */
#include "cli/reporttext.h"

#include "cli/terminaltext.h"
#include "pud/windows1252.h"

namespace tarnwick::cli {

PudReport TerminalReport(const PudMap& map) {
    return BuildReportWithTexts(map, TerminalSafe(map.fileName),
                                TerminalSafe(Windows1252ToUtf8(map.description)));
}

}  // namespace tarnwick::cli
