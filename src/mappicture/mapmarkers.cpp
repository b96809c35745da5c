// MapRenderer::DrawMarkers: gold mines, oil patches, then per player either its
// start position or all its units. Later marks cover earlier ones.
#include <array>
#include <deque>
#include <unordered_set>
#include <vector>

#include "gfx/ellipsestamp.h"

#include "gfx/nearestcolour.h"
#include "mappicture/maprenderer.h"
#include "mappicture/markerscale.h"
#include "mappicture/schemepalette.h"
#include "pud/nametables.h"
#include "pud/unittypes.h"

namespace tarnwick {

namespace {

// Index of the entry of a full 256-colour palette nearest `colour`.
uint8_t InkOf(const gfx::Palette256& palette, gfx::Rgb colour) {
    return static_cast<uint8_t>(gfx::NearestColour(palette, colour));
}

// The marker colours as indexes of the target's palette.
struct MarkerInks {
    explicit MarkerInks(const gfx::Palette256& palette)
        : outline(InkOf(palette, kMarkerOutline)),
          yellow(InkOf(palette, kMarkerYellow)),
          navy(InkOf(palette, kMarkerNavy)),
          grey(InkOf(palette, kMarkerGrey)),
          red(InkOf(palette, kMarkerRed)) {
        for (int p = 0; p < 8; ++p) player[p] = InkOf(palette, PlayerMarkerColour(p));
    }
    uint8_t outline, yellow, navy, grey, red;
    std::array<uint8_t, 8> player{};
};

// Square box of `size` tiles whose upper-left tile is (x, y).
gfx::Rect SiteBox(const MarkerScale& scale, int x0, int y0, int64_t x, int64_t y, int64_t size) {
    return TargetRect(x0 + scale.Pixels(x), y0 + scale.Pixels(y), scale.Pixels(size));
}

// Marks one kind of resource site and returns their boxes, entry i for site i.
std::vector<gfx::Rect> DrawSites(gfx::Surface& target, const std::vector<ResourceSite>& sites,
                                 const MarkerScale& scale, int x0, int y0, unsigned type,
                                 uint8_t color) {
    std::vector<gfx::Rect> boxes;
    boxes.reserve(sites.size());
    for (const ResourceSite& site : sites) {
        boxes.push_back(SiteBox(scale, x0, y0, site.x, site.y, UnitTypeSize(type)));
        target.FillRect(boxes.back(), color);
    }
    return boxes;
}

struct StartMarkerGeometry {
    int64_t side;    // of the box, in pixels
    int penWidth;    // of the large markers' outline
    int64_t square;  // side of the picture square
};

void DrawStartMarker(gfx::Surface& target, const PlayerSlot& slot, const MarkerScale& scale,
                     const StartMarkerGeometry& geometry, int x0, int y0, uint8_t brush,
                     const MarkerInks& inks) {
    // A box of 3 x 3 tiles centred on the start tile, held inside the square so
    // that a start on the edge of the map stays whole.
    const int64_t d = geometry.side;
    int64_t a = scale.Pixels(int64_t{slot.startX} - 1);
    int64_t b = scale.Pixels(int64_t{slot.startY} - 1);
    if (a < 0) a = 0;
    if (b < 0) b = 0;
    if (a + d > geometry.square) a = geometry.square - d;
    if (b + d > geometry.square) b = geometry.square - d;
    const gfx::Rect box = TargetRect(x0 + a, y0 + b, d);
    const bool person = slot.controller == kControllerPerson;

    if (d > 2 * int64_t{geometry.penWidth} + 1) {
        const gfx::Pen pen{geometry.penWidth, inks.outline};
        if (person) {
            target.Ellipse(box, pen, brush);
        } else {
            target.Rectangle(box, pen, brush);
        }
        return;
    }
    // Too small for an outline: the colour alone tells people from the rest.
    const uint8_t fill = person ? inks.navy : inks.red;
    if (d < 6) {
        target.Rectangle(box, gfx::kNullPen, fill);
    } else {
        target.Ellipse(box, gfx::kNullPen, fill);
    }
}

// A map may hold a million units but only a few sizes of them: each size's
// ellipse is worked out once and stamped wherever a unit of that size stands.
class UnitShapes {
public:
    // The stamp for a square box; null for a box cut short at the edge of the
    // int range, which Surface::Ellipse draws itself.
    const gfx::EllipseStamp* For(const gfx::Rect& box) {
        const int64_t w = int64_t{box.right} - box.left;
        if (w != int64_t{box.bottom} - box.top || w <= 0 || w > kMaxStampSide) return nullptr;
        for (const gfx::EllipseStamp& stamp : stamps_)
            if (stamp.Width() == w) return &stamp;
        return &stamps_.emplace_back(static_cast<int>(w), static_cast<int>(w));
    }

private:
    // A unit's box is at most four tiles of the largest picture; anything
    // larger is no unit marker worth keeping a table for.
    static constexpr int64_t kMaxStampSide = 1 << 16;
    std::deque<gfx::EllipseStamp> stamps_;  // a deque keeps handed-out pointers valid
};

// Units whose mark a later unit paints over whole: a later unit of the same
// place and size draws the very same ellipse. Entry [p][i] for unit i of
// player p. Only players that get marks count. A map with a million units has
// dozens on every tile; drawing only the last of each saves nearly all the
// filling.
std::array<std::vector<bool>, kPlayerSlots> CoveredUnits(const PudMap& map) {
    std::array<std::vector<bool>, kPlayerSlots> covered;
    std::unordered_set<uint64_t> later;
    for (int p = kPlayerSlots - 1; p >= 0; --p) {
        if (map.players[p].controller == kControllerEmpty) continue;
        const std::vector<PudUnit>& units = map.playerUnits[p];
        covered[p].assign(units.size(), false);
        for (size_t i = units.size(); i-- > 0;) {
            const PudUnit& unit = units[i];
            const uint64_t place = uint64_t{unit.x} | uint64_t{unit.y} << 16 |
                                   uint64_t{static_cast<uint32_t>(UnitTypeSize(unit.type))} << 32;
            covered[p][i] = !later.insert(place).second;
        }
    }
    return covered;
}

}  // namespace

void MapRenderer::DrawMarkers(gfx::Surface& target, const PudMap& map, int side, int x0, int y0,
                              const RenderOptions& options, HoverRects& hover) {
    hover = HoverRects{};
    const int tileSize = TerrainTileSize(map);
    if (!options.markers || side <= 0 || tileSize == 0) return;

    const MarkerScale scale(tileSize, side);
    const MarkerInks inks(target.Palette());
    const bool print = UsesPrintColours(options.scheme);

    hover.gold = DrawSites(target, map.goldMines, scale, x0, y0, kGoldMineType,
                           print ? inks.navy : inks.yellow);
    hover.oil = DrawSites(target, map.oilPatches, scale, x0, y0, kOilPatchType, inks.navy);

    UnitShapes unitShapes;
    const std::array<std::vector<bool>, kPlayerSlots> covered =
        options.viewMode == ViewMode::StartPositions ? std::array<std::vector<bool>, kPlayerSlots>{}
                                                     : CoveredUnits(map);
    const StartMarkerGeometry start{scale.Pixels(3), scale.PenWidth(), side};
    for (int p = 0; p < kPlayerSlots; ++p) {
        const PlayerSlot& slot = map.players[p];
        if (slot.controller == kControllerEmpty) continue;
        if (options.viewMode == ViewMode::StartPositions) {
            DrawStartMarker(target, slot, scale, start, x0, y0, print ? inks.grey : inks.player[p],
                            inks);
            continue;
        }
        const uint8_t brush = print ? inks.navy : inks.player[p];
        const std::vector<PudUnit>& units = map.playerUnits[p];
        for (size_t i = 0; i < units.size(); ++i) {
            if (covered[p][i]) continue;
            const PudUnit& unit = units[i];
            const gfx::Rect box = SiteBox(scale, x0, y0, unit.x, unit.y, UnitTypeSize(unit.type));
            if (const gfx::EllipseStamp* stamp = unitShapes.For(box)) {
                stamp->Draw(target, box.left, box.top, brush);
            } else {
                target.Ellipse(box, gfx::kNullPen, brush);
            }
        }
    }
}

}  // namespace tarnwick
