#pragma once

#include <algorithm>
#include <cstdint>

#include "mappicture/maprenderer.h"

namespace tarnwick {

// Side in picture pixels of one tile of `map`'s terrain picture: 0 when the map
// has no size, no tiles, or is wider or higher than kTerrainPictureSide tiles,
// in which case the picture shows only its background.
inline int TerrainTileSize(const PudMap& map) {
    if (map.width <= 0 || map.height <= 0 || !map.HasTiles()) return 0;
    return kTerrainPictureSide / std::max(map.width, map.height);
}

// Converts tile counts into pixels of a picture square of a given side, through
// the terrain picture's own tile size so that markers sit on their tiles even
// when the map's sides do not divide the picture: n tiles are
// floor(n * tileSize * side / kTerrainPictureSide) pixels, truncated toward zero.
// Results are held well inside int so that adding an origin cannot overflow.
class MarkerScale {
public:
    MarkerScale(int tileSize, int side) : unit_(int64_t{tileSize} * side) {}

    int Pixels(int64_t tiles) const {
        constexpr int64_t kLimit = int64_t{1} << 30;
        return static_cast<int>(std::clamp(tiles * unit_ / kTerrainPictureSide, -kLimit, kLimit));
    }

    // Outline pen width: half a tile, at least 3 pixels.
    int PenWidth() const {
        return static_cast<int>(std::max<int64_t>(3, unit_ / (2 * kTerrainPictureSide)));
    }

private:
    int64_t unit_;  // tileSize * side
};

}  // namespace tarnwick
