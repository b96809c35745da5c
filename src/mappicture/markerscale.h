#pragma once

#include <algorithm>
#include <climits>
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
// Pixel figures are 64-bit; TargetRect brings a box back into int coordinates.
class MarkerScale {
public:
    MarkerScale(int tileSize, int side) : unit_(int64_t{tileSize} * side) {}

    int64_t Pixels(int64_t tiles) const { return tiles * unit_ / kTerrainPictureSide; }

    // Outline pen width: half a tile, at least 3 pixels.
    int PenWidth() const {
        return static_cast<int>(std::clamp<int64_t>(unit_ / (2 * kTerrainPictureSide), 3, INT_MAX));
    }

private:
    int64_t unit_;  // tileSize * side
};

// The box of `w` x `w` pixels at (left, top), clamped into int coordinates (a box
// that far out is outside every target anyway).
inline gfx::Rect TargetRect(int64_t left, int64_t top, int64_t w) {
    auto clamp = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
    };
    return gfx::Rect{clamp(left), clamp(top), clamp(left + w), clamp(top + w)};
}

}  // namespace tarnwick
