#pragma once

#include <cstdint>
#include <vector>

#include "gfx/surface.h"
#include "pud/pudmap.h"

namespace tarnwick {

inline constexpr int kTerrainPictureSide = 768;

// Colour scheme codes. 0 to 3 are the map's era (its terrain colours); the two
// grey schemes are for two-colour printers. Any other code draws like
// kColorSchemeMonoPreview. Codes of 50 and above also switch the markers to
// their print colours.
inline constexpr uint16_t kColorSchemeMonoPreview = 50;
inline constexpr uint16_t kColorSchemeMonoPrint = 51;

// View modes: start positions only, or every unit of every player. Any code
// other than kViewStartPositions shows all units.
inline constexpr uint16_t kViewStartPositions = 0;
inline constexpr uint16_t kViewAllUnits = 1;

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
    static gfx::Surface BuildTerrainPicture(const PudMap& map, uint16_t scheme);

    // Stretches `terrain` onto the square of side S = min(rect width, rect height)
    // whose top-left corner is (x, y) on `target`, copies the terrain's palette
    // into `target`, then draws the markers (DrawMarkers). S of 0 or less draws
    // nothing and clears `hover`.
    static void DrawMap(gfx::Surface& target, const gfx::Surface& terrain, const PudMap& map,
                        gfx::Rect rect, int x, int y, uint16_t viewMode, uint16_t scheme,
                        HoverRects& hover);

    // Draws the markers of `map` for a picture square of side `side` at (x0, y0)
    // of `target`, and replaces `hover`. Marker colours are looked up in the
    // target's palette (the nearest entry; an exact one in a composed palette).
    static void DrawMarkers(gfx::Surface& target, const PudMap& map, int side, int x0, int y0,
                            uint16_t viewMode, uint16_t scheme, HoverRects& hover);

    // A new side x side surface (owned by the caller) holding `terrain` stretched
    // onto it with its palette and, if `drawMarkers`, the markers. A side of 0 or
    // less gives an empty surface.
    static gfx::Surface ComposePicture(const gfx::Surface& terrain, const PudMap& map, int side,
                                       uint16_t viewMode, uint16_t scheme, HoverRects& hover,
                                       bool drawMarkers = true);
};

}  // namespace tarnwick
