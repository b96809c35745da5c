#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pud/pudmap.h"

namespace tarnwick {

// The information report of one map: its lines in order, without line ends. A
// line of a single blank stands for an empty line. Texts taken from the file
// (file name, description) keep their bytes as they are.
using PudReport = std::vector<std::string>;

// Where the lines every report has stand: five that name the map, a blank, the
// four terrain shares, a blank and five resource lines. Player blocks follow.
struct ReportLayout {
    static constexpr size_t kFileName = 0;
    static constexpr size_t kDescription = 1;
    static constexpr size_t kMapLines = 5;  // file name to number of players
    static constexpr size_t kTotalGold = 11;
    static constexpr size_t kResourceLines = 5;  // total gold to other mines
    static constexpr size_t kFixedLines = 16;
};

// The report's description line for `description` (given in any encoding).
std::string DescriptionLine(std::string_view description);

// Empties `report` and fills it with the report of a loaded map. Cannot fail.
void BuildReport(const PudMap& map, PudReport& report);
// The same as a new value; the caller owns the result.
PudReport BuildReport(const PudMap& map);

// The report with `fileName` and `description` in place of the file's own
// bytes on their lines (the texts decoded, or made safe for a terminal).
PudReport BuildReportWithTexts(const PudMap& map, std::string_view fileName,
                               std::string_view description);

// `value` with its thousands grouped by commas: "999", "2,500", "1,005,007".
std::string FormatThousands(uint32_t value);
// The same grouping for sums that may pass 32 bits.
std::string FormatThousands64(uint64_t value);

}  // namespace tarnwick
