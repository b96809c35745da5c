#pragma once

// The balance analysis of a map: who starts where, how far each start walks to
// gold, wood, the shore and the other starts, and whether that is fair.
#include "balance/balancereport.h"
#include "base/result.h"
#include "pud/pudmap.h"

namespace tarnwick::balance {

// True for a player who takes part in a game from a start position: a person
// or the computer, with a start location in the file.
bool TakesPart(const PlayerSlot& player);

// The figures of every start that takes part, and the verdict. Fails only for
// a map larger than kMaxAnalysedTiles.
base::Result<BalanceReport> AnalyseBalance(const PudMap& map);

}  // namespace tarnwick::balance
