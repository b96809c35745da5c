/*
 * Composes start-position thumbnails in the scheme of the map's era; the map-only form builds the
 * terrain picture and hands it to the other.
 */
#include "mappicture/mapthumbnail.h"

#include "mappicture/maprenderer.h"

namespace tarnwick {

gfx::Surface ComposeThumbnail(const PudMap& map, int side) {
    // Returns before building a terrain picture that would go unused.
    if (side <= 0) return gfx::Surface();
    return ComposeThumbnail(MapRenderer::BuildTerrainPicture(map, SchemeOfEra(map.era)), map, side);
}

gfx::Surface ComposeThumbnail(const gfx::Surface& terrain, const PudMap& map, int side) {
    RenderOptions options;
    options.viewMode = ViewMode::StartPositions;
    options.scheme = SchemeOfEra(map.era);
    HoverRects hover;
    return MapRenderer::ComposePicture(terrain, map, side, options, hover);
}

}  // namespace tarnwick
