#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarnwick {

// The terrain classes the analysis counts tiles by. Codes outside every class
// (shore transitions, walls, roads, rubble, unknown codes) count nowhere and end
// up in the open-land share.
enum class TileClass : uint8_t {
    Ground,
    Water,
    WaterMixed,
    Forest,
    ForestMixed,
    Mountain,
    MountainMixed,
    None,
};

inline constexpr size_t kCountedTileClasses = 7;  // all but None

TileClass ClassifyTile(uint16_t tile);

// How many tiles fall in each class, indexed by TileClass (None is not kept).
using TileCensus = std::array<uint32_t, kCountedTileClasses>;
TileCensus CountTiles(std::span<const uint16_t> tiles);

}  // namespace tarnwick
