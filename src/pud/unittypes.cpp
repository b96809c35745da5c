/*
 * Holds the unit catalogue, indexed by type id, and the lookups for ids read from a file. Ids past
 * the table get a fallback name or size. The building test combines the catalogue's order, units
 * before buildings, with the four special ids.
 */
#include "pud/unittypes.h"

namespace tarnwick {

// Position in the table is the type id, so inserting or removing an entry shifts every later id.
// The hex comments mark every sixteenth id. If fewer than 105 entries were listed, the rest would
// be zero-filled with a null name, and UnitTypeName would return that null.
const std::array<UnitTypeInfo, 105> UnitTypeTable = {{
    {1, "Footman"},
    {1, "Grunt"},
    {1, "Peasant"},
    {1, "Peon"},
    {1, "Ballista"},
    {1, "Catapult"},
    {1, "Knight"},
    {1, "Ogre"},
    {1, "Archer"},
    {1, "Axethrower"},
    {1, "Mage"},
    {1, "Death Knight"},
    {1, "Paladin"},
    {1, "Ogre-Mage"},
    {1, "Dwarves"},
    {1, "Goblin Sapper"},
    {1, "Attack Peasant"},  // 0x10
    {1, "Attack Peon"},
    {1, "Ranger"},
    {1, "Berserker"},
    {1, "Alleria"},
    {1, "Teron Gorefiend"},
    {1, "Kurdan and Sky'ree"},
    {1, "Dentarg"},
    {1, "Khadgar"},
    {1, "Grom Hellscream"},
    {1, "Human Tanker"},
    {1, "Orc Tanker"},
    {1, "Human Transport"},
    {1, "Orc Transport"},
    {1, "Elven Destroyer"},
    {1, "Troll Destroyer"},
    {1, "Battleship"},  // 0x20
    {1, "Juggernaught"},
    {1, "~22-??"},
    {1, "Deathwing"},
    {1, "~24-??"},
    {1, "~25-??"},
    {1, "Gnomish Submarine"},
    {1, "Giant Turtle"},
    {1, "Gnomish Flying Machine"},
    {1, "Goblin Zepplin"},
    {1, "Gryphon Rider"},
    {1, "Dragon"},
    {1, "Turalyon"},
    {1, "Eye of Kilrogg"},
    {1, "Danath"},
    {1, "Khorgath Bladefist"},
    {1, "~30-??"},  // 0x30
    {1, "Cho'gall"},
    {1, "Lothar"},
    {1, "Gul'dan"},
    {1, "Uther Lightbringer"},
    {1, "Zuljin"},
    {1, "~36-??"},
    {1, "Skeleton"},
    {1, "Daemon"},
    {1, "Critter"},
    {2, "Farm"},
    {2, "Pig Farm"},
    {3, "Human Barracks"},
    {3, "Orc Barracks"},
    {3, "Church"},
    {3, "Altar of Storms"},
    {2, "Human Scout Tower"},  // 0x40
    {2, "Orc Scout Tower"},
    {3, "Stables"},
    {3, "Ogre Mound"},
    {3, "Gnomish Inventor"},
    {3, "Goblin Alchemist"},
    {3, "Gryphon Aviary"},
    {3, "Dragon Roost"},
    {3, "Human Shipyard"},
    {3, "Orc Shipyard"},
    {4, "Town Hall"},
    {4, "Great Hall"},
    {3, "Elven Lumber Mill"},
    {3, "Troll Lumber Mill"},
    {3, "Human Foundry"},
    {3, "Orc Foundry"},
    {3, "Mage Tower"},  // 0x50
    {3, "Temple of the Damned"},
    {3, "Human Blacksmith"},
    {3, "Orc Blacksmith"},
    {3, "Human Refinery"},
    {3, "Orc Refinery"},
    {3, "Human Oil Platform"},
    {3, "Orc Oil Platform"},
    {4, "Keep"},
    {4, "Stronghold"},
    {4, "Castle"},
    {4, "Fortress"},
    {3, "Gold Mine"},
    {3, "Oil Patch"},
    {1, "Human Start"},
    {1, "Orc Start"},
    {2, "Human Guard Tower"},  // 0x60
    {2, "Orc Guard Tower"},
    {2, "Human Cannon Tower"},
    {2, "Orc Cannon Tower"},
    {2, "Circle of Power"},
    {4, "Dark Portal"},
    {2, "Runestone"},
    {1, "Human Wall"},
    {1, "Orc Wall"},
}};

const char* UnitTypeName(unsigned type) {
    // File ids can reach 0xFF; anything from 0x69 up gets "Unknown" instead of a read past the
    // table.
    return type < UnitTypeTable.size() ? UnitTypeTable[type].name : "Unknown";
}

int32_t UnitTypeSize(unsigned type) {
    // Ids without an entry count as a one-tile footprint.
    return type < UnitTypeTable.size() ? UnitTypeTable[type].size : 1;
}

bool UnitTypeIsBuilding(unsigned type) {
    // The catalogue lists the units that walk, sail or fly first (up to the
    // critter, 0x39), then the buildings from the farm (0x3A); the resources
    // and start locations sit among them, and the towers, the portal, the
    // runestone and the wall pieces follow them up to the end of the table.
    constexpr unsigned kFirstBuilding = 0x3A;
    // For example, 0x39 (Critter) and 0x69 both give false here, while 0x3A (Farm) goes on to the
    // next test.
    if (type < kFirstBuilding || type >= UnitTypeTable.size()) return false;
    // Of the ids 0x3A to 0x68, only these four are not buildings: 0x5C gold mine, 0x5D oil patch,
    // and 0x5E and 0x5F the start locations.
    return type != kGoldMineType && type != kOilPatchType && type != kHumanStartType &&
           type != kOrcStartType;
}

}  // namespace tarnwick
