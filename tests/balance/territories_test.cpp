// The map shared out among the starts: steps to every tile and who gets
// there first.
#include "balance/territories.h"

#include <gtest/gtest.h>

#include "artmap.h"
#include "balance/balance.h"
#include "balance/distancefield.h"

namespace tarnwick::balance {
namespace {

TEST(Territories, EachTileGoesToTheStartThatReachesItFirst) {
    const base::Result<Territories> territories = MapTerritories(test::LoadArtMap({{
        "1....^...",
        ".....^...",
        ".........",
        "........2",
    }}));
    ASSERT_TRUE(territories.Ok());
    const Territories& t = *territories;
    EXPECT_EQ(t.width, 9);
    EXPECT_EQ(t.height, 4);
    EXPECT_EQ(t.players, (std::vector<int32_t>{1, 2}));
    // Player 1 walks straight to (3,3); player 2 reaches (4,0) round the
    // rock: (7,2), (6,2), (5,2), (4,1), (4,0).
    EXPECT_EQ(t.steps[0][t.Index(3, 3)], 3);
    EXPECT_EQ(t.steps[1][t.Index(4, 0)], 5);
    EXPECT_EQ(t.steps[1][t.Index(8, 3)], 0);
    EXPECT_EQ(t.steps[0][t.Index(5, 0)], kUnreached);  // rock
    EXPECT_EQ(t.owner[t.Index(0, 0)], 0);
    EXPECT_EQ(t.owner[t.Index(4, 0)], 0);
    EXPECT_EQ(t.owner[t.Index(8, 0)], 1);
    EXPECT_EQ(t.owner[t.Index(5, 0)], kNoOwner);
    // Four steps from either start.
    EXPECT_EQ(t.owner[t.Index(4, 2)], kTied);
    EXPECT_EQ(t.owner[t.Index(4, 3)], kTied);
}

TEST(Territories, MinesRecordWhoReachesThemFirstAndWhichAreContested) {
    using Record = test::PudBuilder::Record;
    const std::vector<std::string> rows = {
        ".............",
        ".............",
        "1...........2",
        ".............",
    };
    const base::Result<BalanceReport> report = AnalyseBalance(
        test::LoadArtMap({rows, {}, {Record{6, 1, 0x5C, 15, 40}, Record{1, 0, 0x5C, 15, 8}}}));
    ASSERT_TRUE(report.Ok());
    // The model holds the mines in the reverse of file order.
    EXPECT_EQ(report->mines,
              (std::vector<MineClaim>{{1, 0, 20000, 1, false}, {6, 1, 100000, 2, true}}));
}

}  // namespace
}  // namespace tarnwick::balance
