#include "mappicture/terrainpainter.h"

#include "mappicture/schemepalette.h"
#include "pud/tilecensus.h"

namespace tarnwick {

namespace {

// Columns [begin, end) of one row of a split square that take colour b.
struct Run {
    int begin;
    int end;
};

bool Inside(const gfx::Surface& target, int x, int y, int size) {
    return x >= 0 && y >= 0 && int64_t{x} + size <= target.Width() &&
           int64_t{y} + size <= target.Height();
}

// Row r of the square at (x, y) is colour a with the run runOf(r) in colour b.
// Squares wholly on the target are written row by row directly, as nearly all are.
template <typename RunOf>
void PaintSplitRows(gfx::Surface& target, int x, int y, int size, uint8_t a, uint8_t b,
                    RunOf runOf) {
    if (Inside(target, x, y, size)) {
        // Plain loops: squares are a few pixels wide, too short for memset calls.
        for (int r = 0; r < size; ++r) {
            uint8_t* row = target.Row(y + r) + x;
            const Run run = runOf(r);
            for (int c = 0; c < size; ++c) row[c] = c >= run.begin && c < run.end ? b : a;
        }
        return;
    }
    target.FillRect(gfx::Rect{x, y, x + size, y + size}, a);
    for (int r = 0; r < size; ++r) {
        const Run run = runOf(r);
        target.FillRect(gfx::Rect{x + run.begin, y + r, x + run.end, y + r + 1}, b);
    }
}

}  // namespace

void TerrainPainter::FillBackground(gfx::Surface& target, uint16_t backgroundClass, int side) {
    backgroundClass_ = backgroundClass;
    const uint8_t color = backgroundClass <= kTerrainMountains
                              ? static_cast<uint8_t>(backgroundClass)
                              : kTerrainMountains;
    target.FillRect(gfx::Rect{0, 0, side, side}, color);
}

void TerrainPainter::FillTile(gfx::Surface& target, int x, int y, uint8_t color) {
    PaintSplitRows(target, x, y, tileSize_, color, color, [](int) { return Run{0, 0}; });
}

void TerrainPainter::PaintSolid(gfx::Surface& target, int x, int y, uint8_t terrainClass) {
    if (terrainClass == backgroundClass_) return;
    FillTile(target, x, y, terrainClass);
}

void TerrainPainter::PaintTile(gfx::Surface& target, int x, int y, uint16_t tile) {
    // A boundary tile's second hex digit 7, 3, 1 or 0 names the corner that holds
    // the second class; other digits are solid squares of the first.
    const unsigned shape = tile & 0x00F0u;
    const bool split = shape == 0x70 || shape == 0x30 || shape == 0x10 || shape == 0x00;
    switch (ClassifyTile(tile)) {
        case TileClass::Ground:
            return PaintSolid(target, x, y, kTerrainGround);
        case TileClass::Water:
            return PaintSolid(target, x, y, kTerrainWater);
        case TileClass::Forest:
            return PaintSolid(target, x, y, kTerrainForest);
        case TileClass::Mountain:
            return PaintSolid(target, x, y, kTerrainMountains);
        case TileClass::Coast:
            return FillTile(target, x, y, kTerrainCoast);
        case TileClass::Walls:
            return FillTile(target, x, y, kTerrainWalls);
        case TileClass::ForestMixed:
            if (split) return PaintSplit(target, x, y, tile, kTerrainForest, kTerrainGround);
            return PaintSolid(target, x, y, kTerrainForest);
        case TileClass::WaterMixed:
            if (split) return PaintSplit(target, x, y, tile, kTerrainWater, kTerrainCoast);
            return PaintSolid(target, x, y, kTerrainWater);
        case TileClass::CoastMixed:
            if (split) return PaintSplit(target, x, y, tile, kTerrainCoast, kTerrainGround);
            return FillTile(target, x, y, kTerrainCoast);
        case TileClass::MountainMixed:
            if (split) return PaintSplit(target, x, y, tile, kTerrainMountains, kTerrainCoast);
            return PaintSolid(target, x, y, kTerrainMountains);
        case TileClass::None:
            break;
    }
    FillTile(target, x, y, kUnclassifiedIndex);
}

void TerrainPainter::PaintSplit(gfx::Surface& target, int x, int y, uint16_t tile, uint8_t a,
                                uint8_t b) {
    switch (tile & 0x00F0u) {
        case 0x70:
            return PaintUpperLeft(target, x, y, a, b);
        case 0x30:
            return PaintUpperRight(target, x, y, a, b);
        case 0x10:
            return PaintLowerLeft(target, x, y, a, b);
        default:
            return PaintLowerRight(target, x, y, a, b);
    }
}

// With T the tile size and (c, r) inside the square, colour b lies where
//   upper left:  c + r <= T - 2   upper right: c > r
//   lower left:  c < r            lower right: c + r >= T
// so every row but one gets a run of b.

void TerrainPainter::PaintUpperLeft(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b) {
    const int t = tileSize_;
    PaintSplitRows(target, x, y, t, a, b, [t](int r) { return Run{0, t - 1 - r}; });
}

void TerrainPainter::PaintUpperRight(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b) {
    const int t = tileSize_;
    PaintSplitRows(target, x, y, t, a, b, [t](int r) { return Run{r + 1, t}; });
}

void TerrainPainter::PaintLowerLeft(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b) {
    PaintSplitRows(target, x, y, tileSize_, a, b, [](int r) { return Run{0, r}; });
}

void TerrainPainter::PaintLowerRight(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b) {
    const int t = tileSize_;
    PaintSplitRows(target, x, y, t, a, b, [t](int r) { return Run{t - r, t}; });
}

}  // namespace tarnwick
