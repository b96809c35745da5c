/*
 * Checks the tables that turn numeric codes into names: controllers, terrain, races, player
 * colours and unit types. Unit types also carry footprint sizes and a building test. A code
 * outside a table gives "Unknown".
 */
#include <gtest/gtest.h>

#include <string>

#include "pud/nametables.h"
#include "pud/unittypes.h"

namespace tarnwick {
namespace {

TEST(NameTables, NameEveryCodeAndUnknownBeyond) {
    EXPECT_STREQ(ControllerName(2), "Neutral");
    EXPECT_STREQ(ControllerName(3), "Empty");
    EXPECT_STREQ(ControllerName(5), "Person");
    EXPECT_STREQ(ControllerName(6), "Rescue");
    EXPECT_STREQ(ControllerName(7), "Rescue");
    // Codes 0, 1 and 8 or more have no name, while 6 and 7 share one.
    for (unsigned code : {0u, 1u, 8u, 255u}) EXPECT_STREQ(ControllerName(code), "Unknown") << code;
    EXPECT_STREQ(TerrainName(3), "Swamp");
    EXPECT_STREQ(TerrainName(4), "Unknown");
    EXPECT_STREQ(TerrainName(65535), "Unknown");
    EXPECT_STREQ(RaceName(2), "Noside");
    EXPECT_STREQ(RaceName(3), "Unknown");
    EXPECT_STREQ(PlayerColourName(7), "Yellow");
    EXPECT_EQ(PlayerColourTable[1].colour, 0x02CF570Bu);
}

TEST(UnitTypes, CatalogueHasNamesAndFootprints) {
    EXPECT_STREQ(UnitTypeName(0x68), "Orc Wall");
    EXPECT_EQ(UnitTypeSize(0x68), 1);
    EXPECT_STREQ(UnitTypeName(0x65), "Dark Portal");
    EXPECT_EQ(UnitTypeSize(0x65), 4);
    EXPECT_STREQ(UnitTypeName(0x22), "~22-??");
    EXPECT_STREQ(UnitTypeName(kGoldMineType), "Gold Mine");
    EXPECT_EQ(UnitTypeSize(kOilPatchType), 3);
    EXPECT_STREQ(UnitTypeName(0x69), "Unknown");
    // Placeholder names begin with '~', and exactly five entries of the table have one.
    int placeholders = 0;
    for (const UnitTypeInfo& info : UnitTypeTable) {
        // Every footprint size lies between 1 and 4.
        EXPECT_GE(info.size, 1);
        EXPECT_LE(info.size, 4);
        placeholders += info.name[0] == '~';
    }
    EXPECT_EQ(placeholders, 5);
}

TEST(UnitTypes, BuildingsAreTheTypesThatStandStill) {
    for (const unsigned building : {0x3Au, 0x4Au, 0x5Bu, 0x60u, 0x64u, 0x66u, 0x68u})
        EXPECT_TRUE(UnitTypeIsBuilding(building)) << std::hex << building;
    // Gold mines, oil patches and both start types are not buildings, and neither are 0x69 and
    // 0xFF.
    for (const unsigned other :
         {0x00u, 0x02u, 0x1Eu, 0x39u, unsigned{kGoldMineType}, unsigned{kOilPatchType},
          unsigned{kHumanStartType}, unsigned{kOrcStartType}, 0x69u, 0xFFu})
        EXPECT_FALSE(UnitTypeIsBuilding(other)) << std::hex << other;
}

}  // namespace
}  // namespace tarnwick
