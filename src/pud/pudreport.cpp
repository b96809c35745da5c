#include "pud/pudreport.h"

#include <cstdarg>
#include <cstdio>

#include "pud/nametables.h"
#include "pud/unittypes.h"

namespace tarnwick {

namespace {

// printf into a std::string; the report's lines are short, but a description
// may be long, so the buffer grows when needed.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...) {
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if (static_cast<size_t>(n) < sizeof small) {
        out.assign(small, n);
    } else {
        out.resize(n);
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    }
    va_end(again);
    return out;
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
    lines.push_back(Format("Player %d (%s) %s - %s", p + 1, PlayerColorName(p),
                           ControllerName(player.controller), RaceName(player.race)));
    lines.push_back(Format("  (G=%d  L=%d  O=%d)", player.gold, player.lumber, player.oil));
    for (int type = 0; type < kUnitTypeCount; ++type) {
        const unsigned n = map.unitCounts[p][type];
        if (n == 0) continue;
        // Counts up to 999 end in column 5.
        const char* format = n < 10 ? "    %u %s" : n < 100 ? "   %u %s" : "  %u %s";
        lines.push_back(Format(format, n, UnitTypeName(type)));
    }
}

}  // namespace

std::string FormatThousands(uint32_t v) {
    // Billions get their own group too: "4,294,967,295", not "4294,967,295".
    if (v >= 1000000000)
        return Format("%u,%03u,%03u,%03u", v / 1000000000, v / 1000000 % 1000, v / 1000 % 1000,
                      v % 1000);
    if (v >= 1000000) return Format("%u,%03u,%03u", v / 1000000, v / 1000 % 1000, v % 1000);
    if (v >= 1000) return Format("%u,%03u", v / 1000, v % 1000);
    return Format("%u", v);
}

PudReport BuildReport(const PudMap& map) {
    PudReport lines;
    BuildReport(map, lines);
    return lines;
}

void BuildReport(const PudMap& map, PudReport& lines) {
    lines.clear();
    lines.push_back("File Name:    " + map.fileName);
    lines.push_back("Description:  " + map.description);
    lines.push_back(Format("Dimensions:   %d x %d", map.width, map.height));
    lines.push_back(Format("Terrain:      %s", TerrainName(map.era)));
    lines.push_back(Format("No.Players:   %u", map.playerCount));
    lines.emplace_back(" ");
    const MapStatistics& s = map.stats;
    lines.push_back(Format("%% Open Land:  %u", s.openLandPercent));
    lines.push_back(Format("%% Forest:     %u", s.forestPercent));
    lines.push_back(Format("%% Water:      %u", s.waterPercent));
    lines.push_back(Format("%% Mountains:  %u", s.mountainPercent));
    lines.emplace_back(" ");
    if (map.goldMines.empty())
        lines.emplace_back("Total Gold:   0");
    else
        lines.push_back(Format("Total Gold:   %s (%zu mines)",
                               FormatThousands(map.totalGold).c_str(), map.goldMines.size()));
    if (map.oilPatches.empty())
        lines.emplace_back("Total Oil:    0");
    else
        lines.push_back(Format("Total Oil:    %s (%zu patches)",
                               FormatThousands(map.totalOil).c_str(), map.oilPatches.size()));
    lines.push_back("Total Lumber: " + FormatThousands(s.totalLumber));
    lines.push_back("Start Mines:  " + FormatRange(s.startMineMin, s.startMineMax));
    lines.push_back("Other Mines:  " + FormatRange(s.otherMineMin, s.otherMineMax));
    for (int p = 0; p < kPlayerSlots; ++p)
        if (map.players[p].controller != kControllerEmpty) AddPlayerBlock(map, p, lines);
}

}  // namespace tarnwick
