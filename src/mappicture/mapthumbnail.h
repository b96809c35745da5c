#pragma once

#include "gfx/surface.h"
#include "pud/pudmap.h"

namespace tarnwick {

// The picture that stands for a map in file managers and catalogues: the
// overview in the map's own colours with the players' start positions, `side`
// pixels square, with its composed palette. A side of 0 or less gives an empty
// surface.
gfx::Surface ComposeThumbnail(const PudMap& map, int side);

// The same from the map's terrain picture in its own colours
// (BuildTerrainPicture with SchemeOfEra), for a caller that has one already.
gfx::Surface ComposeThumbnail(const gfx::Surface& terrain, const PudMap& map, int side);

}  // namespace tarnwick
