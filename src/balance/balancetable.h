#pragma once

#include <array>
#include <string>
#include <vector>

#include "balance/balancereport.h"

namespace tarnwick::balance {

inline constexpr size_t kBalanceColumns = 12;
using BalanceCells = std::array<std::string, kBalanceColumns>;

// The headings of the table's columns.
BalanceCells BalanceHeadings();
// One start's row, each cell as the table shows it ("-" for what it lacks).
BalanceCells BalanceRow(const StartBalance& start);

// The balance of one map as lines of text: a heading, one row per start in
// columns aligned for a fixed-width font, then "Fair" or "Not fair" and the
// notes. What tarnwick-cli balance prints and the window copies.
std::vector<std::string> BalanceTable(const BalanceReport& report);

}  // namespace tarnwick::balance
