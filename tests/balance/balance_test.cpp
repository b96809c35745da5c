// The balance analysis over small drawn maps whose answers are worked out by
// hand.
#include "balance/balance.h"

#include <gtest/gtest.h>

#include "artmap.h"
#include "balance/balancerules.h"
#include "balance/walkgrid.h"
#include "pud/lumberestimate.h"
#include "pud/unittypes.h"
#include "startcompare.h"

namespace tarnwick::balance {
namespace {

using test::ArtMap;
using test::LoadArtMap;
using test::WithoutPlaces;

BalanceReport Analyse(const ArtMap& art) {
    base::Result<BalanceReport> report = AnalyseBalance(LoadArtMap(art));
    EXPECT_TRUE(report.Ok());
    return report.Ok() ? *report : BalanceReport{};
}

TEST(TileRule, BoundaryTilesAreLandOnlyWhenBothTheirKindsAre) {
    struct Case {
        uint16_t tile;
        uint8_t flags;
    };
    const Case cases[] = {
        {0x0050, kLand},                       // light ground
        {0x0066, kLand},                       // dark ground
        {0x0030, kLand},                       // coast
        {0x0341, kLand},                       // dark and light coast
        {0x0520, kLand},                       // coast and ground, either half
        {0x0631, kLand},                       // dark and light ground
        {0x0012, kSea | kWaterTile},           // water
        {0x0100, kSea | kWaterTile},           // dark and light water
        {0x0200, kSea | kWaterTile},           // water in one corner only
        {0x02D0, kSea | kWaterTile},           // water in three corners
        {0x0070, kForestTile | kPlainForest},  // forest
        {0x0700, kForestTile},                 // forest in one corner only
        {0x07D1, kForestTile},                 // forest in three corners
        {0x0080, 0},                           // rock
        {0x0400, 0},                           // rock in one corner
        {0x0090, 0},                           // wall
        {0x0810, 0},                           // wall piece
        {0x0000, 0},                           // no tile
        {0x00D0, 0},                           // codes no tile has
        {0x0A00, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TileFlags(c.tile), c.flags) << std::hex << c.tile;
}

TEST(Balance, MirrorImageStartsGetEqualFiguresAndAFairVerdict) {
    const BalanceReport report = Analyse({{
        "TTTTT...........TTTTT",
        "TT.G...........G...TT",
        "TT.................TT",
        "T...................T",
        ".....................",
        "..1...............2..",
        ".....................",
    }});
    ASSERT_EQ(report.starts.size(), 2u);
    const StartBalance& one = report.starts[0];
    EXPECT_EQ(one.player, 1);
    EXPECT_EQ(one.x, 2);
    EXPECT_EQ(one.y, 5);
    EXPECT_EQ(one.startMine, (MineReach{3, 1, 100000, 1}));
    EXPECT_EQ(one.goldWithin, 200000u);
    // Forest beside land within reach: r0 c1-4, r1 c1, r2 c0-1, r3 c0. The
    // tiles in the corner touch no land.
    EXPECT_EQ(one.lumberWithin, EstimateLumber(8, 0));
    EXPECT_EQ(one.ownMines, 1);
    EXPECT_EQ(one.contestedMines, 0);
    EXPECT_EQ(one.nearestEnemy, (EnemyReach{2, 16}));
    EXPECT_FALSE(one.shoreDistance);
    EXPECT_EQ(one.oilWithin, 0u);
    EXPECT_EQ(report.starts[1].startMine, (MineReach{15, 1, 100000, 1}));
    EXPECT_EQ(WithoutPlaces(one), WithoutPlaces(report.starts[1]));
    EXPECT_TRUE(report.verdict.fair);
    EXPECT_TRUE(report.verdict.notes.empty());
}

TEST(Balance, AStartWithoutAMineNearbyIsNamed) {
    const BalanceReport report = Analyse({{
        "1.G...............................2",
        "...................................",
        "...................................",
        "...................................",
    }});
    ASSERT_EQ(report.starts.size(), 2u);
    EXPECT_EQ(report.starts[0].startMine, (MineReach{2, 0, 100000, 1}));
    EXPECT_EQ(report.starts[0].ownMines, 1);
    // Player 2 reaches the tile beside the mine's right side, column 5.
    EXPECT_EQ(report.starts[1].startMine, (MineReach{2, 0, 100000, 29}));
    EXPECT_EQ(report.starts[1].goldWithin, 0u);
    EXPECT_EQ(report.starts[1].ownMines, 0);
    EXPECT_FALSE(report.verdict.fair);
    EXPECT_EQ(report.verdict.notes,
              std::vector<std::string>{"Player 2 has no gold mine within 24 steps"});
}

TEST(Balance, AStartWalledOffFromEveryMineHasNone) {
    const BalanceReport report = Analyse({{
        "1.G.....^..2",
        "........^...",
        "........^...",
    }});
    EXPECT_FALSE(report.starts[1].startMine);
    EXPECT_FALSE(report.starts[0].nearestEnemy);
    EXPECT_FALSE(report.starts[1].nearestEnemy);
    EXPECT_FALSE(report.verdict.fair);
    EXPECT_EQ(report.verdict.notes,
              (std::vector<std::string>{"Player 2 has no gold mine within 24 steps",
                                        "No land route between any starts: a water map"}));
}

TEST(Balance, StartsSplitByWaterMakeAWaterMapThatStaysFair) {
    const BalanceReport report = Analyse({{
        ".....~~~~~.....",
        "..1..~~~~~..2..",
        ".....~O~~~.....",
        ".....~~~~~.....",
        "G....~~~~~..G..",
        ".....~~~~~.....",
        ".....~~~~~.....",
    }});
    ASSERT_EQ(report.starts.size(), 2u);
    for (const StartBalance& start : report.starts) {
        EXPECT_FALSE(start.nearestEnemy);
        EXPECT_EQ(start.shoreDistance, 2);
        // The patch touches the water beside either shore.
        EXPECT_EQ(start.oilWithin, 50000u);
        EXPECT_EQ(start.startMine->distance, 2);
    }
    EXPECT_TRUE(report.verdict.fair);
    EXPECT_EQ(report.verdict.notes,
              std::vector<std::string>{"No land route between any starts: a water map"});
}

TEST(Balance, OilCountsOnlyWithinReachByWaterFromTheNearestShore) {
    // The patch lies 26 steps down the channel from the water beside player
    // 1's shore; the lake by player 2 has no patch.
    std::vector<std::string> rows(36, "....~~~~");
    rows[0] = "1...~~~~";
    rows[30] = "....~O~~";
    rows[34] = "........";
    rows[35] = "2.~.....";
    const BalanceReport report = Analyse({rows});
    EXPECT_EQ(report.starts[0].shoreDistance, 3);
    EXPECT_EQ(report.starts[0].oilWithin, 0u);
    EXPECT_EQ(report.starts[1].shoreDistance, 1);
    EXPECT_EQ(report.starts[1].oilWithin, 0u);

    rows[30] = "....~~~~";
    rows[26] = "....~O~~";
    EXPECT_EQ(Analyse({rows}).starts[0].oilWithin, 50000u);
}

TEST(Balance, MazeDistancesCountDiagonalStepsAsOne) {
    const BalanceReport serpentine = Analyse({{
        "1......",
        "^^^^^^.",
        ".......",
        ".^^^^^^",
        "......2",
    }});
    // Along the top row to (5,0), then (6,1), (5,2), along to (1,2), then
    // (0,3), (1,4) and along to (6,4).
    EXPECT_EQ(serpentine.starts[0].nearestEnemy, (EnemyReach{2, 18}));
    EXPECT_EQ(serpentine.starts[1].nearestEnemy, (EnemyReach{1, 18}));

    const BalanceReport open = Analyse({{
        "1.....",
        "......",
        "......",
        ".....2",
    }});
    EXPECT_EQ(open.starts[0].nearestEnemy, (EnemyReach{2, 5}));

    // Two blocked tiles that touch at a corner leave the diagonal step open.
    const BalanceReport corner = Analyse({{
        "1^",
        "^2",
    }});
    EXPECT_EQ(corner.starts[0].nearestEnemy, (EnemyReach{2, 1}));
}

TEST(Balance, ForestByOneStartOnlyIsNoted) {
    const BalanceReport report = Analyse({{
        "Tt............T...............",
        "T.............................",
        "T.1..G................G....2..",
        "T.............................",
        "T.............................",
    }});
    // Five plain forest tiles and the boundary tile; the tree in column 14
    // borders land 11 steps away only.
    EXPECT_EQ(report.starts[0].lumberWithin, EstimateLumber(5, 1));
    EXPECT_EQ(report.starts[1].lumberWithin, 0u);
    EXPECT_FALSE(report.verdict.fair);
    EXPECT_EQ(
        report.verdict.notes,
        std::vector<std::string>{"Player 2 has 100% less lumber within 10 steps than player 1"});
}

TEST(Balance, BuildingsBlockTheirFootprintAndUnitsDoNot) {
    const std::vector<std::string> corridor = {
        "^^^^^^^^^^^^",
        "1..........2",
        "^^^^^^^^^^^^",
    };
    const BalanceReport withPeasant = Analyse({corridor, {}, {{5, 1, test::kPeasant, 0, 0}}});
    EXPECT_EQ(withPeasant.starts[0].nearestEnemy, (EnemyReach{2, 11}));
    const BalanceReport withFarm = Analyse({corridor, {}, {{5, 1, test::kFarm, 1, 0}}});
    EXPECT_FALSE(withFarm.starts[0].nearestEnemy);

    // A start inside its own town hall walks out of any side of it: from the
    // hall's corner (4,4) to (5,5), then four steps to player 2.
    std::vector<std::string> field(10, "..........");
    field[2][2] = '1';
    field[9][9] = '2';
    const BalanceReport hall = Analyse({field, {}, {{1, 1, test::kTownHall, 0, 0}}});
    EXPECT_EQ(hall.starts[0].nearestEnemy, (EnemyReach{2, 5}));
    EXPECT_EQ(hall.starts[1].nearestEnemy, (EnemyReach{1, 5}));
}

TEST(Balance, TiesGoToTheRicherMineThenTheFirstInTheFileThenTheLowerPlayer) {
    const std::vector<std::string> rows = {
        ".............",
        ".............",
        "2.....1.....3",
        ".............",
    };
    using Record = test::PudBuilder::Record;
    const Record left{2, 1, kGoldMineType, 15, 40};
    const Record right{8, 1, kGoldMineType, 15, 40};
    const Record richRight{8, 1, kGoldMineType, 15, 60};
    auto startMineX = [&](std::vector<Record> mines) {
        return Analyse({rows, {}, mines}).starts[0].startMine->x;
    };
    EXPECT_EQ(startMineX({left, right}), 2);
    EXPECT_EQ(startMineX({right, left}), 8);
    EXPECT_EQ(startMineX({left, richRight}), 8);
    EXPECT_EQ(Analyse({rows}).starts[0].nearestEnemy, (EnemyReach{2, 6}));
}

TEST(Balance, MinesAreOwnedByTheFirstStartAndContestedWithinTwoSteps) {
    struct Case {
        uint16_t mineX;
        int leftOwn, leftContested, rightOwn, rightContested;
    };
    // Starts at columns 0 and 12; the mine's sides are reached in
    // (mineX - 1) and (12 - mineX - 3) steps.
    const Case cases[] = {
        {5, 0, 1, 0, 1},  // 4 and 4 steps
        {6, 0, 1, 1, 1},  // 5 and 3
        {7, 0, 0, 1, 0},  // 6 and 2
        {3, 1, 0, 0, 0},  // 2 and 6
    };
    for (const Case& c : cases) {
        const BalanceReport report = Analyse({{
                                                  ".............",
                                                  ".............",
                                                  "1...........2",
                                                  ".............",
                                              },
                                              {},
                                              {{c.mineX, 1, kGoldMineType, 15, 40}}});
        SCOPED_TRACE(c.mineX);
        EXPECT_EQ(report.starts[0].ownMines, c.leftOwn);
        EXPECT_EQ(report.starts[0].contestedMines, c.leftContested);
        EXPECT_EQ(report.starts[1].ownMines, c.rightOwn);
        EXPECT_EQ(report.starts[1].contestedMines, c.rightContested);
    }
}

TEST(Balance, OnlyPersonsAndComputersWithAStartTakePart) {
    ArtMap art{{"1...2...3"}};
    art.computers = {2};
    PudMap map = LoadArtMap(art);
    map.players[2].controller = 2;  // neutral
    map.players[5].controller = 5;  // a person without a start location
    const base::Result<BalanceReport> report = AnalyseBalance(map);
    ASSERT_TRUE(report.Ok());
    ASSERT_EQ(report->starts.size(), 2u);
    EXPECT_EQ(report->starts[0].player, 1);
    EXPECT_EQ(report->starts[1].player, 2);
}

TEST(Balance, DamagedMapsGiveFiguresWithinBoundsOrARefusal) {
    // A start and a mine off the map, and rows the file never supplied.
    PudMap map = LoadArtMap({{"1..", "...", "G.2"}});
    map.players[0].startX = 60000;
    map.goldMines.push_back({65000, 65000, 2500});
    map.height = 3000;
    map.tiles.resize(6);
    base::Result<BalanceReport> report = AnalyseBalance(map);
    ASSERT_TRUE(report.Ok());
    EXPECT_FALSE(report->starts[0].startMine);
    EXPECT_FALSE(report->starts[0].nearestEnemy);
    EXPECT_FALSE(report->starts[1].startMine);

    map.width = 4096;
    map.height = 4096;
    report = AnalyseBalance(map);
    ASSERT_FALSE(report.Ok());
    EXPECT_EQ(report.Err().Kind(), base::ErrorKind::TooLarge);

    map = PudMap{};
    report = AnalyseBalance(map);
    ASSERT_TRUE(report.Ok());
    EXPECT_TRUE(report->starts.empty());
    EXPECT_TRUE(report->verdict.fair);
}

}  // namespace
}  // namespace tarnwick::balance
