// The balance analysis over the shared corpus of real maps: every map
// analysed within bounds, the figures unchanged when a map is turned, and
// mirror-image maps made from real terrain judged fair. Skipped when the
// corpus is not there.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "balance/balance.h"
#include "balance/walkgrid.h"
#include "maptransform.h"
#include "pud/mapfilename.h"
#include "pud/nametables.h"
#include "pud/unittypes.h"
#include "startcompare.h"
#include "testfiles.h"

namespace tarnwick::balance {
namespace {

namespace fs = std::filesystem;
using test::Turn;

// Every test here skips when no map could be loaded from this folder.
const fs::path kCorpus = test::CorpusFolder("pud");

// Walks the folder recursively and keeps regular files whose names pass `IsMapFileName` and that
// `Load` accepts. A missing folder gives an empty list. Each map is keyed by its bare file name,
// for messages only.
std::vector<std::pair<std::string, PudMap>> CorpusMaps() {
    std::vector<std::pair<std::string, PudMap>> maps;
    if (!fs::is_directory(kCorpus)) return maps;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kCorpus)) {
        if (!entry.is_regular_file() || !IsMapFileName(entry.path().filename().string())) continue;
        PudMap map;
        if (map.Load(entry.path().string())) maps.emplace_back(entry.path().filename(), map);
    }
    return maps;
}

// A function-local static, so the corpus is read once on first use and shared by every test that
// follows.
const std::vector<std::pair<std::string, PudMap>>& Corpus() {
    static const std::vector<std::pair<std::string, PudMap>> maps = CorpusMaps();
    return maps;
}

#define SKIP_WITHOUT_CORPUS() \
    if (Corpus().empty()) GTEST_SKIP() << "no corpus at " << kCorpus

TEST(TileTurning, MovesTheCornersOfABoundaryTile) {
    struct Case {
        uint16_t tile;
        Turn turn;
        uint16_t turned;
    };
    const Case cases[] = {
        // Forest in the lower-left corner (mask 4).
        {0x0731, Turn::MirrorLeftRight, 0x0771},  // lower right (8)
        {0x0731, Turn::MirrorTopBottom, 0x0701},  // upper left (1)
        {0x0731, Turn::HalfTurn, 0x0711},         // upper right (2)
        // Water along the top edge (mask 3) goes to the bottom (12).
        {0x0224, Turn::HalfTurn, 0x02B4},
        {0x0224, Turn::MirrorLeftRight, 0x0224},
        // Ground but for the upper-left corner (mask 14).
        {0x05D0, Turn::MirrorLeftRight, 0x05C0},  // 13
        {0x05D0, Turn::HalfTurn, 0x0560},         // 7
        // Solid tiles and wall pieces stay.
        {0x0052, Turn::HalfTurn, 0x0052},
        {0x0830, Turn::HalfTurn, 0x0830},
    };
    for (const Case& c : cases) {
        // Each case is also checked in reverse, because applying the same turn twice must give
        // back the original code.
        EXPECT_EQ(test::TurnTile(c.tile, c.turn), c.turned) << std::hex << c.tile;
        EXPECT_EQ(test::TurnTile(c.turned, c.turn), c.tile) << std::hex << c.turned;
    }
}

// The kind of terrain at each corner of a tile (upper left, upper right, lower
// left, lower right); 0 where the code tells none.
std::array<char, 4> Corners(uint16_t tile) {
    static constexpr char kSolid[] = "\0wWcCgGfm";
    static constexpr std::array<std::array<char, 2>, 8> kPairs = {{{0, 0},
                                                                   {'W', 'w'},
                                                                   {'w', 'c'},
                                                                   {'C', 'c'},
                                                                   {'m', 'c'},
                                                                   {'c', 'g'},
                                                                   {'G', 'g'},
                                                                   {'f', 'g'}}};
    // The high byte chooses between a solid tile (0) and a boundary pair (1 to 7), and the next
    // nibble holds either the solid kind or the boundary's corner mask minus one.
    const unsigned high = tile >> 8;
    const unsigned group = (tile >> 4) & 0xF;
    if (high == 0) {
        // Solid groups 9 and above have no kind, so all four corners read 0.
        const char kind = group < 9 ? kSolid[group] : 0;
        return {kind, kind, kind, kind};
    }
    if (high > 7) return {0, 0, 0, 0};
    // Bit i of the mask gives corner i the pair's first kind, and a clear bit gives it the second.
    // For example, 0x0731 has group 3 and mask 4, so only the lower-left corner takes the first
    // kind of pair 7.
    const unsigned mask = group + 1;
    std::array<char, 4> corners{};
    for (unsigned i = 0; i < 4; ++i) corners[i] = kPairs[high][(mask >> i) & 1 ? 0 : 1];
    return corners;
}

// How many corners two neighbouring tiles disagree on, over the whole map.
int CornerMismatches(const PudMap& map) {
    // A corner with no kind agrees with anything, so rock, wall pieces and unknown codes never add
    // mismatches.
    auto differ = [](char a, char b) { return a != 0 && b != 0 && a != b; };
    int mismatches = 0;
    for (int32_t r = 0; r < map.height; ++r)
        for (int32_t c = 0; c < map.width; ++c) {
            const std::array<char, 4> here = Corners(map.TileAt(c, r));
            // A tile's right corners (1 and 3) meet the left corners (0 and 2) of the tile to its
            // right. Its lower corners (2 and 3) meet the upper corners (0 and 1) of the tile
            // below it.
            if (c + 1 < map.width) {
                const std::array<char, 4> right = Corners(map.TileAt(c + 1, r));
                mismatches += differ(here[1], right[0]) + differ(here[3], right[2]);
            }
            if (r + 1 < map.height) {
                const std::array<char, 4> below = Corners(map.TileAt(c, r + 1));
                mismatches += differ(here[2], below[0]) + differ(here[3], below[1]);
            }
        }
    return mismatches;
}

TEST(TileTurning, TurnedCorpusTerrainMeetsCornerToCornerAsBefore) {
    SKIP_WITHOUT_CORPUS();
    int seamless = 0;
    for (const auto& [name, map] : Corpus()) {
        if (!test::EverythingOnTheMap(map)) continue;
        const int before = CornerMismatches(map);
        // Counts maps that are already seamless. A turn must keep each map's count, whatever that
        // count was.
        seamless += before == 0;
        for (const Turn turn : {Turn::MirrorLeftRight, Turn::MirrorTopBottom, Turn::HalfTurn})
            EXPECT_EQ(CornerMismatches(test::TurnMap(map, turn)), before) << name;
    }
    // Real maps are drawn corner to corner; the count must mean something.
    EXPECT_GT(seamless, 50);
}

// Checks bounds that must hold on any map, not exact figures.
TEST(BalanceCorpus, EveryMapIsAnalysedWithinBounds) {
    SKIP_WITHOUT_CORPUS();
    for (const auto& [name, map] : Corpus()) {
        const base::Result<BalanceReport> report = AnalyseBalance(map);
        ASSERT_TRUE(report.Ok()) << name;
        uint64_t allGold = 0;
        for (const ResourceSite& mine : map.goldMines) allGold += mine.amount;
        int32_t owned = 0;
        for (const StartBalance& start : report->starts) {
            SCOPED_TRACE(name + " player " + std::to_string(start.player));
            EXPECT_TRUE(TakesPart(map.players[start.player - 1]));
            EXPECT_LE(start.goldWithin, allGold);
            EXPECT_TRUE(!start.startMine || start.startMine->distance >= 0);
            EXPECT_TRUE(!start.nearestEnemy || start.nearestEnemy->player != start.player);
            EXPECT_TRUE(!start.shoreDistance || *start.shoreDistance >= 0);
            EXPECT_LE(start.contestedMines, static_cast<int32_t>(map.goldMines.size()));
            owned += start.ownMines;
        }
        // Summed over all starts, because a mine can be owned by at most one start. Contested
        // mines may repeat across starts, so they are bounded only per start.
        EXPECT_LE(owned, static_cast<int32_t>(map.goldMines.size())) << name;
        // An unfair verdict must always say why.
        EXPECT_TRUE(report->verdict.fair || !report->verdict.notes.empty()) << name;
    }
}

TEST(BalanceCorpus, TurningAMapKeepsEveryFigure) {
    SKIP_WITHOUT_CORPUS();
    int compared = 0;
    for (const auto& [name, map] : Corpus()) {
        if (!test::EverythingOnTheMap(map)) continue;
        const base::Result<BalanceReport> before = AnalyseBalance(map);
        ASSERT_TRUE(before.Ok()) << name;
        for (const Turn turn : {Turn::MirrorLeftRight, Turn::MirrorTopBottom, Turn::HalfTurn}) {
            const base::Result<BalanceReport> after = AnalyseBalance(test::TurnMap(map, turn));
            ASSERT_TRUE(after.Ok()) << name;
            // The same starts and mines, in the same order, so every tie
            // falls the same way: only the places move.
            std::vector<StartBalance> expected = before->starts;
            // Builds the expected figures by moving each place as the turn would and leaving every
            // other field unchanged.
            for (StartBalance& start : expected) {
                int32_t x = start.x;
                int32_t y = start.y;
                test::TurnPlace(map.width, map.height, 1, turn, x, y);
                start.x = static_cast<uint16_t>(x);
                start.y = static_cast<uint16_t>(y);
                if (!start.startMine) continue;
                x = start.startMine->x;
                y = start.startMine->y;
                // Uses the mine's footprint size because its recorded place is its upper-left
                // tile, which lands on a different corner after a turn.
                test::TurnPlace(map.width, map.height, UnitTypeSize(kGoldMineType), turn, x, y);
                start.startMine->x = static_cast<uint16_t>(x);
                start.startMine->y = static_cast<uint16_t>(y);
            }
            EXPECT_EQ(after->starts, expected) << name;
            EXPECT_EQ(after->verdict.notes, before->verdict.notes) << name;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

// A map whose right half is the left half of `source` seen in a mirror or
// turned half round, with player 1 on the open land nearest the middle of the
// left half and player 2 where that lands. Mines, patches and units wholly in
// the left half are copied across; nothing else stands on it.
std::optional<PudMap> SymmetricMap(const PudMap& source, Turn turn) {
    PudMap map;
    // Width is rounded down to an even number so the halves are equal. For example, 33 columns
    // give 32, and half is 16.
    map.width = source.width & ~1;
    map.height = source.height;
    map.tileCount = static_cast<uint32_t>(map.width * map.height);
    map.tiles.assign(map.tileCount, 0);
    const int32_t half = map.width / 2;
    auto place = [&](int32_t x, int32_t y, int32_t size) {
        test::TurnPlace(map.width, map.height, size, turn, x, y);
        return std::pair{x, y};
    };
    // Each left-half tile is copied as it is, and its turned code is written at its turned place,
    // so the second half has corners that fit.
    for (int32_t r = 0; r < map.height; ++r)
        for (int32_t c = 0; c < half; ++c) {
            const uint16_t tile = source.TileAt(c, r);
            map.tiles[static_cast<size_t>(r) * map.width + c] = tile;
            const auto [x, y] = place(c, r, 1);
            map.tiles[static_cast<size_t>(y) * map.width + x] = test::TurnTile(tile, turn);
        }
    auto inLeftHalf = [&](int32_t x, int32_t y, int32_t size) {
        // The whole footprint must lie inside the left half. A site or unit that crosses the
        // middle is dropped, not cut.
        return x + size <= half && y + size <= map.height;
    };
    auto copySites = [&](const std::vector<ResourceSite>& from, std::vector<ResourceSite>& to,
                         int32_t size) {
        // Each kept site is followed at once by its twin with the same amount, so the order of
        // sites pairs up.
        for (const ResourceSite& site : from) {
            if (!inLeftHalf(site.x, site.y, size)) continue;
            to.push_back(site);
            const auto [x, y] = place(site.x, site.y, size);
            to.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(y), site.amount});
        }
    };
    copySites(source.goldMines, map.goldMines, UnitTypeSize(kGoldMineType));
    copySites(source.oilPatches, map.oilPatches, UnitTypeSize(kOilPatchType));
    for (int p = 0; p < kPlayerSlots; ++p)
        for (const PudUnit& unit : source.playerUnits[p]) {
            const int32_t size = UnitTypeSize(unit.type);
            if (!inLeftHalf(unit.x, unit.y, size)) continue;
            // The twin stays with the same player slot as the unit it copies.
            map.playerUnits[p].push_back(unit);
            const auto [x, y] = place(unit.x, unit.y, size);
            map.playerUnits[p].push_back(
                {static_cast<uint16_t>(x), static_cast<uint16_t>(y), unit.type, unit.data});
        }

    // The grid is built from the finished map, with its buildings, so blocked footprints are never
    // chosen as a start. If building it fails, the map is not used.
    const base::Result<WalkGrid> grid = WalkGrid::FromMap(map);
    if (!grid.Ok()) return std::nullopt;
    std::optional<std::pair<int32_t, int32_t>> start;
    int32_t best = 0;
    for (int32_t r = 0; r < grid->Height(); ++r)
        for (int32_t c = 0; c < half; ++c) {
            if ((grid->Flags(grid->Cell(c, r)) & kLand) == 0) continue;
            // Manhattan distance to the middle of the left half. With half 16 and height 20, that
            // middle is (8, 10). The strict `<` keeps the first such cell in row order.
            const int32_t off = std::abs(c - half / 2) + std::abs(r - map.height / 2);
            if (!start || off < best) {
                start = {c, r};
                best = off;
            }
        }
    if (!start) return std::nullopt;
    const auto [x, y] = place(start->first, start->second, 1);
    // Only slots 0 and 1 are set, both as persons, so exactly two starts take part.
    map.players[0] = {static_cast<uint16_t>(start->first), static_cast<uint16_t>(start->second),
                      true, kControllerPerson};
    map.players[1] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y), true, kControllerPerson};
    return map;
}

TEST(BalanceCorpus, MirrorImageMapsFromRealTerrainAreFair) {
    SKIP_WITHOUT_CORPUS();
    int compared = 0;
    for (const auto& [name, source] : Corpus()) {
        for (const Turn turn : {Turn::MirrorLeftRight, Turn::HalfTurn}) {
            const std::optional<PudMap> map = SymmetricMap(source, turn);
            if (!map) continue;
            const base::Result<BalanceReport> report = AnalyseBalance(*map);
            ASSERT_TRUE(report.Ok()) << name;
            ASSERT_EQ(report->starts.size(), 2u) << name;
            // Once places are set aside, the two starts must match in every figure, because each
            // sees a mirror image of the other's surroundings.
            EXPECT_EQ(test::WithoutPlaces(report->starts[0]),
                      test::WithoutPlaces(report->starts[1]))
                << name;
            EXPECT_TRUE(report->verdict.fair) << name;
            ++compared;
        }
    }
    // More than 100 comparisons are required, so an almost empty corpus cannot pass this test.
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace tarnwick::balance
