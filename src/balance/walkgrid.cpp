/*
 * Builds the grid that the distance fields walk. Each tile's class becomes flag bits. Gold mines,
 * oil patches and player buildings then lose kLand and kSea, so no walk or sail passes through
 * them, but their other flags stay. The flag array has two rows more than the tiles and starts at
 * all zeros, so cells outside the tiles stay blocked. Buildings are also recorded, so StartCells
 * can turn a start inside one into all of that building's tiles.
 */
#include "balance/walkgrid.h"

#include <algorithm>
#include <string>

#include "balance/balancerules.h"
#include "pud/tilecensus.h"
#include "pud/unittypes.h"

namespace tarnwick::balance {

// Mixed coast counts as land and mixed water as sea. ForestMixed lacks kPlainForest. Mountains,
// walls and unclassified tiles get no flags, so they block both walking and sailing.
uint8_t TileFlags(uint16_t tile) {
    switch (ClassifyTile(tile)) {
        case TileClass::Ground:
        case TileClass::Coast:
        case TileClass::CoastMixed:
            return kLand;
        case TileClass::Water:
        case TileClass::WaterMixed:
            return kSea | kWaterTile;
        case TileClass::Forest:
            return kForestTile | kPlainForest;
        case TileClass::ForestMixed:
            return kForestTile;
        case TileClass::Mountain:
        case TileClass::MountainMixed:
        case TileClass::Walls:
        case TileClass::None:
            break;
    }
    return 0;
}

base::Result<WalkGrid> WalkGrid::FromMap(const PudMap& map) {
    // A negative height counts as 0, so such a map passes the size check and gets no rows.
    const int64_t claimed = int64_t{map.width} * std::max(map.height, 0);
    if (claimed > kMaxAnalysedTiles)
        return base::Error(base::ErrorKind::TooLarge, "",
                           "too large to analyse (" + std::to_string(map.width) + " x " +
                               std::to_string(map.height) + " tiles)");
    WalkGrid grid;
    grid.width_ = std::max(map.width, 0);
    // Only rows the file supplied tiles for can hold anything but blocked cells.
    const int64_t supplied = static_cast<int64_t>(std::min<size_t>(map.tiles.size(), claimed));
    // Rounds up: 10 supplied tiles on a width of 4 make 3 rows, the last one partly supplied. The
    // min below keeps the count within the claimed height.
    const int64_t rows = grid.width_ == 0 ? 0 : (supplied + grid.width_ - 1) / grid.width_;
    grid.height_ = static_cast<int32_t>(std::min<int64_t>(rows, map.height));
    const int32_t stride = grid.Stride();
    // Two rows more than the tiles, all zero, so the rows just outside the tiles are blocked.
    grid.flags_.assign(static_cast<size_t>(stride) * (grid.height_ + 2), 0);
    // The offsets of the eight neighbours: three in the row above, two in the same row, three in
    // the row below.
    grid.steps_ = {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1};
    for (int32_t r = 0; r < grid.height_; ++r)
        for (int32_t c = 0; c < grid.width_; ++c)
            grid.flags_[grid.Cell(c, r)] = TileFlags(map.TileAt(c, r));

    // Blocking runs after the tile flags, so a site or building overrides whatever tile lies under
    // it.
    for (const ResourceSite& mine : map.goldMines)
        grid.Block({mine.x, mine.y, UnitTypeSize(kGoldMineType)});
    for (const ResourceSite& patch : map.oilPatches)
        grid.Block({patch.x, patch.y, UnitTypeSize(kOilPatchType)});
    for (const std::vector<PudUnit>& units : map.playerUnits)
        for (const PudUnit& unit : units) {
            // Only buildings block; other units leave their tiles open.
            if (!UnitTypeIsBuilding(unit.type)) continue;
            const Footprint footprint{unit.x, unit.y, UnitTypeSize(unit.type)};
            grid.Block(footprint);
            grid.buildings_.push_back(footprint);
        }
    return grid;
}

void WalkGrid::Block(const Footprint& footprint) {
    // Clamped at the right and bottom, so a footprint that runs off the grid blocks only the part
    // on the grid.
    const int32_t right = std::min(footprint.x + footprint.size, width_);
    const int32_t bottom = std::min(footprint.y + footprint.size, height_);
    for (int32_t r = footprint.y; r < bottom; ++r)
        for (int32_t c = footprint.x; c < right; ++c)
            flags_[Cell(c, r)] &= static_cast<uint8_t>(~(kLand | kSea));
}

// A linear search; the first building in file order whose footprint covers the tile is returned.
std::optional<Footprint> WalkGrid::BuildingAt(int32_t c, int32_t r) const {
    for (const Footprint& building : buildings_)
        if (building.Covers(c, r)) return building;
    return std::nullopt;
}

std::vector<uint32_t> WalkGrid::StartCells(int32_t c, int32_t r) const {
    // A start off the analysed grid gets no cells, so its walks reach nothing.
    if (!Contains(c, r)) return {};
    const std::optional<Footprint> building = BuildingAt(c, r);
    if (!building) return {Cell(c, r)};
    std::vector<uint32_t> cells;
    // The building's own tiles are blocked, but Spread counts seeds as 0 steps whatever they hold,
    // so the walk starts from them and steps out.
    for (int32_t y = building->y; y < building->y + building->size; ++y)
        for (int32_t x = building->x; x < building->x + building->size; ++x)
            if (Contains(x, y)) cells.push_back(Cell(x, y));
    return cells;
}

}  // namespace tarnwick::balance
