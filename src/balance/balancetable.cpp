/*
 * Turns a BalanceReport into lines of text. BalanceHeadings and BalanceRow each give twelve cells,
 * Row pads every cell on the left to its width in kWidths and joins the cells with single spaces,
 * and BalanceTable stacks the headings, one row per start, then the verdict and its indented
 * notes. The gold, wood and oil headings carry the radii from balancerules.h, so changing a radius
 * also changes the heading text.
 */
#include "balance/balancetable.h"

#include "balance/balancerules.h"
#include "pud/pudreport.h"

namespace tarnwick::balance {

namespace {

// Shown in place of a figure the start lacks, such as no start mine or no enemy reachable by land.
constexpr const char* kNone = "-";

// One width per column, in the order of BalanceHeadings. "Wood<=10" has 8 characters in a width of
// 9, and "Contested" fills its 9 exactly.
constexpr std::array<int, kBalanceColumns> kWidths = {6, 9, 11, 5, 11, 9, 4, 9, 5, 5, 5, 11};

// The cells in their columns, right-aligned under the headings.
std::string Row(const BalanceCells& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int width = kWidths[i];
        const std::string& cell = cells[i];
        if (i > 0) line += ' ';
        // Pads only a shorter cell; a longer one is not cut and pushes the rest of the row to the
        // right. A cell "12" in a width of 5 gets three spaces before it.
        if (static_cast<int>(cell.size()) < width) line.append(width - cell.size(), ' ');
        line += cell;
    }
    return line;
}

std::string Steps(int32_t steps) {
    return std::to_string(steps);
}

}  // namespace

BalanceCells BalanceHeadings() {
    const std::string within = "<=";
    return {
        "Player",
        "Start",
        "Mine gold",
        "Steps",
        "Gold" + within + std::to_string(kGoldRadius),
        "Wood" + within + std::to_string(kLumberRadius),
        "Own",
        "Contested",
        "Enemy",
        "Steps",
        "Shore",
        "Oil" + within + std::to_string(kOilRadius),
    };
}

// Both start-mine cells depend on one optional, as do both enemy cells, so each pair is "-"
// together.
BalanceCells BalanceRow(const StartBalance& start) {
    return {
        std::to_string(start.player),
        std::to_string(start.x) + "," + std::to_string(start.y),
        start.startMine ? FormatThousands(start.startMine->gold) : kNone,
        start.startMine ? Steps(start.startMine->distance) : kNone,
        FormatThousands64(start.goldWithin),
        FormatThousands(start.lumberWithin),
        std::to_string(start.ownMines),
        std::to_string(start.contestedMines),
        start.nearestEnemy ? std::to_string(start.nearestEnemy->player) : kNone,
        start.nearestEnemy ? Steps(start.nearestEnemy->distance) : kNone,
        start.shoreDistance ? Steps(*start.shoreDistance) : kNone,
        FormatThousands64(start.oilWithin),
    };
}

std::vector<std::string> BalanceTable(const BalanceReport& report) {
    std::vector<std::string> lines;
    lines.push_back(Row(BalanceHeadings()));
    for (const StartBalance& start : report.starts) lines.push_back(Row(BalanceRow(start)));
    // A report with no starts still gets the heading line, then this line, then the verdict.
    if (report.starts.empty()) lines.emplace_back("No start positions");
    lines.emplace_back(report.verdict.fair ? "Fair" : "Not fair");
    for (const std::string& note : report.verdict.notes) lines.push_back("  " + note);
    return lines;
}

}  // namespace tarnwick::balance
