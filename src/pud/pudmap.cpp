/*
 * Bounds-checked accessors for a decoded map: out-of-range requests get a shared all-zero record
 * or tile 0 instead of failing.
 */
#include "pud/pudmap.h"

namespace tarnwick {

namespace {
const ResourceSite kNoSite{};
const PudUnit kNoUnit{};
}  // namespace

void PudMap::Clear() {
    *this = PudMap();
}

const ResourceSite& PudMap::GetGoldMine(size_t index) const {
    return index < goldMines.size() ? goldMines[index] : kNoSite;
}

const ResourceSite& PudMap::GetOilPatch(size_t index) const {
    return index < oilPatches.size() ? oilPatches[index] : kNoSite;
}

const PudUnit& PudMap::GetPlayerUnit(int player, size_t index) const {
    if (player < 0 || player >= kPlayerSlots) return kNoUnit;
    const auto& units = playerUnits[player];
    return index < units.size() ? units[index] : kNoUnit;
}

uint16_t PudMap::TileAt(int c, int r) const {
    if (c < 0 || r < 0 || c >= width || r >= height) return 0;
    // Widened to size_t before multiplying, so width times row cannot overflow int; the tiles
    // vector may still be shorter than width × height.
    const size_t index = static_cast<size_t>(r) * static_cast<size_t>(width) + c;
    return index < tiles.size() ? tiles[index] : 0;
}

}  // namespace tarnwick
