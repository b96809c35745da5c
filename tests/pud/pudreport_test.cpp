/*
 * Checks FormatThousands and the lines BuildReport makes from a loaded PudMap. The report is a
 * fixed block of map lines, terrain shares and resource totals, then, for each listed slot, a
 * heading, its starting resources and its unit counts. ReportLayout names indices of the fixed
 * lines, and DescriptionLine builds one of them on its own. Maps come from PudBuilder through
 * ReportOf.
 */
#include <gtest/gtest.h>

#include "pud/pudreport.h"
#include "pudbuilder.h"
#include "recordingsink.h"

namespace tarnwick {
namespace {

using test::PudBuilder;

TEST(FormatThousands, GroupsByThree) {
    // A comma goes between each group of three digits counted from the right, up to the largest
    // 32-bit value.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {2500, "2,500"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1005007, "1,005,007"},
        {163837500, "163,837,500"},
        {999999999, "999,999,999"},
        {1000000000, "1,000,000,000"},
        {1002003004, "1,002,003,004"},
        {4294967295u, "4,294,967,295"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text);
}

// The default path uses backslashes and a space, so the File Name line shows only Test Map.pud.
PudReport ReportOf(const PudBuilder& b, const std::string& path = "C:\\maps\\Test Map.pud") {
    PudMap map;
    test::RecordingSink sink;
    EXPECT_TRUE(map.ReadFromMemory(b.bytes(), path, sink));
    return BuildReport(map);
}

TEST(Report, WritesTheSummaryAndOnePlayerBlockPerUsedSlot) {
    // 128 of 1024 tiles are forest, which gives 13 % forest and 87 % open land.
    std::vector<uint16_t> tiles(32 * 32, 0x0050);
    std::fill_n(tiles.begin(), 128, 0x0070);
    PudBuilder b;
    b.Description("100% fun \xE9")
        .Dim(32, 32)
        .Era(1)
        .Owners({5, 3, 4, 3, 3, 3, 3, 0})
        .Sides({1, 0, 0, 0, 0, 0, 0, 7})
        .Words("SGLD", {2000, 0, 5, 0, 0, 0, 0, 0})
        .Words("SLBR", {1000, 0, 0, 0, 0, 0, 0, 0})
        .Words("SOIL", {1000, 0, 0, 0, 0, 0, 0, 0})
        .Tiles(tiles)
        .Units({{10, 10, 0x5E, 0, 0},
                {10, 11, 0x5C, 15, 4},
                {30, 30, 0x5C, 15, 10},
                {5, 5, 0x5D, 15, 4},
                {1, 1, 0x01, 0, 0}});
    // The twelve 0x03 records arrive in separate UNIT sections and are summed into one line of 12.
    b.Units({{2, 2, 0x03, 0, 0}});
    for (int i = 0; i < 11; ++i) b.Units({{3, 3, 0x03, 0, 0}});
    for (int i = 0; i < 120; ++i) b.Units({{4, 4, 0x00, 2, 0}});
    // Mines of 4 and 10 give 14 x 2500 = 35,000 of gold; the one at (10, 11) is player 1's start
    // mine at 10,000, leaving 25,000 as other. Slots with controller 3 get no block, while slot 8
    // with controller 0 and race 7 shows Unknown twice. Player numbers are slot plus one, and the
    // description's % and high byte pass through unchanged.
    const PudReport expected = {
        "File Name:    Test Map.pud",
        "Description:  100% fun \xE9",
        "Dimensions:   32 x 32",
        "Terrain:      Winter",
        "No.Players:   1",
        " ",
        "% Open Land:  87",
        "% Forest:     13",
        "% Water:      0",
        "% Mountains:  0",
        " ",
        "Total Gold:   35,000 (2 mines)",
        "Total Oil:    10,000 (1 patches)",
        "Total Lumber: 11,400",
        "Start Mines:  10,000",
        "Other Mines:  25,000",
        " ",
        "Player 1 (Red) Person - Orc",
        "  (G=2000  L=1000  O=1000)",
        "    1 Grunt",
        "   12 Peon",
        " ",
        "Player 3 (Green) Computer - Human",
        "  (G=5  L=0  O=0)",
        "  120 Footman",
        " ",
        "Player 8 (Yellow) Unknown - Unknown",
        "  (G=0  L=0  O=0)",
    };
    EXPECT_EQ(ReportOf(b), expected);
}

TEST(Report, MinesOfNothingAndRanges) {
    PudBuilder b;
    b.Owners({5, 5, 3, 3, 3, 3, 3, 3})
        .Units({{10, 10, 0x5E, 0, 0},
                {50, 50, 0x5E, 1, 0},
                {9, 9, 0x5C, 15, 4},
                {49, 49, 0x5C, 15, 10},
                {90, 90, 0x5C, 15, 0},
                {80, 80, 0x5C, 15, 0}});
    const PudReport r = ReportOf(b);
    // Empty mines still count toward the 4 mines. Two start mines of 10,000 and 25,000 print as a
    // range, and the other mines, all holding 0, print as None.
    EXPECT_EQ(r[11], "Total Gold:   35,000 (4 mines)");
    EXPECT_EQ(r[14], "Start Mines:  10,000 - 25,000");
    EXPECT_EQ(r[15], "Other Mines:  None");

    const PudReport empty =
        ReportOf(PudBuilder().Units({{1, 1, 0x5C, 15, 0}, {5, 5, 0x5C, 15, 0}}));
    // With mines but no gold the mine count is still shown, while with no oil patches the oil line
    // has no count at all.
    EXPECT_EQ(empty[11], "Total Gold:   0 (2 mines)");
    EXPECT_EQ(empty[12], "Total Oil:    0");

    // A range may start at an empty mine: only a largest amount of 0 is "None".
    const PudReport fromZero = ReportOf(PudBuilder()
                                            .Owners({5, 3, 3, 3, 3, 3, 3, 3})
                                            .Units({
                                                {10, 10, 0x5E, 0, 0},
                                                {9, 9, 0x5C, 15, 0},
                                                {60, 60, 0x5C, 15, 0},
                                                {80, 80, 0x5C, 15, 4},
                                            }));
    EXPECT_EQ(fromZero[14], "Start Mines:  None");  // a start mine of 0 alone
    EXPECT_EQ(fromZero[15], "Other Mines:  0 - 10,000");
}

// Counts are right-aligned in a column of five: the indent shrinks at 10 and 100.
TEST(Report, UnitCountsLineUp) {
    const std::pair<int, const char*> cases[] = {
        {9, "    9 Footman"},   {10, "   10 Footman"},    {99, "   99 Footman"},
        {100, "  100 Footman"}, {1000, "  1000 Footman"},
    };
    // Each count follows a two-space indent in a field three wide, so 1000 spills past it and the
    // line starts with six characters. The 20 lines are the 16 fixed ones, a blank, the heading,
    // the resource line and one unit line.
    for (const auto& [count, line] : cases) {
        const std::vector<PudBuilder::Record> units(static_cast<size_t>(count),
                                                    PudBuilder::Record{1, 1, 0x00, 0, 0});
        const PudReport r =
            ReportOf(PudBuilder().Owners({5, 3, 3, 3, 3, 3, 3, 3}).Sides({0}).Units(units));
        ASSERT_EQ(r.size(), 20u) << count;
        EXPECT_EQ(r[19], line);
    }
}

// The layout names the lines other code picks out of a report.
TEST(Report, LayoutNamesTheFixedLines) {
    // With every slot empty, the report is only the fixed lines.
    const PudReport r = ReportOf(PudBuilder().Description("Far").Owners({3, 3, 3, 3, 3, 3, 3, 3}));
    ASSERT_EQ(r.size(), ReportLayout::kFixedLines);
    EXPECT_EQ(r[ReportLayout::kFileName].substr(0, 14), "File Name:    ");
    EXPECT_EQ(r[ReportLayout::kDescription], "Description:  Far");
    EXPECT_EQ(r[ReportLayout::kDescription], DescriptionLine("Far"));
    // No.Players sits just before kMapLines and a blank line at it; a blank comes before
    // kTotalGold, and the resource lines run from Total Gold to Other Mines.
    EXPECT_EQ(r[ReportLayout::kMapLines - 1], "No.Players:   0");
    EXPECT_EQ(r[ReportLayout::kMapLines], " ");
    EXPECT_EQ(r[ReportLayout::kTotalGold], "Total Gold:   0");
    EXPECT_EQ(r[ReportLayout::kTotalGold - 1], " ");
    EXPECT_EQ(r[ReportLayout::kTotalGold + ReportLayout::kResourceLines - 1], "Other Mines:  None");
}

TEST(Report, MapOfEmptySlotsEndsWithOtherMines) {
    // Era 0 prints as Forest, and a map with no tiles as 100 % open land.
    const PudReport r = ReportOf(PudBuilder().Owners({3, 3, 3, 3, 3, 3, 3, 3}));
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r.back(), "Other Mines:  None");
    EXPECT_EQ(r[3], "Terrain:      Forest");
    EXPECT_EQ(r[6], "% Open Land:  100");
}

TEST(Report, UnknownTerrainAndControllerCodesSayUnknown) {
    const PudReport r = ReportOf(PudBuilder().Era(4).Owners({1, 3, 3, 3, 3, 3, 3, 3}).Sides({3}));
    EXPECT_EQ(r[3], "Terrain:      Unknown");
    EXPECT_EQ(r[17], "Player 1 (Red) Unknown - Unknown");
}

}  // namespace
}  // namespace tarnwick
