#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarnwick {

// What a tile code shows. A mixed class is a boundary tile between the class it
// is named after and a second one (water and coast, forest and ground, mountains
// and coast, coast and ground). Unknown codes are None.
enum class TileClass : uint8_t {
    Ground,
    Water,
    WaterMixed,
    Forest,
    ForestMixed,
    Mountain,
    MountainMixed,
    Coast,
    CoastMixed,
    Walls,
    None,
};

// The analysis counts the classes before Coast; coast, walls and unknown codes
// count nowhere and end up in the open-land share.
inline constexpr size_t kCountedTileClasses = 7;

TileClass ClassifyTile(uint16_t tile);

// How many tiles fall in each counted class, indexed by TileClass.
using TileCensus = std::array<uint32_t, kCountedTileClasses>;
TileCensus CountTiles(std::span<const uint16_t> tiles);

}  // namespace tarnwick
