#include "balance/balance.h"

#include <algorithm>

#include "balance/balancerules.h"
#include "balance/distancefield.h"
#include "balance/verdict.h"
#include "balance/walkgrid.h"
#include "pud/lumberestimate.h"
#include "pud/nametables.h"
#include "pud/unittypes.h"

namespace tarnwick::balance {

namespace {

// Where a start's walks begin: its tile, or the whole footprint of the
// building standing on it (a town hall placed on the start), so that the
// walk leaves by any side of it. A start off the grid walks nowhere.
std::vector<uint32_t> StartCells(const WalkGrid& grid, int32_t x, int32_t y) {
    if (!grid.Contains(x, y)) return {};
    const std::optional<Footprint> building = grid.BuildingAt(x, y);
    if (!building) return {grid.Cell(x, y)};
    std::vector<uint32_t> cells;
    for (int32_t r = building->y; r < building->y + building->size; ++r)
        for (int32_t c = building->x; c < building->x + building->size; ++c)
            if (grid.Contains(c, r)) cells.push_back(grid.Cell(c, r));
    return cells;
}

bool Beside(const WalkGrid& grid, uint32_t cell, uint8_t flag) {
    for (const int32_t step : grid.NeighbourSteps())
        if (grid.Flags(static_cast<uint32_t>(static_cast<int64_t>(cell) + step)) & flag)
            return true;
    return false;
}

class StartWalker {
public:
    StartWalker(const PudMap& map, const WalkGrid& grid)
        : map_(map), grid_(grid), land_(grid), sea_(grid), forestSeen_(grid.CellCount(), 0) {}

    // Walks from one start; `mineDistance` gets the steps to each gold mine
    // (kUnreached where it cannot be reached).
    void Walk(std::span<const uint32_t> cells, StartBalance& start,
              std::vector<int32_t>& mineDistance) {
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
        ++walk_;
        uint32_t plain = 0;
        uint32_t boundary = 0;
        for (const uint32_t cell : land_.Reached()) {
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
        shore_.clear();
        for (const uint32_t cell : land_.Reached()) {
            if (start.shoreDistance && land_.At(cell) > *start.shoreDistance) break;
            if ((grid_.Flags(cell) & kLand) == 0 || !Beside(grid_, cell, kWaterTile)) continue;
            start.shoreDistance = land_.At(cell);
            shore_.push_back(cell);
        }
        if (shore_.empty() || map_.oilPatches.empty()) return;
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
void ClaimMines(const std::vector<std::vector<int32_t>>& mineDistance,
                std::vector<StartBalance>& starts) {
    const size_t mineCount = mineDistance.empty() ? 0 : mineDistance.front().size();
    for (size_t m = 0; m < mineCount; ++m) {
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
            racing += distances[m] <= best + kContestMargin;
        }
        for (size_t s = 0; s < starts.size(); ++s) {
            const int32_t steps = mineDistance[s][m];
            if (steps == kUnreached) continue;
            if (steps == best && first == 1) ++starts[s].ownMines;
            if (steps <= best + kContestMargin && racing > 1) ++starts[s].contestedMines;
        }
    }
}

}  // namespace

bool TakesPart(const PlayerSlot& player) {
    return player.hasStart &&
           (player.controller == kControllerPerson || player.controller == kControllerComputer);
}

base::Result<BalanceReport> AnalyseBalance(const PudMap& map) {
    base::Result<WalkGrid> built = WalkGrid::FromMap(map);
    if (!built) return built.Err();
    const WalkGrid& grid = *built;

    BalanceReport report;
    std::vector<std::vector<uint32_t>> startCells;
    for (int p = 0; p < kPlayerSlots; ++p) {
        const PlayerSlot& slot = map.players[p];
        if (!TakesPart(slot)) continue;
        StartBalance start;
        start.player = p + 1;
        start.x = slot.startX;
        start.y = slot.startY;
        report.starts.push_back(start);
        startCells.push_back(StartCells(grid, slot.startX, slot.startY));
    }

    StartWalker walker(map, grid);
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
    ClaimMines(mineDistance, report.starts);
    report.verdict = JudgeBalance(report.starts);
    return report;
}

}  // namespace tarnwick::balance
