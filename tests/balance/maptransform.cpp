/*
 * Mirrors a PUD map left to right, top to bottom, or both at once (a half turn). TurnMap copies
 * the map and moves each tile with TurnPlace, rewriting boundary tile codes with TurnTile. It then
 * moves every mine, patch, unit and start by its footprint. EverythingOnTheMap checks beforehand
 * that nothing hangs past the right or bottom edge, since such a thing would land below zero once
 * turned.
 */
#include "maptransform.h"

#include "pud/unittypes.h"

namespace tarnwick::test {

namespace {

// A half turn mirrors both ways, so it answers true for either axis.
bool Flips(Turn turn, bool leftRight) {
    if (turn == Turn::HalfTurn) return true;
    return leftRight ? turn == Turn::MirrorLeftRight : turn == Turn::MirrorTopBottom;
}

}  // namespace

uint16_t TurnTile(uint16_t tile, Turn turn) {
    const unsigned high = tile >> 8;
    if (high < 0x01 || high > 0x07) return tile;
    unsigned mask = ((tile >> 4) & 0xF) + 1;
    // Swaps left and right corners, bit 0 with 1 and bit 2 with 3. Y = 0 gives mask 1 (upper
    // left), which becomes 2, so 0x0100 turns into 0x0110.
    if (Flips(turn, true)) mask = ((mask & 0x5) << 1) | ((mask & 0xA) >> 1);
    // Swaps the upper pair with the lower pair; after both swaps a half turn takes mask 1 to 8.
    if (Flips(turn, false)) mask = ((mask & 0x3) << 2) | ((mask & 0xC) >> 2);
    return static_cast<uint16_t>((tile & 0xFF0F) | ((mask - 1) << 4));
}

void TurnPlace(int32_t width, int32_t height, int32_t size, Turn turn, int32_t& x, int32_t& y) {
    // Measured from the far edge, less the footprint: a 2-wide mine at x = 0 on a 32-wide map
    // lands at 30, covering 30 and 31.
    if (Flips(turn, true)) x = width - x - size;
    if (Flips(turn, false)) y = height - y - size;
}

bool EverythingOnTheMap(const PudMap& map) {
    auto on = [&](int32_t x, int32_t y, int32_t size) {
        return x + size <= map.width && y + size <= map.height;
    };
    for (const ResourceSite& mine : map.goldMines)
        if (!on(mine.x, mine.y, UnitTypeSize(kGoldMineType))) return false;
    for (const ResourceSite& patch : map.oilPatches)
        if (!on(patch.x, patch.y, UnitTypeSize(kOilPatchType))) return false;
    for (const auto& units : map.playerUnits)
        for (const PudUnit& unit : units)
            if (!on(unit.x, unit.y, UnitTypeSize(unit.type))) return false;
    for (const PlayerSlot& player : map.players)
        if (player.hasStart && !on(player.startX, player.startY, 1)) return false;
    return map.tiles.size() == map.tileCount;
}

PudMap TurnMap(const PudMap& map, Turn turn) {
    PudMap turned = map;
    for (int32_t r = 0; r < map.height; ++r)
        for (int32_t c = 0; c < map.width; ++c) {
            int32_t x = c;
            int32_t y = r;
            TurnPlace(map.width, map.height, 1, turn, x, y);
            // Reads from the untouched source map, so no tile is read after being overwritten by
            // its mirror.
            turned.tiles[static_cast<size_t>(y) * map.width + x] = TurnTile(map.TileAt(c, r), turn);
        }
    auto place = [&](uint16_t& px, uint16_t& py, int32_t size) {
        int32_t x = px;
        int32_t y = py;
        TurnPlace(map.width, map.height, size, turn, x, y);
        px = static_cast<uint16_t>(x);
        py = static_cast<uint16_t>(y);
    };
    for (ResourceSite& mine : turned.goldMines) place(mine.x, mine.y, UnitTypeSize(kGoldMineType));
    for (ResourceSite& patch : turned.oilPatches)
        place(patch.x, patch.y, UnitTypeSize(kOilPatchType));
    for (auto& units : turned.playerUnits)
        for (PudUnit& unit : units) place(unit.x, unit.y, UnitTypeSize(unit.type));
    for (PlayerSlot& player : turned.players)
        if (player.hasStart) place(player.startX, player.startY, 1);
    return turned;
}

}  // namespace tarnwick::test
