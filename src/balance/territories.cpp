/*
 * Builds a WalkGrid from the map, spreads a land distance field from each start in turn and copies
 * it into that start's steps. `best` keeps the fewest steps any earlier start needed for each
 * tile, so that `owner` can name the first start to arrive or mark a tie.
 */
#include "balance/territories.h"

#include "balance/distancefield.h"
#include "balance/startsites.h"
#include "balance/walkgrid.h"

namespace tarnwick::balance {

base::Result<Territories> MapTerritories(const PudMap& map) {
    base::Result<WalkGrid> built = WalkGrid::FromMap(map);
    if (!built) return built.Err();
    const WalkGrid& grid = *built;

    Territories territories;
    territories.width = grid.Width();
    territories.height = grid.Height();
    const size_t tiles = static_cast<size_t>(grid.Width()) * grid.Height();
    territories.owner.assign(tiles, kNoOwner);
    std::vector<int32_t> best(tiles, kUnreached);
    DistanceField field(grid);
    for (const StartSite& site : FindStarts(map, grid)) {
        // `owner` stores this position in `players`, not the player number.
        const auto index = static_cast<int8_t>(territories.players.size());
        territories.players.push_back(site.player);
        std::vector<int32_t>& steps = territories.steps.emplace_back(tiles, kUnreached);
        // One field serves every start. Spread resets it, so the copy below must finish before the
        // next start's walk.
        field.Spread(site.cells, kLand);
        for (int32_t y = 0; y < grid.Height(); ++y)
            for (int32_t x = 0; x < grid.Width(); ++x) {
                const int32_t here = field.At(grid.Cell(x, y));
                if (here == kUnreached) continue;
                const size_t tile = territories.Index(x, y);
                steps[tile] = here;
                // A strictly smaller count takes the tile and an equal count marks it tied. Starts
                // at 5, 5 and then 3 steps give the tile to the third start, which clears the tie.
                if (best[tile] == kUnreached || here < best[tile]) {
                    best[tile] = here;
                    territories.owner[tile] = index;
                } else if (here == best[tile]) {
                    territories.owner[tile] = kTied;
                }
            }
    }
    return territories;
}

}  // namespace tarnwick::balance
