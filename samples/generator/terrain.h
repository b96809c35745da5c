#pragma once

#include <cstdint>
#include <vector>

#include "random.h"

namespace tarnwick::samples {

// What stands at a tile corner. Neighbouring corners may only differ along
// the chain DeepWater - Water - Coast - Ground - Forest, or Coast - Mountain,
// because only those pairs have boundary tiles.
enum class Corner : uint8_t { DeepWater, Water, Coast, Ground, Forest, Mountain };

// Rough shape of a map's land, water, forest and mountains; numbers are
// thresholds on a 0..1000 noise scale.
struct TerrainStyle {
    int deepWaterBelow;
    int waterBelow;
    int coastBelow;
    int forestAbove;
    int mountainAbove;
};

// A rectangle of tiles that must stay open ground (start areas, mines).
struct Clearing {
    int left, top, right, bottom;  // inclusive tile bounds
};

// A round dip in the land that holds open water.
struct Lake {
    int x, y, radius;
};

// Corner grid of a square map: (side + 1) x (side + 1) corners.
class Terrain {
public:
    Terrain(int side, const TerrainStyle& style, const std::vector<Clearing>& clearings,
            const Lake& lake, Random& random);

    Corner At(int cx, int cy) const { return corners_[cy * (side_ + 1) + cx]; }
    // True when all four corners of every tile in the rectangle are `kind`.
    bool AllOf(int left, int top, int width, int height, Corner kind) const;
    // The tile codes, row by row.
    std::vector<uint16_t> Tiles(Random& random) const;

private:
    Corner& Ref(int cx, int cy) { return corners_[cy * (side_ + 1) + cx]; }
    void RaiseToNeighbours();
    void PlaceMountains(const std::vector<uint8_t>& mountain, const std::vector<uint8_t>& clear);

    int side_;
    std::vector<Corner> corners_;
};

}  // namespace tarnwick::samples
