#pragma once

// Where units can walk and ships can sail, tile by tile, from a map's tiles and
// the things standing on them. docs/balance.md gives the rules.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "pud/pudmap.h"

namespace tarnwick::balance {

// What a tile holds for the analysis; a cell may carry several.
enum CellFlag : uint8_t {
    kLand = 1,         // a unit on foot may stand here
    kSea = 2,          // a ship may sail here
    kWaterTile = 4,    // the tile shows water (whatever stands on it)
    kForestTile = 8,   // the tile shows forest, plain or boundary
    kPlainForest = 16  // the tile is plain forest (no boundary)
};

// The flags a tile code gives, before anything stands on it: open ground and
// coast are land; a boundary tile is land only when neither of its two kinds
// blocks (coast and ground), so any corner of water, forest or rock makes the
// whole tile impassable. Walls and codes no tile has block too.
uint8_t TileFlags(uint16_t tile);

// A square of tiles something stands on: upper-left tile and side.
struct Footprint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t size = 1;
    bool Covers(int32_t c, int32_t r) const {
        return c >= x && c < x + size && r >= y && r < y + size;
    }
};

// The grid, one cell per tile, with a border of blocked cells around it so
// that every tile of the map has eight neighbours to look at. Cells are
// numbered row by row across the bordered grid.
class WalkGrid {
public:
    // The grid of `map`: its tiles' flags, with gold mines, oil patches and
    // buildings taking land and sea off their footprints. Rows past the tiles
    // the file supplied are left out (they would all block). A map of more
    // than kMaxAnalysedTiles tiles is refused.
    static base::Result<WalkGrid> FromMap(const PudMap& map);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Contains(int32_t c, int32_t r) const {
        return c >= 0 && r >= 0 && c < width_ && r < height_;
    }
    // The cell of tile (c, r), which must be on the grid.
    uint32_t Cell(int32_t c, int32_t r) const {
        return static_cast<uint32_t>((r + 1) * Stride() + c + 1);
    }
    uint32_t CellCount() const { return static_cast<uint32_t>(flags_.size()); }
    uint8_t Flags(uint32_t cell) const { return flags_[cell]; }
    const std::vector<uint8_t>& AllFlags() const { return flags_; }
    // What to add to a cell to reach each of its eight neighbours.
    const std::array<int32_t, 8>& NeighbourSteps() const { return steps_; }

    // The building whose footprint covers tile (c, r), if any.
    std::optional<Footprint> BuildingAt(int32_t c, int32_t r) const;
    // Where a start on tile (c, r) walks from: that tile, or every tile of the
    // building standing on it (a town hall placed on the start), so that the
    // walk leaves by any side of it. None for a tile off the grid.
    std::vector<uint32_t> StartCells(int32_t c, int32_t r) const;

private:
    int32_t Stride() const { return width_ + 2; }
    void Block(const Footprint& footprint);

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> flags_;
    std::array<int32_t, 8> steps_{};
    std::vector<Footprint> buildings_;
};

}  // namespace tarnwick::balance
