/*
 * Checks the statistics PudMap works out while loading maps built in memory by PudBuilder. It
 * covers which gold mines count as start mines, the smallest and largest amounts of start mines
 * and of all other mines, per-player unit counts, the file name cut from a path, and the class and
 * census of every tile code. It also covers rounded terrain shares, total lumber and the dominant
 * plain class. Most tests build bytes, read them through Load and check fields of the map or its
 * stats.
 */
#include <gtest/gtest.h>

#include "pud/pudmap.h"
#include "pud/tilecensus.h"
#include "pudbuilder.h"
#include "recordingsink.h"

namespace tarnwick {
namespace {

using test::PudBuilder;
using Record = PudBuilder::Record;

// A refused read fails the test, but the map is still returned, so the checks that follow run on
// whatever was read; the sink's messages are dropped.
PudMap Load(const PudBuilder& builder, const std::string& path = "x.pud") {
    PudMap map;
    test::RecordingSink sink;
    EXPECT_TRUE(map.ReadFromMemory(builder.bytes(), path, sink));
    return map;
}

// Players 0 and 1 are persons starting at (20, 20) and (60, 60), player 2 a
// computer at (40, 40); the rest are empty.
PudBuilder StartMineMap() {
    PudBuilder b;
    b.Owners({5, 5, 4, 3, 3, 3, 3, 3})
        .Units({{20, 20, 0x5E, 0, 0}, {60, 60, 0x5F, 1, 0}, {40, 40, 0x5E, 2, 0}});
    return b;
}

// One parameterised case: the mine records appended after StartMineMap's units, and the expected
// smallest and largest amounts of start mines and of all other mines, 0 meaning none.
struct MineCase {
    const char* what;
    std::vector<Record> mines;  // in file order
    uint32_t startMin, startMax, otherMin, otherMax;
};

class StartMines : public testing::TestWithParam<MineCase> {};

TEST_P(StartMines, AreTheNearestMinesOfPersonPlayersWithinTenTiles) {
    PudBuilder b = StartMineMap();
    // The mines go in as a second unit section, after the one holding the start records.
    b.Units(GetParam().mines);
    const PudMap m = Load(b);
    EXPECT_EQ(m.stats.startMineMin, GetParam().startMin);
    EXPECT_EQ(m.stats.startMineMax, GetParam().startMax);
    EXPECT_EQ(m.stats.otherMineMin, GetParam().otherMin);
    EXPECT_EQ(m.stats.otherMineMax, GetParam().otherMax);
}

// A mine's amount is its record's data times 2500: 600 gives 1,500,000, 4 gives 10,000 and 10
// gives 25,000. In the range case the two start mines give a minimum of 10,000 and a maximum of
// 25,000, and the third mine alone sets both other bounds to 5,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartMines,
    testing::Values(
        MineCase{"no mines", {}, 0, 0, 0, 0},
        // d = 81 from (20, 20): a start mine. d = 100: not.
        MineCase{"just inside", {{10, 19, 0x5C, 15, 600}}, 1500000, 1500000, 0, 0},
        MineCase{"just outside", {{9, 19, 0x5C, 15, 600}}, 0, 0, 1500000, 1500000},
        // Player 0 takes the first, player 1 the second; the third is other.
        MineCase{"range",
                 {{18, 18, 0x5C, 15, 4}, {58, 58, 0x5C, 15, 10}, {30, 30, 0x5C, 15, 2}},
                 10000,
                 25000,
                 5000,
                 5000},
        // Same distance: the later one in the file wins.
        MineCase{"tie", {{18, 18, 0x5C, 15, 4}, {20, 20, 0x5C, 15, 8}}, 20000, 20000, 10000, 10000},
        // The computer's mine is not a start mine.
        MineCase{"computer", {{39, 39, 0x5C, 15, 4}}, 0, 0, 10000, 10000},
        // A start mine holding nothing counts as none.
        MineCase{"empty start mine", {{19, 19, 0x5C, 15, 0}}, 0, 0, 0, 0}),
    [](const auto& testCase) {
        // Test names may hold only letters, digits and underscores; these descriptions hold only
        // letters and spaces, so replacing spaces is enough.
        std::string name = testCase.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Both persons are nearest the mine at (20, 20), yet it adds a single 10,000 to the start range,
// and the far mine with data 6 makes the other range 15,000.
TEST(StartMines, SharedNearestMineIsTakenOnceAndCountedForBoth) {
    PudBuilder b;
    b.Owners({5, 5, 3, 3, 3, 3, 3, 3})
        .Units({{20, 20, 0x5E, 0, 0},
                {22, 22, 0x5E, 1, 0},
                {20, 20, 0x5C, 15, 4},
                {90, 90, 0x5C, 15, 6}});
    const PudMap m = Load(b);
    EXPECT_EQ(m.stats.startMineMin, 10000u);
    EXPECT_EQ(m.stats.startMineMax, 10000u);
    EXPECT_EQ(m.stats.otherMineMin, 15000u);
    EXPECT_EQ(m.stats.otherMineMax, 15000u);
}

// Player 0 is a person with no start record, so distances are taken from (0, 0), and the mine
// there with data 4 becomes its start mine of 10,000.
TEST(StartMines, PlayerWithoutStartRecordIsMeasuredFromTheCorner) {
    PudBuilder b;
    b.Owners({5, 3, 3, 3, 3, 3, 3, 3}).Units({{0, 0, 0x5C, 15, 4}});
    const PudMap m = Load(b);
    EXPECT_EQ(m.stats.startMineMax, 10000u);
}

// Player 1 owns two 0x03 records, one each of 0x68, 0x69 and 0xFF, a gold mine and a start record.
// The mine and start go to their own lists, leaving five player units, of which 0x03 counts 2 and
// 0x68 counts 1.
TEST(UnitCounts, CountUnitsByPlayerAndTypeButNotUnknownTypes) {
    PudBuilder b;
    b.Units({{0, 0, 0x03, 1, 0},
             {0, 0, 0x03, 1, 0},
             {0, 0, 0x68, 1, 0},
             {0, 0, 0x69, 1, 0},
             {0, 0, 0xFF, 1, 0},
             {0, 0, 0x5C, 1, 1},
             {0, 0, 0x5E, 1, 0}});
    const PudMap m = Load(b);
    EXPECT_EQ(m.unitCounts[1][0x03], 2);
    EXPECT_EQ(m.unitCounts[1][0x68], 1);
    EXPECT_EQ(m.unitCounts[1][0x5C], 0);
    EXPECT_EQ(m.unitCounts[1][0x5E], 0);
    EXPECT_EQ(m.playerUnits[1].size(), 5u);  // kept, only not counted
    EXPECT_EQ(m.unitCounts[0][0x03], 0);
}

// A separator of either kind counts, whichever comes last, but one in the first position stays
// part of the name, and a trailing separator leaves an empty name.
TEST(FileName, IsThePathAfterItsLastSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\MAPS\\ALPHA.PUD", "ALPHA.PUD"}, {"/home/me/maps/beta.pud", "beta.pud"},
        {"maps\\win/mixed.pud", "mixed.pud"}, {"maps/unix\\odd.pud", "odd.pud"},
        {"plain.pud", "plain.pud"},           {"\\root.pud", "\\root.pud"},
        {"/root.pud", "/root.pud"},           {"dir/", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(Load(PudBuilder(), path).fileName, name) << path;
}

// Every code against the written-out code ranges, and the census of each code
// alone against its class: one count in the class's lane, or none for a class
// the analysis does not count.
TEST(TileCensus, EveryCodeFallsInItsRangesClassAndLane) {
    using enum TileClass;
    struct Range {
        uint16_t first, last;
        TileClass cls;
    };
    const Range ranges[] = {
        {0x0000, 0x000F, None},       {0x0010, 0x002F, Water},  {0x0030, 0x004F, Coast},
        {0x0050, 0x006F, Ground},     {0x0070, 0x007F, Forest}, {0x0080, 0x008F, Mountain},
        {0x0090, 0x00CF, Walls},      {0x00D0, 0x00FF, None},   {0x0100, 0x01FF, Water},
        {0x0200, 0x02FF, WaterMixed}, {0x0300, 0x03FF, Coast},  {0x0400, 0x04FF, MountainMixed},
        {0x0500, 0x05FF, CoastMixed}, {0x0600, 0x06FF, Ground}, {0x0700, 0x07FF, ForestMixed},
        {0x0800, 0x09FF, Walls},      {0x0A00, 0xFFFF, None},
    };
    // A 32-bit counter lets the loop pass 0xFFFF: a 16-bit one would wrap to 0 after the last code
    // and never end.
    uint32_t code = 0;
    for (const Range& range : ranges) {
        // Each range must begin where the one before ended, so any gap or overlap stops the test.
        ASSERT_EQ(code, range.first) << "the ranges leave a gap";
        for (; code <= range.last; ++code) {
            const uint16_t tile = static_cast<uint16_t>(code);
            ASSERT_EQ(ClassifyTile(tile), range.cls) << std::hex << code;
            TileCensus expected{};
            // Classes numbered below kCountedTileClasses have a lane of their own in the census;
            // any other class leaves it all zero.
            if (static_cast<size_t>(range.cls) < kCountedTileClasses)
                expected[static_cast<size_t>(range.cls)] = 1;
            ASSERT_EQ(CountTiles(std::span(&tile, 1)), expected) << std::hex << code;
        }
    }
    // Shows that the last range ends at 0xFFFF, so every 16-bit code was checked.
    EXPECT_EQ(code, 0x10000u);
}

// A square map of `side` tiles filled with `fill`, after the listed tiles.
PudMap TileMap(uint16_t side, const std::vector<std::pair<uint16_t, int>>& runs,
               uint16_t fill = 0x0050) {
    std::vector<uint16_t> tiles;
    for (const auto& [tile, n] : runs) tiles.insert(tiles.end(), n, tile);
    // size_t{side} keeps side times side from overflowing int; resize pads with fill, or drops
    // tiles past the map when the runs are longer.
    tiles.resize(size_t{side} * side, fill);
    PudBuilder b;
    b.Dim(side, side).Tiles(tiles);
    return Load(b);
}

TEST(Shares, RoundHalfUpAndLeaveTheRestToOpenLand) {
    const PudMap m = TileMap(32, {{0x0070, 128}});  // 12.5 % forest
    // 12.5 rounds half up to 13, and open land is what the other shares leave: 100 - 13 = 87.
    EXPECT_EQ(m.stats.forestPercent, 13);
    EXPECT_EQ(m.stats.openLandPercent, 87);
    EXPECT_EQ(m.stats.waterPercent, 0);
    EXPECT_EQ(m.stats.mountainPercent, 0);
}

TEST(Shares, MixedTilesCountWithTheirClass) {
    const PudMap m =
        TileMap(10, {{0x0020, 10}, {0x0201, 5}, {0x0080, 3}, {0x0402, 2}, {0x0030, 40}});
    // Of 100 tiles, 10 plain and 5 mixed water make 15 %, and 3 plain and 2 mixed mountain make 5
    // %. The 40 coast tiles and 40 ground fill tiles are left to open land: 100 - 15 - 5 = 80.
    EXPECT_EQ(m.stats.waterPercent, 15);
    EXPECT_EQ(m.stats.mountainPercent, 5);
    EXPECT_EQ(m.stats.openLandPercent, 80);
}

TEST(Shares, SharesAddingUpToMoreThanAHundredLeaveNoOpenLand) {
    // 8 of 64 tiles forest, 8 water, 48 mountains: 12.5, 12.5 and 75.
    const PudMap m = TileMap(8, {{0x0070, 8}, {0x0010, 8}}, 0x0080);
    // 13 + 13 + 75 is 101, so open land stops at 0 rather than going below it.
    EXPECT_EQ(m.stats.forestPercent, 13);
    EXPECT_EQ(m.stats.waterPercent, 13);
    EXPECT_EQ(m.stats.mountainPercent, 75);
    EXPECT_EQ(m.stats.openLandPercent, 0);
}

TEST(Shares, MapWithoutTilesIsAllOpenLand) {
    // One map has no DIM at all and the other a 64 by 64 size with no tile section; both give no
    // terrain shares, no lumber and class 0.
    for (const PudMap& m : {Load(PudBuilder()), Load(PudBuilder().Dim(64, 64))}) {
        EXPECT_EQ(m.stats.openLandPercent, 100);
        EXPECT_EQ(m.stats.forestPercent + m.stats.waterPercent + m.stats.mountainPercent, 0);
        EXPECT_EQ(m.stats.totalLumber, 0u);
        EXPECT_EQ(m.dominantClass, 0);
    }
}

TEST(Lumber, ScalesWithTheShareOfPlainForest) {
    struct Case {
        int plain, mixed;
        uint32_t lumber;
    };
    // On 1024 tiles, 100 plain forest tiles give 8,900, 300 plain with 100 mixed give 33,800 and
    // 10 mixed alone give 600, while a single mixed tile gives 0, so the total is not a fixed
    // amount per tile.
    for (const Case& c : {Case{100, 0, 8900}, Case{300, 100, 33800}, Case{0, 10, 600},
                          Case{0, 0, 0}, Case{0, 1, 0}}) {
        const PudMap m = TileMap(32, {{0x0070, c.plain}, {0x0700, c.mixed}});
        EXPECT_EQ(m.stats.totalLumber, c.lumber) << c.plain << " " << c.mixed;
    }
}

TEST(DominantClass, IsTheLargestPlainClassWithTiesToTheEarlier) {
    struct Case {
        int ground, water, forest, mountain, mixedWater;
        uint16_t expected;
    };
    // Each map has 25 tiles with coast filling the rest, and coast never wins even where it
    // outnumbers the others. The cases show 0 for ground, 1 for water, 2 for forest and 3 for
    // mountain, equal counts going to the lower number. Nine mixed water tiles lose to a single
    // ground tile.
    for (const Case& c : {Case{5, 5, 6, 0, 0, 2}, Case{5, 5, 0, 5, 0, 0}, Case{1, 2, 2, 2, 0, 1},
                          Case{1, 0, 0, 2, 0, 3}, Case{1, 0, 0, 0, 9, 0}}) {
        const PudMap m = TileMap(5,
                                 {{0x0050, c.ground},
                                  {0x0010, c.water},
                                  {0x0070, c.forest},
                                  {0x0080, c.mountain},
                                  {0x0200, c.mixedWater}},
                                 0x0030);
        EXPECT_EQ(m.dominantClass, c.expected) << c.ground << c.water << c.forest << c.mountain;
    }
}

}  // namespace
}  // namespace tarnwick
