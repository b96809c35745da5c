/*
 * Judges a map's balance by walking from each player's start across a grid built from the map.
 * AnalyseBalance finds the start sites, then runs one StartWalker over them in turn; each walk
 * fills the start's mine, lumber, shore and oil figures and records its steps to every gold mine.
 * Those per-start mine distances go to ClaimMines, which credits mines and contests, and only then
 * does JudgeBalance see the starts. The walker reuses its distance fields between walks, so
 * StepsTo reads whichever start was walked last.
 */
#include "balance/balance.h"

#include <algorithm>

#include "balance/balancerules.h"
#include "balance/distancefield.h"
#include "balance/startsites.h"
#include "balance/verdict.h"
#include "balance/walkgrid.h"
#include "pud/lumberestimate.h"
#include "pud/unittypes.h"

namespace tarnwick::balance {

namespace {

// Widens the cell to 64 bits before adding a signed neighbour step, so a negative step is applied
// before the sum goes back to an unsigned index.
bool Beside(const WalkGrid& grid, uint32_t cell, uint8_t flag) {
    for (const int32_t step : grid.NeighbourSteps())
        if (grid.Flags(static_cast<uint32_t>(static_cast<int64_t>(cell) + step)) & flag)
            return true;
    return false;
}

class StartWalker {
public:
    // forestSeen_ starts at 0 and walk_ is raised before each count, so no forest tile counts as
    // already seen on the first walk.
    StartWalker(const PudMap& map, const WalkGrid& grid)
        : map_(map), grid_(grid), land_(grid), sea_(grid), forestSeen_(grid.CellCount(), 0) {}

    // Walks from one start; `mineDistance` gets the steps to each gold mine
    // (kUnreached where it cannot be reached).
    void Walk(std::span<const uint32_t> cells, StartBalance& start,
              std::vector<int32_t>& mineDistance) {
        // Must come first: every measure below reads the land distances spread here.
        land_.Spread(cells, kLand);
        MeasureMines(start, mineDistance);
        start.lumberWithin = LumberWithin();
        MeasureShore(start);
    }

    // Steps from the last walk's start to another start's cells.
    int32_t StepsTo(std::span<const uint32_t> cells) const {
        int32_t nearest = kUnreached;
        for (const uint32_t cell : cells) {
            const int32_t steps = land_.Arrival(cell);
            if (steps != kUnreached && (nearest == kUnreached || steps < nearest)) nearest = steps;
        }
        return nearest;
    }

private:
    // Resets every mine to kUnreached first. The start mine is the nearest reachable one, and at
    // equal steps the richer: mines 10 steps away with 5000 and 8000 gold pick the 8000 one.
    void MeasureMines(StartBalance& start, std::vector<int32_t>& mineDistance) {
        const int32_t mineSize = UnitTypeSize(kGoldMineType);
        const std::vector<ResourceSite>& mines = map_.goldMines;
        mineDistance.assign(mines.size(), kUnreached);
        // The model holds the mines in the reverse of file order: going down
        // from the end meets them as the file has them, so a tie keeps the
        // mine that comes first in the file.
        for (size_t i = mines.size(); i-- > 0;) {
            const ResourceSite& mine = mines[i];
            const int32_t steps = land_.ToSideOf({mine.x, mine.y, mineSize});
            mineDistance[i] = steps;
            if (steps == kUnreached) continue;
            if (steps <= kGoldRadius) start.goldWithin += mine.amount;
            const std::optional<MineReach>& best = start.startMine;
            if (!best || steps < best->distance ||
                (steps == best->distance && mine.amount > best->gold))
                start.startMine = MineReach{mine.x, mine.y, mine.amount, steps};
        }
    }

    // Forest tiles beside the tiles reached within kLumberRadius, each once,
    // counted as the report counts the lumber of the whole map.
    uint32_t LumberWithin() {
        // A fresh walk number makes the tiles the previous start counted count again, while a tree
        // beside several reached cells still counts once for this start.
        ++walk_;
        uint32_t plain = 0;
        uint32_t boundary = 0;
        for (const uint32_t cell : land_.Reached()) {
            // The break relies on Reached() listing cells by increasing distance.
            if (land_.At(cell) > kLumberRadius) break;
            for (const int32_t step : grid_.NeighbourSteps()) {
                const auto tree = static_cast<uint32_t>(static_cast<int64_t>(cell) + step);
                const uint8_t flags = grid_.Flags(tree);
                if ((flags & kForestTile) == 0 || forestSeen_[tree] == walk_) continue;
                forestSeen_[tree] = walk_;
                ++((flags & kPlainForest) ? plain : boundary);
            }
        }
        return EstimateLumber(plain, boundary);
    }

    // The nearest land beside water, and the oil a ship from there reaches.
    void MeasureShore(StartBalance& start) {
        // Once the nearest shore distance is set, later cells beyond it end the loop, so shore_
        // holds every land cell beside water at that distance. With no shore, shoreDistance stays
        // empty and no oil is added.
        shore_.clear();
        for (const uint32_t cell : land_.Reached()) {
            if (start.shoreDistance && land_.At(cell) > *start.shoreDistance) break;
            if ((grid_.Flags(cell) & kLand) == 0 || !Beside(grid_, cell, kWaterTile)) continue;
            start.shoreDistance = land_.At(cell);
            shore_.push_back(cell);
        }
        if (shore_.empty() || map_.oilPatches.empty()) return;
        // Oil is measured by sea steps from the water beside those nearest shore cells.
        water_.clear();
        for (const uint32_t cell : shore_)
            for (const int32_t step : grid_.NeighbourSteps()) {
                const auto wet = static_cast<uint32_t>(static_cast<int64_t>(cell) + step);
                if (grid_.Flags(wet) & kSea) water_.push_back(wet);
            }
        sea_.Spread(water_, kSea);
        const int32_t patchSize = UnitTypeSize(kOilPatchType);
        for (const ResourceSite& patch : map_.oilPatches) {
            const int32_t steps = sea_.ToSideOf({patch.x, patch.y, patchSize});
            if (steps != kUnreached && steps <= kOilRadius) start.oilWithin += patch.amount;
        }
    }

    const PudMap& map_;
    const WalkGrid& grid_;
    DistanceField land_;
    DistanceField sea_;
    std::vector<uint32_t> forestSeen_;  // the walk that last counted each forest tile
    uint32_t walk_ = 0;
    std::vector<uint32_t> shore_;
    std::vector<uint32_t> water_;
};

// Which start reaches each mine first, and which mines two starts race for.
std::vector<MineClaim> ClaimMines(const std::vector<ResourceSite>& mines,
                                  const std::vector<std::vector<int32_t>>& mineDistance,
                                  std::vector<StartBalance>& starts) {
    // Gives one claim per mine, in file order, even for mines no start reaches; those keep no
    // first player and are not contested. mineDistance must hold one row per start, in the order
    // of starts.
    std::vector<MineClaim> claims;
    for (size_t m = 0; m < mines.size(); ++m) {
        MineClaim& claim = claims.emplace_back();
        claim.x = mines[m].x;
        claim.y = mines[m].y;
        claim.gold = mines[m].amount;
        int32_t best = kUnreached;
        for (const std::vector<int32_t>& distances : mineDistance)
            if (distances[m] != kUnreached && (best == kUnreached || distances[m] < best))
                best = distances[m];
        if (best == kUnreached) continue;
        size_t first = 0;
        size_t racing = 0;
        for (const std::vector<int32_t>& distances : mineDistance) {
            if (distances[m] == kUnreached) continue;
            first += distances[m] == best;
            // first counts the starts at the best distance; racing counts those within
            // kContestMargin of it.
            racing += distances[m] <= best + kContestMargin;
        }
        claim.contested = racing > 1;
        for (size_t s = 0; s < starts.size(); ++s) {
            const int32_t steps = mineDistance[s][m];
            if (steps == kUnreached) continue;
            // Only a sole nearest start owns the mine: two starts both at 20 steps make first 2,
            // so neither gains ownMines nor becomes firstPlayer.
            if (steps == best && first == 1) {
                ++starts[s].ownMines;
                claim.firstPlayer = starts[s].player;
            }
            if (steps <= best + kContestMargin && claim.contested) ++starts[s].contestedMines;
        }
    }
    return claims;
}

}  // namespace

base::Result<BalanceReport> AnalyseBalance(const PudMap& map) {
    base::Result<WalkGrid> built = WalkGrid::FromMap(map);
    // A grid that cannot be built ends the analysis with its error.
    if (!built) return built.Err();
    const WalkGrid& grid = *built;

    BalanceReport report;
    std::vector<std::vector<uint32_t>> startCells;
    // startCells stays parallel to report.starts by index, as StepsTo and Walk need.
    for (const StartSite& site : FindStarts(map, grid)) {
        StartBalance start;
        start.player = site.player;
        start.x = site.x;
        start.y = site.y;
        report.starts.push_back(start);
        startCells.push_back(site.cells);
    }

    StartWalker walker(map, grid);
    // One row of mine distances per start, filled by that start's walk.
    std::vector<std::vector<int32_t>> mineDistance(report.starts.size());
    for (size_t s = 0; s < report.starts.size(); ++s) {
        StartBalance& start = report.starts[s];
        walker.Walk(startCells[s], start, mineDistance[s]);
        // Starts come by player number, so a tie keeps the lower one.
        for (size_t other = 0; other < report.starts.size(); ++other) {
            if (other == s) continue;
            const int32_t steps = walker.StepsTo(startCells[other]);
            if (steps == kUnreached) continue;
            if (!start.nearestEnemy || steps < start.nearestEnemy->distance)
                start.nearestEnemy = EnemyReach{report.starts[other].player, steps};
        }
    }
    // Runs only after every walk, since it compares all starts' distances to each mine.
    report.mines = ClaimMines(map.goldMines, mineDistance, report.starts);
    // Follows ClaimMines, which fills the starts' ownMines and contestedMines the verdict reads.
    report.verdict = JudgeBalance(report.starts);
    return report;
}

}  // namespace tarnwick::balance
