/*
 * Checks SummarizeMapFile, which reads a map file by path into a MapSummary. On success loaded is
 * true, error is empty, and the size, era, player count, gold and oil totals and description are
 * filled. On failure loaded is false and error holds the reader's message.
 */
#include "pud/mapsummary.h"

#include <gtest/gtest.h>

#include "pud/unittypes.h"
#include "pudbuilder.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::PudBuilder;

TEST(MapSummary, TakesTheFiguresOfAMapOrTheReadersMessage) {
    const Bytes map = PudBuilder()
                          .Dim(64, 32)
                          .Era(2)
                          .Owners({5, 5, 4, 3, 3, 3, 3, 3})
                          .Description("Two islands")
                          .Units({{4, 4, kGoldMineType, 15, 4}, {9, 9, kOilPatchType, 15, 2}})
                          .bytes();
    const test::TempDir dir;
    const std::string good = dir.Write("good.pud", map);
    const std::string junk = dir.Write("junk.pud", Bytes{'n', 'o', 'p', 'e'});

    const MapSummary s = SummarizeMapFile(good);
    EXPECT_TRUE(s.loaded);
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.width, 64);
    EXPECT_EQ(s.height, 32);
    EXPECT_EQ(s.era, 2);
    // Two of the owner codes are 5, and two players are expected.
    EXPECT_EQ(s.playerCount, 2);
    EXPECT_EQ(s.totalGold, 10000u);
    EXPECT_EQ(s.totalOil, 5000u);
    EXPECT_EQ(s.description, "Two islands");

    const struct {
        std::string path;
        const char* message;
    } failures[] = {
        {junk, "Not a Warcraft II PUD file"},
        {dir.File("missing.pud"), "Could not open file"},
    };
    for (const auto& f : failures) {
        const MapSummary failed = SummarizeMapFile(f.path);
        EXPECT_FALSE(failed.loaded) << f.path;
        EXPECT_EQ(failed.error, f.message) << f.path;
    }
}

}  // namespace
}  // namespace tarnwick
