#pragma once

#include <span>

#include "balance/balancereport.h"

namespace tarnwick::balance {

// Weighs the starts' figures against each other by the thresholds of
// balancerules.h. A map is fair when no start is at a disadvantage against
// another: a note that holds for every start alike (no gold nearby, no land
// route between any starts) leaves it fair.
Verdict JudgeBalance(std::span<const StartBalance> starts);

}  // namespace tarnwick::balance
