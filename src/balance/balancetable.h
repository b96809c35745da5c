#pragma once

#include <string>
#include <vector>

#include "balance/balancereport.h"

namespace tarnwick::balance {

// The balance of one map as lines of text: a heading, one row per start in
// columns aligned for a fixed-width font, then "Fair" or "Not fair" and the
// notes. What tarnwick-cli balance prints and the window copies.
std::vector<std::string> BalanceTable(const BalanceReport& report);

}  // namespace tarnwick::balance
