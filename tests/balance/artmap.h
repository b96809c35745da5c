#pragma once

// Small maps for the balance tests, drawn as rows of characters.
#include <string>
#include <vector>

#include "pud/pudmap.h"
#include "pudbuilder.h"

namespace tarnwick::test {

// One character per tile:
//   '.' ground   ',' coast   '~' water   'T' forest   't' a forest boundary tile
//   '^' rock     '#' wall
//   '1'..'8'  the start location of that player (a person) on ground
//   'G'       the upper-left tile of a gold mine, on ground
//   'O'       the upper-left tile of an oil patch, on water
// Mines and patches are written in reading order; `mineData` gives the data of
// each 'G' in turn (40, that is 100,000 gold, where it runs out). `units`
// follow them in the file; `computers` lists players (1-8) the computer plays.
struct ArtMap {
    std::vector<std::string> rows;
    std::vector<uint16_t> mineData = {};
    std::vector<PudBuilder::Record> units = {};
    std::vector<int> computers = {};
};

Bytes ArtMapBytes(const ArtMap& art);
// The map loaded through the reader; a test fails when it does not load.
PudMap LoadArtMap(const ArtMap& art);

inline constexpr uint16_t kGroundTile = 0x0050;
inline constexpr uint16_t kCoastTile = 0x0030;
inline constexpr uint16_t kWaterTile = 0x0010;
inline constexpr uint16_t kForestTile = 0x0070;
inline constexpr uint16_t kForestBoundaryTile = 0x0731;
inline constexpr uint16_t kRockTile = 0x0080;
inline constexpr uint16_t kWallTile = 0x0090;
inline constexpr uint8_t kTownHall = 0x4A;
inline constexpr uint8_t kFarm = 0x3A;
inline constexpr uint8_t kPeasant = 0x02;

}  // namespace tarnwick::test
