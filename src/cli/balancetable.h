#pragma once

#include <string>
#include <vector>

#include "balance/balancereport.h"

namespace tarnwick::cli {

// The lines `balance` prints for one map: a header, one row per start, the
// verdict and its notes.
std::vector<std::string> BalanceTable(const balance::BalanceReport& report);

}  // namespace tarnwick::cli
