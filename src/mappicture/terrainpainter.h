#pragma once

#include <cstdint>

#include "gfx/surface.h"

namespace tarnwick {

// Terrain classes; each is also the palette index of its colour.
inline constexpr uint8_t kTerrainGround = 0;
inline constexpr uint8_t kTerrainWater = 1;
inline constexpr uint8_t kTerrainForest = 2;
inline constexpr uint8_t kTerrainMountains = 3;
inline constexpr uint8_t kTerrainCoast = 4;
inline constexpr uint8_t kTerrainWalls = 5;

// Paints the tiles of one terrain picture as palette indices: a short-lived
// helper made for one build. Tiles are tileSize x tileSize squares; everything
// is clipped to the target.
class TerrainPainter {
public:
    explicit TerrainPainter(uint16_t tileSize) : tileSize_(tileSize) {}

    // Remembers `backgroundClass` and fills (0, 0)-(side, side) with its colour;
    // classes above 3 fill with mountains.
    void FillBackground(gfx::Surface& target, uint16_t backgroundClass, int side);

    // Classifies the tile word and paints its square with top-left pixel (x, y).
    // Solid squares of the background class are left to the background fill.
    void PaintTile(gfx::Surface& target, int x, int y, uint16_t tile);

    void FillTile(gfx::Surface& target, int x, int y, uint8_t color);

    // Squares split along a diagonal: colour a everywhere, b in one corner's
    // triangle (the diagonal itself stays a).
    void PaintUpperLeft(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b);
    void PaintUpperRight(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b);
    void PaintLowerLeft(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b);
    void PaintLowerRight(gfx::Surface& target, int x, int y, uint8_t a, uint8_t b);

private:
    // A solid square of `terrainClass`, skipped when it is the background.
    void PaintSolid(gfx::Surface& target, int x, int y, uint8_t terrainClass);
    // The split square chosen by the tile's second hex digit.
    void PaintSplit(gfx::Surface& target, int x, int y, uint16_t tile, uint8_t a, uint8_t b);

    uint16_t tileSize_ = 0;
    uint16_t backgroundClass_ = 0;
};

}  // namespace tarnwick
