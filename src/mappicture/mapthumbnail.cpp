#include "mappicture/mapthumbnail.h"

#include "mappicture/maprenderer.h"

namespace tarnwick {

gfx::Surface ComposeThumbnail(const PudMap& map, int side) {
    if (side <= 0) return gfx::Surface();
    RenderOptions options;
    options.viewMode = ViewMode::StartPositions;
    options.scheme = SchemeOfEra(map.era);
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, options.scheme);
    HoverRects hover;
    return MapRenderer::ComposePicture(terrain, map, side, options, hover);
}

}  // namespace tarnwick
