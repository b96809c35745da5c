#include "pud/pudreport.h"

#include <charconv>
#include <string_view>

#include "pud/nametables.h"
#include "pud/unittypes.h"

namespace tarnwick {

namespace {

// Decimal digits of `v`, at least `width` of them (zero-padded). Lines are built
// by appending pieces: the report is rebuilt for every map shown, and printf
// costs more than the rest of loading a map.
std::string Num(uint32_t v, int width = 1) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    const int n = static_cast<int>(end - digits);
    std::string out(n < width ? width - n : 0, '0');
    out.append(digits, end);
    return out;
}

std::string Line(std::initializer_list<std::string_view> pieces) {
    size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string line;
    line.reserve(size);
    for (std::string_view piece : pieces) line.append(piece);
    return line;
}

// "None" when the range is empty (a maximum of 0), one amount when both ends
// agree, else "min - max".
std::string FormatRange(uint32_t min, uint32_t max) {
    if (max == 0) return "None";
    if (min == max) return FormatThousands(min);
    return FormatThousands(min) + " - " + FormatThousands(max);
}

void AddPlayerBlock(const PudMap& map, int p, PudReport& lines) {
    const PlayerSlot& player = map.players[p];
    lines.emplace_back(" ");
    lines.push_back(Line({"Player ", Num(p + 1), " (", PlayerColourName(p), ") ",
                          ControllerName(player.controller), " - ", RaceName(player.race)}));
    lines.push_back(Line(
        {"  (G=", Num(player.gold), "  L=", Num(player.lumber), "  O=", Num(player.oil), ")"}));
    for (int type = 0; type < kUnitTypeCount; ++type) {
        const unsigned n = map.unitCounts[p][type];
        if (n == 0) continue;
        // Counts up to 999 end in column 5.
        const std::string_view indent = n < 10 ? "    " : n < 100 ? "   " : "  ";
        lines.push_back(Line({indent, Num(n), " ", UnitTypeName(type)}));
    }
}

}  // namespace

std::string FormatThousands(uint32_t v) {
    return FormatThousands64(v);
}

std::string FormatThousands64(uint64_t v) {
    // Every group of three digits gets its comma, billions too:
    // "4,294,967,295", not "4294,967,295".
    const std::string digits = std::to_string(v);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

PudReport BuildReport(const PudMap& map) {
    PudReport lines;
    BuildReport(map, lines);
    return lines;
}

std::string DescriptionLine(std::string_view description) {
    return Line({"Description:  ", description});
}

void BuildReport(const PudMap& map, PudReport& lines) {
    lines.clear();
    const MapStatistics& s = map.stats;
    lines.push_back("File Name:    " + map.fileName);
    lines.push_back(DescriptionLine(map.description));
    lines.push_back(
        Line({"Dimensions:   ", std::to_string(map.width), " x ", std::to_string(map.height)}));
    lines.push_back(Line({"Terrain:      ", TerrainName(map.era)}));
    lines.push_back("No.Players:   " + Num(map.playerCount));
    lines.emplace_back(" ");
    lines.push_back("% Open Land:  " + Num(s.openLandPercent));
    lines.push_back("% Forest:     " + Num(s.forestPercent));
    lines.push_back("% Water:      " + Num(s.waterPercent));
    lines.push_back("% Mountains:  " + Num(s.mountainPercent));
    lines.emplace_back(" ");
    if (map.goldMines.empty())
        lines.emplace_back("Total Gold:   0");
    else
        lines.push_back(Line({"Total Gold:   ", FormatThousands(map.totalGold), " (",
                              std::to_string(map.goldMines.size()), " mines)"}));
    if (map.oilPatches.empty())
        lines.emplace_back("Total Oil:    0");
    else
        lines.push_back(Line({"Total Oil:    ", FormatThousands(map.totalOil), " (",
                              std::to_string(map.oilPatches.size()), " patches)"}));
    lines.push_back("Total Lumber: " + FormatThousands(s.totalLumber));
    lines.push_back("Start Mines:  " + FormatRange(s.startMineMin, s.startMineMax));
    lines.push_back("Other Mines:  " + FormatRange(s.otherMineMin, s.otherMineMax));
    for (int p = 0; p < kPlayerSlots; ++p)
        if (map.players[p].controller != kControllerEmpty) AddPlayerBlock(map, p, lines);
}

PudReport BuildReportWithTexts(const PudMap& map, std::string_view fileName,
                               std::string_view description) {
    PudReport report = BuildReport(map);
    // Those lines end in the texts as the map holds them; only that end is
    // replaced, the label stays the report's.
    const auto replaceEnd = [&report](size_t line, size_t rawSize, std::string_view text) {
        if (line >= report.size() || report[line].size() < rawSize) return;
        std::string& target = report[line];
        target.replace(target.size() - rawSize, rawSize, text);
    };
    replaceEnd(ReportLayout::kFileName, map.fileName.size(), fileName);
    replaceEnd(ReportLayout::kDescription, map.description.size(), description);
    return report;
}

}  // namespace tarnwick
