/*
 * Selects the players who take part and pairs each with the grid cells its walks begin from. The
 * player number is the slot index plus one, so the starts come out in player order.
 */
#include "balance/startsites.h"

#include "pud/nametables.h"

namespace tarnwick::balance {

bool TakesPart(const PlayerSlot& player) {
    return player.hasStart &&
           (player.controller == kControllerPerson || player.controller == kControllerComputer);
}

std::vector<StartSite> FindStarts(const PudMap& map, const WalkGrid& grid) {
    std::vector<StartSite> starts;
    for (int p = 0; p < kPlayerSlots; ++p) {
        const PlayerSlot& slot = map.players[p];
        if (!TakesPart(slot)) continue;
        starts.push_back(
            {p + 1, slot.startX, slot.startY, grid.StartCells(slot.startX, slot.startY)});
    }
    return starts;
}

}  // namespace tarnwick::balance
