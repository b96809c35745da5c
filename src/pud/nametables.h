#pragma once

#include <array>
#include <cstdint>

namespace tarnwick {

// A player's colour: red in the low byte, then green, then blue, and 0x02 in the
// top byte (draw with the nearest colour of the palette in use).
struct PlayerColour {
    uint32_t colour;
    const char* name;
};

// Indexed by player number 0 to 7.
extern const std::array<PlayerColour, 8> PlayerColourTable;
// Indexed by the "ERA " terrain code 0 to 3.
extern const std::array<const char*, 4> TerrainNames;
// Names of the "OWNR" controller codes 2 to 7: the name of code c is entry c - 2.
extern const std::array<const char*, 6> ControllerNames;
// Indexed by the "SIDE" race code 0 to 2.
extern const std::array<const char*, 3> RaceNames;

inline constexpr uint8_t kControllerEmpty = 3;
inline constexpr uint8_t kControllerComputer = 4;
inline constexpr uint8_t kControllerPerson = 5;

// Lookups for codes read from a file: "Unknown" for every code the tables lack.
const char* TerrainName(unsigned era);
const char* ControllerName(unsigned controller);
const char* RaceName(unsigned race);
// Colour name of player 0 to 7; "Unknown" otherwise.
const char* PlayerColourName(unsigned player);

}  // namespace tarnwick
