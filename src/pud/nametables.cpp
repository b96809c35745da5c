/*
 * Fixed name and colour tables for codes read from a map, with lookups that fall back to "Unknown"
 * for any index outside a table.
 */
#include "pud/nametables.h"

namespace tarnwick {

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    // Packs red in the low byte, green next, blue above, with 0x02 in the top byte; Rgb(0xD3, 0,
    // 0) gives 0x020000D3.
    return 0x02000000u | (b << 16) | (g << 8) | r;
}

constexpr const char* kUnknown = "Unknown";

template <typename Table>
const char* NameAt(const Table& table, unsigned index) {
    return index < table.size() ? table[index] : kUnknown;
}

}  // namespace

const std::array<PlayerColour, 8> PlayerColourTable = {{
    {Rgb(0xD3, 0x00, 0x00), "Red"},
    {Rgb(0x0B, 0x57, 0xCF), "Blue"},
    {Rgb(0x2F, 0xC0, 0x97), "Green"},
    {Rgb(0xAB, 0x33, 0x87), "Purple"},
    {Rgb(0xFF, 0x9B, 0x17), "Orange"},
    {Rgb(0x18, 0x18, 0x00), "Black"},
    {Rgb(0xF8, 0xFC, 0xFF), "White"},
    {Rgb(0xFC, 0xE0, 0x00), "Yellow"},
}};

const std::array<const char*, 4> TerrainNames = {"Forest", "Winter", "Wasteland", "Swamp"};

const std::array<const char*, 6> ControllerNames = {"Neutral", "Empty",  "Computer",
                                                    "Person",  "Rescue", "Rescue"};

const std::array<const char*, 3> RaceNames = {"Human", "Orc", "Noside"};

const char* TerrainName(unsigned era) {
    return NameAt(TerrainNames, era);
}

const char* ControllerName(unsigned controller) {
    // Codes 0 and 1 wrap to huge indices and fall outside the table.
    return NameAt(ControllerNames, controller - 2u);
}

const char* RaceName(unsigned race) {
    return NameAt(RaceNames, race);
}

const char* PlayerColourName(unsigned player) {
    // Same bound check as NameAt, but on the name field of the colour record.
    return player < PlayerColourTable.size() ? PlayerColourTable[player].name : kUnknown;
}

}  // namespace tarnwick
