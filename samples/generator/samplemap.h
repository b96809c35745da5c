#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::samples {

struct UnitRecord {
    uint16_t x, y;
    uint8_t type, owner;
    uint16_t data;
};

// Everything one sample PUD file holds. The player arrays have the 16 slots
// the game's files carry (8 players, 7 unused, 1 neutral).
struct SampleMap {
    std::string fileName;
    std::string description;  // at most 31 characters
    uint16_t side = 0;
    uint16_t version = 0x11;
    uint16_t era = 0;
    std::optional<uint16_t> eraExpansion;  // "ERAX": terrains only the expansion knows
    std::array<uint8_t, 16> owners{};
    std::array<uint8_t, 16> races{};
    std::array<uint16_t, 16> gold{}, lumber{}, oil{};
    std::vector<uint16_t> tiles;
    std::vector<UnitRecord> units;
};

// The sample map of terrain `era` (0 forest, 1 winter, 2 wasteland, 3 swamp)
// and `side` tiles (32, 64, 96 or 128).
SampleMap MakeSampleMap(int era, int side);

// The map as the bytes of a PUD file.
std::vector<uint8_t> PudBytes(const SampleMap& map);

}  // namespace tarnwick::samples
