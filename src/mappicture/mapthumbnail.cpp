#include "mappicture/mapthumbnail.h"

#include "mappicture/maprenderer.h"

namespace tarnwick {

gfx::Surface ComposeThumbnail(const PudMap& map, int side) {
    if (side <= 0) return gfx::Surface();
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, map.era);
    HoverRects hover;
    return MapRenderer::ComposePicture(terrain, map, side, kViewStartPositions, map.era, hover);
}

}  // namespace tarnwick
