#pragma once

#include <cstdint>
#include <vector>

#include "gfx/surface.h"
#include "mappicture/renderoptions.h"
#include "pud/pudmap.h"

namespace tarnwick {

inline constexpr int kTerrainPictureSide = 768;

// Target rectangles of the gold mines and oil patches of the last DrawMarkers
// call, entry i for GetGoldMine(i) / GetOilPatch(i); every call replaces both.
struct HoverRects {
    std::vector<gfx::Rect> gold;
    std::vector<gfx::Rect> oil;
};

// Turns a map into its overview picture: the terrain picture, built once per map,
// and its composition at any size with the markers drawn over it. Stateless; none
// of the operations can fail, and every one is safe for any map and any size.
class MapRenderer {
public:
    // The kTerrainPictureSide square terrain picture of `map` in colour scheme
    // `scheme`; the caller owns it. Its palette is ComposedPalette(scheme).
    static gfx::Surface BuildTerrainPicture(const PudMap& map, ColourScheme scheme);

    // Stretches `terrain` onto the square of side S = min(rect width, rect height)
    // whose top-left corner is (x, y) on `target`, copies the terrain's palette
    // into `target`, then draws the markers (DrawMarkers) unless the options
    // turn them off. S of 0 or less draws nothing and clears `hover`.
    static void DrawMap(gfx::Surface& target, const gfx::Surface& terrain, const PudMap& map,
                        gfx::Rect rect, int x, int y, const RenderOptions& options,
                        HoverRects& hover);

    // Draws the markers of `map` for a picture square of side `side` at (x0, y0)
    // of `target` in the options' view mode and scheme, and replaces `hover`
    // (with nothing when the options turn markers off). Marker colours are
    // looked up in the target's palette (the nearest entry; an exact one in a
    // composed palette).
    static void DrawMarkers(gfx::Surface& target, const PudMap& map, int side, int x0, int y0,
                            const RenderOptions& options, HoverRects& hover);

    // A new side x side surface (owned by the caller) holding `terrain` stretched
    // onto it with its palette and the markers the options ask for. A side of 0
    // or less gives an empty surface.
    static gfx::Surface ComposePicture(const gfx::Surface& terrain, const PudMap& map, int side,
                                       const RenderOptions& options, HoverRects& hover);
};

}  // namespace tarnwick
