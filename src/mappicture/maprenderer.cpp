/*
 * Paints a map's terrain tile by tile into a fixed square picture, then composes pictures of any
 * size by stretching that terrain and drawing markers over it. DrawMap draws into an existing
 * surface at a given corner, and ComposePicture returns a new square surface. Both give the target
 * the terrain's palette before DrawMarkers, which picks its inks from that palette.
 */
#include "mappicture/maprenderer.h"

#include <algorithm>

#include "mappicture/markerscale.h"
#include "mappicture/schemepalette.h"
#include "mappicture/terrainpainter.h"

namespace tarnwick {

gfx::Surface MapRenderer::BuildTerrainPicture(const PudMap& map, ColourScheme scheme) {
    gfx::Surface picture(kTerrainPictureSide, kTerrainPictureSide);
    picture.Palette() = ComposedPalette(scheme);
    const int tileSize = TerrainTileSize(map);
    TerrainPainter painter(static_cast<uint16_t>(tileSize));
    // The background goes down first, so a map with no usable tile size still yields a filled
    // picture.
    painter.FillBackground(picture, map.dominantClass, kTerrainPictureSide);
    if (tileSize == 0) return picture;

    // The tile array may be shorter than width x height; missing tiles read as 0.
    const size_t available = map.tiles.size();
    for (int r = 0; r < map.height; ++r) {
        const size_t rowStart = static_cast<size_t>(r) * static_cast<size_t>(map.width);
        for (int c = 0; c < map.width; ++c) {
            const size_t index = rowStart + c;
            const uint16_t tile = index < available ? map.tiles[index] : 0;
            // tileSize is 768 divided by the larger side, so c * tileSize stays inside the
            // picture: a 100-tile-wide map gets 7-pixel tiles that end at pixel 700.
            painter.PaintTile(picture, c * tileSize, r * tileSize, tile);
        }
    }
    return picture;
}

void MapRenderer::DrawMap(gfx::Surface& target, const gfx::Surface& terrain, const PudMap& map,
                          gfx::Rect rect, int x, int y, const RenderOptions& options,
                          HoverRects& hover) {
    const int64_t side = std::min(int64_t{rect.right} - rect.left, int64_t{rect.bottom} - rect.top);
    if (side <= 0 || terrain.Empty()) {
        hover = HoverRects{};
        return;
    }
    // Caps the side at 2^30 so the cast to int cannot wrap.
    const int s = static_cast<int>(std::min<int64_t>(side, 1 << 30));
    target.Palette() = terrain.Palette();
    target.StretchSquare(terrain, x, y, s);
    DrawMarkers(target, map, s, x, y, options, hover);
}

gfx::Surface MapRenderer::ComposePicture(const gfx::Surface& terrain, const PudMap& map, int side,
                                         const RenderOptions& options, HoverRects& hover) {
    // The stretch writes every pixel of a picture made from a terrain picture;
    // only without one is there anything left to clear.
    gfx::Surface picture =
        terrain.Empty() ? gfx::Surface(side, side) : gfx::Surface::Uninitialised(side, side);
    picture.Palette() = terrain.Palette();
    picture.StretchSquare(terrain, 0, 0, side);
    DrawMarkers(picture, map, side, 0, 0, options, hover);
    return picture;
}

}  // namespace tarnwick
