#pragma once

// The balance analysis of a map: who starts where, how far each start walks to
// gold, wood, the shore and the other starts, and whether that is fair.
#include "balance/balancereport.h"
#include "balance/startsites.h"
#include "base/result.h"
#include "pud/pudmap.h"

namespace tarnwick::balance {

// The figures of every start that takes part, and the verdict. Fails only for
// a map larger than kMaxAnalysedTiles.
base::Result<BalanceReport> AnalyseBalance(const PudMap& map);

}  // namespace tarnwick::balance
