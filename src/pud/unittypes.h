#pragma once

#include <array>
#include <cstdint>

namespace tarnwick {

// One entry of the unit catalogue: the side of the unit's square footprint in
// tiles (1 to 4) and its name.
struct UnitTypeInfo {
    int32_t size;
    const char* name;
};

// Indexed by the type id of a UNIT record, 0x00 to 0x68. Ids 0x69 and above have
// no entry; use UnitTypeName / UnitTypeSize for ids that come from a file.
extern const std::array<UnitTypeInfo, 105> UnitTypeTable;

// Type ids the reader treats specially; records of these types never become
// player units.
inline constexpr uint8_t kGoldMineType = 0x5C;
inline constexpr uint8_t kOilPatchType = 0x5D;
inline constexpr uint8_t kHumanStartType = 0x5E;
inline constexpr uint8_t kOrcStartType = 0x5F;

// Name of a unit type id; "Unknown" for ids without an entry.
const char* UnitTypeName(unsigned type);
// Footprint side in tiles; 1 for ids without an entry.
int32_t UnitTypeSize(unsigned type);
// True for the types that stand still on their footprint: buildings, towers,
// walls and the like, not gold mines, oil patches or start locations. Ids
// without an entry are taken for units that walk.
bool UnitTypeIsBuilding(unsigned type);

}  // namespace tarnwick
