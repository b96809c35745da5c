#include "pud/tilecensus.h"

#include <algorithm>

namespace tarnwick {

namespace {

using enum TileClass;

// Codes below 0x0100 are classed by their second hex digit (0x0010..0x00F0)...
constexpr std::array<TileClass, 16> kByLowGroup = {
    None,     Water, Water, Coast, Coast, Ground, Ground, Forest,
    Mountain, Walls, Walls, Walls, Walls, None,   None,   None,
};

// ...codes from 0x0100 up by their high byte; only 0x01 to 0x09 mean anything.
constexpr std::array<TileClass, 10> kByHighByte = {
    None, Water, WaterMixed, Coast, MountainMixed, CoastMixed, Ground, ForestMixed, Walls, Walls,
};

}  // namespace

TileClass ClassifyTile(uint16_t tile) {
    const unsigned high = tile >> 8;
    if (high == 0) return kByLowGroup[(tile >> 4) & 0xF];
    return high < kByHighByte.size() ? kByHighByte[high] : None;
}

TileCensus CountTiles(std::span<const uint16_t> tiles) {
    // Counted one class lookup per tile: at -O2 this keeps pace with counting
    // every class in parallel lanes (bench/pud, CountTiles).
    std::array<uint32_t, static_cast<size_t>(None) + 1> all{};
    for (const uint16_t tile : tiles) ++all[static_cast<size_t>(ClassifyTile(tile))];
    TileCensus census{};
    std::copy_n(all.begin(), census.size(), census.begin());
    return census;
}

}  // namespace tarnwick
