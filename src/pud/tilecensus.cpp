#include "pud/tilecensus.h"

namespace tarnwick {

namespace {

using enum TileClass;

// Codes below 0x0100 are classed by their second hex digit (0x0010..0x00F0)...
constexpr std::array<TileClass, 16> kByLowGroup = {
    None,     Water, Water, None, None, Ground, Ground, Forest,
    Mountain, None,  None,  None, None, None,   None,   None,
};

// ...codes from 0x0100 up by their high byte; only 0x01 to 0x07 mean anything.
constexpr std::array<TileClass, 8> kByHighByte = {
    None, Water, WaterMixed, None, MountainMixed, None, Ground, ForestMixed,
};

}  // namespace

TileClass ClassifyTile(uint16_t tile) {
    const unsigned high = tile >> 8;
    if (high == 0) return kByLowGroup[(tile >> 4) & 0xF];
    return high < kByHighByte.size() ? kByHighByte[high] : None;
}

TileCensus CountTiles(std::span<const uint16_t> tiles) {
    // One counter slot more than the classes kept, so None needs no branch.
    std::array<uint32_t, kCountedTileClasses + 1> counts{};
    for (const uint16_t tile : tiles) ++counts[static_cast<size_t>(ClassifyTile(tile))];
    TileCensus census{};
    for (size_t i = 0; i < census.size(); ++i) census[i] = counts[i];
    return census;
}

}  // namespace tarnwick
