#pragma once

// The start positions that take part in a game, as the analysis walks from
// them.
#include <cstdint>
#include <vector>

#include "balance/walkgrid.h"
#include "pud/pudmap.h"

namespace tarnwick::balance {

// True for a player who takes part in a game from a start position: a person
// or the computer, with a start location in the file.
bool TakesPart(const PlayerSlot& player);

struct StartSite {
    int32_t player = 0;  // 1 to 8
    uint16_t x = 0;      // the start location's tile
    uint16_t y = 0;
    std::vector<uint32_t> cells;  // where its walks begin (WalkGrid::StartCells)
};

// Every start that takes part, by player number.
std::vector<StartSite> FindStarts(const PudMap& map, const WalkGrid& grid);

}  // namespace tarnwick::balance
