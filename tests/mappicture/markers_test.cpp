/*
 * Checks how MapRenderer draws markers: gold mines and oil patches as filled footprints with hover
 * rects, start positions whose shape, outline and colour depend on controller, scheme and box
 * size, and units as ellipses. Most tests compose a terrain-only picture and a marked one from the
 * same terrain, then take ChangedBox of the two, so every changed pixel belongs to a marker.
 * Further tests cover placement by terrain tile size, later marks covering earlier ones, maps that
 * get no markers, DrawMap fitting a square into a rectangle, and extreme sizes and origins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "gfx/nearestcolour.h"
#include "mapfixtures.h"
#include "mappicture/maprenderer.h"
#include "mappicture/markerscale.h"
#include "mappicture/schemepalette.h"
#include "pud/unittypes.h"

namespace tarnwick {
namespace {

// Colours read back through the picture's palette. kPlayers is indexed by player slot.
const gfx::Rgb kYellow{255, 255, 0};
const gfx::Rgb kNavy{24, 24, 72};
const gfx::Rgb kGrey{192, 192, 192};
const gfx::Rgb kRed{248, 0, 0};
const gfx::Rgb kBlack{0, 0, 0};
const gfx::Rgb kGround{192, 120, 8};
const std::vector<gfx::Rgb> kPlayers = {{0xD3, 0x00, 0x00}, {0x0B, 0x57, 0xCF}, {0x2F, 0xC0, 0x97},
                                        {0xAB, 0x33, 0x87}, {0xFF, 0x9B, 0x17}, {0x18, 0x18, 0x00},
                                        {0xF8, 0xFC, 0xFF}, {0xFC, 0xE0, 0x00}};

// `bare` and `picture` differ only in the options' third field, so their difference is exactly
// what the markers drew.
struct Composed {
    gfx::Surface bare;  // terrain only
    gfx::Surface picture;
    HoverRects hover;
};

// The tables give raw codes on purpose: codes past the named ones must draw
// too.
RenderOptions Options(uint16_t viewMode, uint16_t scheme) {
    // The casts allow values with no enumerator, such as view mode 7 or scheme 999.
    return RenderOptions{static_cast<ViewMode>(viewMode), static_cast<ColourScheme>(scheme)};
}

// The terrain is always built in the Forest scheme; the scheme under test reaches only the compose
// options. The hover rects of the bare picture are thrown away.
Composed Compose(const PudMap& map, int side, ViewMode viewMode = ViewMode::StartPositions,
                 uint16_t scheme = 0) {
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
    Composed c;
    HoverRects unused;
    c.bare = MapRenderer::ComposePicture(
        terrain, map, side, RenderOptions{viewMode, static_cast<ColourScheme>(scheme), false},
        unused);
    c.picture = MapRenderer::ComposePicture(
        terrain, map, side, RenderOptions{viewMode, static_cast<ColourScheme>(scheme)}, c.hover);
    return c;
}

TEST(Markers, GoldMinesAndOilPatchesAreFilledFootprintsAndHoverRects) {
    PudMap map = MakeMap(128, 128);
    // Held in reverse file order: index 0 is drawn first and is hover entry 0.
    map.goldMines = {{10, 20, 25000}, {0, 0, 0}};
    map.oilPatches = {{126, 126, 2500}};
    struct Case {
        uint16_t scheme;
        gfx::Rgb gold;
    };
    // Schemes 0 and 3 draw gold yellow, and 50 and 51 draw it navy. Oil is navy under all four.
    for (const Case& c : std::vector<Case>{{0, kYellow}, {3, kYellow}, {50, kNavy}, {51, kNavy}}) {
        const Composed r = Compose(map, 512, ViewMode::StartPositions, c.scheme);
        ASSERT_EQ(r.hover.gold.size(), 2u);
        // At 512 pixels for 128 tiles a tile is 4 pixels, so the mine at (10, 20) starts at (40,
        // 80) and spans 12 pixels, three tiles.
        EXPECT_EQ(r.hover.gold[0], (gfx::Rect{40, 80, 52, 92}));
        EXPECT_EQ(r.hover.gold[1], (gfx::Rect{0, 0, 12, 12}));
        ASSERT_EQ(r.hover.oil.size(), 1u);
        // The patch at (126, 126) starts at 504, and its hover rect runs to 516, past the
        // 512-pixel edge. Hover rects are not clipped to the picture.
        EXPECT_EQ(r.hover.oil[0], (gfx::Rect{504, 504, 516, 516}));
        EXPECT_EQ(ColourAt(r.picture, 40, 80), c.gold);
        EXPECT_EQ(ColourAt(r.picture, 51, 91), c.gold);
        EXPECT_EQ(ColourAt(r.picture, 52, 91), kGround);
        EXPECT_EQ(ColourAt(r.picture, 511, 511), kNavy);
        // The marked area runs from the mine at the origin to the patch cut at the far corner, so
        // it covers the whole picture.
        EXPECT_EQ(ChangedBox(r.bare, r.picture), (gfx::Rect{0, 0, 512, 512}));
    }
    // Without mines or patches the hover lists are emptied.
    HoverRects hover{{gfx::Rect{1, 1, 2, 2}}, {gfx::Rect{1, 1, 2, 2}}};
    gfx::Surface target(64, 64);
    // The 64-pixel target is smaller than the map's 128 tiles, and the preset hover entries must
    // still be cleared.
    MapRenderer::DrawMarkers(target, MakeMap(128, 128), 64, 0, 0, RenderOptions{}, hover);
    EXPECT_TRUE(hover.gold.empty());
    EXPECT_TRUE(hover.oil.empty());
}

// What one start marker looks like: its box, and the colours at the centre, at
// the left edge's middle, one pixel inside the pen there, and at the top-left
// corner (the terrain for an ellipse).
struct StartCase {
    const char* name;
    // Side of the square map in tiles. `side` is the picture side in pixels.
    int mapSide;
    int side;
    uint16_t scheme;
    uint8_t controller;
    uint16_t startX, startY;
    gfx::Rect box;
    int penWidth;  // 0: no outline
    bool ellipse;
    gfx::Rgb fill;
};

TEST(Markers, StartPositionsLargeAndSmall) {
    const int player = 2;
    const gfx::Rgb own = kPlayers[player];
    // At 4 pixels a tile a start box is 12 pixels, centred on the start tile: (64, 64) gives 256 +
    // 2 - 6 = 252. A box that would cross an edge is moved inside. Column 127 would give 504..516
    // and becomes 500..512, and column 0 gives 0..12 instead of -4..8.
    const std::vector<StartCase> cases = {
        {"large person", 128, 512, 0, 5, 64, 64, {252, 252, 264, 264}, 3, true, own},
        {"large computer at the right edge",
         128,
         512,
         0,
         4,
         127,
         0,
         {500, 0, 512, 12},
         3,
         false,
         own},
        {"large at column 0", 128, 512, 0, 5, 0, 50, {0, 196, 12, 208}, 3, true, own},
        {"large in print colours", 128, 512, 50, 4, 64, 64, {252, 252, 264, 264}, 3, false, kGrey},
        {"32 x 32 at 768", 32, 768, 0, 5, 16, 16, {360, 360, 432, 432}, 12, true, own},
        // A box of exactly twice the pen and one is too small for an outline.
        {"at the outline threshold", 128, 320, 0, 4, 64, 64, {157, 157, 164, 164}, 0, true, kRed},
        {"one above the threshold", 128, 342, 0, 4, 64, 64, {168, 168, 176, 176}, 3, false, own},
        {"small person", 128, 256, 0, 5, 64, 64, {126, 126, 132, 132}, 0, true, kNavy},
        {"small computer", 128, 256, 0, 4, 64, 64, {126, 126, 132, 132}, 0, true, kRed},
        {"small print colours alike",
         128,
         256,
         51,
         5,
         64,
         64,
         {126, 126, 132, 132},
         0,
         true,
         kNavy},
        {"tiny person", 128, 200, 0, 5, 0, 0, {0, 0, 4, 4}, 0, false, kNavy},
        {"tiny rescue", 128, 200, 0, 6, 127, 127, {196, 196, 200, 200}, 0, false, kRed},
        {"no start record, neutral", 128, 512, 0, 2, 0, 0, {0, 0, 12, 12}, 3, false, own},
    };
    // The table shows the rules. From 8 pixels up there is a pen: controller 5 gets an ellipse,
    // while 4 and 2 get a rectangle, filled with the player colour, or grey under scheme 50. At 7
    // pixels (side 320, 2 × 3 + 1) and below there is no pen. Controller 5 is then filled navy and
    // the others red, with ellipses at 7 and 6 pixels and squares at 4.
    for (const StartCase& c : cases) {
        PudMap map = MakeMap(c.mapSide, c.mapSide);
        map.players[player].controller = c.controller;
        map.players[player].startX = c.startX;
        map.players[player].startY = c.startY;
        const Composed r = Compose(map, c.side, ViewMode::StartPositions, c.scheme);
        ASSERT_EQ(ChangedBox(r.bare, r.picture), c.box) << c.name;
        const int midY = (c.box.top + c.box.bottom) / 2;
        EXPECT_EQ(ColourAt(r.picture, (c.box.left + c.box.right) / 2, midY), c.fill) << c.name;
        // With an outline, the left edge's middle is pen; without one, it is fill.
        EXPECT_EQ(ColourAt(r.picture, c.box.left, midY), c.penWidth ? kBlack : c.fill) << c.name;
        if (c.penWidth) {
            // The pen is exactly penWidth pixels thick: its last pixel is black and the next one
            // is fill.
            EXPECT_EQ(ColourAt(r.picture, c.box.left + c.penWidth - 1, midY), kBlack) << c.name;
            EXPECT_EQ(ColourAt(r.picture, c.box.left + c.penWidth, midY), c.fill) << c.name;
        }
        // An ellipse leaves its box corner as terrain, while a rectangle's corner is pen or fill.
        const gfx::Rgb corner = c.ellipse ? kGround : c.penWidth ? kBlack : c.fill;
        EXPECT_EQ(ColourAt(r.picture, c.box.left, c.box.top), corner) << c.name;
    }
}

TEST(Markers, AllUnitsAreEllipsesOverTheirFootprints) {
    PudMap map = MakeMap(128, 128);
    map.players[1].controller = 4;
    map.players[1].startX = 64;
    map.players[1].startY = 64;
    // Farm (2 x 2) and a type id past the catalogue (drawn 1 x 1).
    map.playerUnits[1] = {{5, 5, 0x3A, 0}, {10, 10, 0x70, 0}};
    // An empty slot's units are not drawn, nor do they hide a drawn player's
    // unit of the same place and size.
    map.players[6].controller = 3;
    // Slot 6 is set to controller 3, so both its units must be left out, including the one on the
    // same tile as player 1's farm.
    map.playerUnits[6] = {{100, 100, 0x00, 0}, {5, 5, 0x3A, 0}};

    struct Case {
        uint16_t viewMode;
        uint16_t scheme;
        gfx::Rgb fill;
    };
    for (const Case& c :
         std::vector<Case>{{1, 0, kPlayers[1]}, {7, 0, kPlayers[1]}, {1, 50, kNavy}}) {
        const Composed r = Compose(map, 512, static_cast<ViewMode>(c.viewMode), c.scheme);
        // The farm at (5, 5) covers 2 tiles, 20..28, and the unknown type at (10, 10) covers 1
        // tile, 40..44. Player 1's start at (64, 64) is not drawn in this mode, so the box stops
        // at 44.
        EXPECT_EQ(ChangedBox(r.bare, r.picture), (gfx::Rect{20, 20, 44, 44}));
        EXPECT_EQ(ColourAt(r.picture, 24, 24), c.fill);
        EXPECT_EQ(ColourAt(r.picture, 20, 20), kGround);  // outside the ellipse
        EXPECT_EQ(ColourAt(r.picture, 42, 42), c.fill);
        // (40, 40) is the corner of the one-tile ellipse at 40..44; (42, 42) is inside it.
        EXPECT_EQ(ColourAt(r.picture, 40, 40), kGround);
    }
    // Start positions mode shows no units.
    const Composed start = Compose(map, 512, ViewMode::StartPositions);
    // In StartPositions mode only player 1's 12-pixel start box at 252..264 changes.
    EXPECT_EQ(ChangedBox(start.bare, start.picture), (gfx::Rect{252, 252, 264, 264}));
}

// Units are drawn by stamping one worked-out ellipse per size; the picture must
// be exactly that of drawing each unit's ellipse afresh, in the same order.
TEST(Markers, StampedUnitsMatchEllipsesDrawnOneByOne) {
    PudMap map = MakeMap(96, 96);
    uint32_t seed = 99;
    // A small linear congruential generator, so the unit list is the same on every run and
    // platform.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int p : {0, 2, 7}) {
        map.players[p].controller = 5;
        for (int u = 0; u < 300; ++u) {
            // Coordinates go up to 99 on a 96-tile map, so some units lie off the map. Types stay
            // below 0x70.
            map.playerUnits[p].push_back({static_cast<uint16_t>(next() % 100),
                                          static_cast<uint16_t>(next() % 100),
                                          static_cast<uint8_t>(next() % 0x70), 0});
        }
    }
    map.playerUnits[2].push_back({65535, 65535, 0x4A, 0});  // far outside the picture
    // Units stacked on the same place, within a player and across players, and
    // one on an empty slot that must not hide anything.
    for (int u = 0; u < 40; ++u) {
        map.playerUnits[7].push_back(map.playerUnits[0][u]);
        map.playerUnits[0].push_back(map.playerUnits[0][u + 40]);
        map.playerUnits[2].insert(map.playerUnits[2].begin(), map.playerUnits[7][u]);
    }
    // Slot 5 still has controller 3 from MakeMap, so this unit must not be drawn.
    map.playerUnits[5].push_back(map.playerUnits[0][3]);
    for (const int side : {64, 512, 1000, 2048}) {
        // The negative x origin pushes ellipses over the left edge, and side 64 gives less than a
        // pixel per tile.
        for (const auto& [x0, y0] : {std::pair{0, 0}, std::pair{-37, 21}}) {
            gfx::Surface stamped(side, side);
            for (int i = 0; i < 256; ++i)
                stamped.Palette()[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
            gfx::Surface drawn = stamped;
            HoverRects hover;
            MapRenderer::DrawMarkers(stamped, map, side, x0, y0,
                                     RenderOptions{ViewMode::AllUnits, ColourScheme::Forest},
                                     hover);
            // The reference draws slot by slot, skipping controller 3. Each unit gets an ellipse
            // of UnitTypeSize tiles at its scaled place, with no pen, in the palette index
            // NearestColour picks for the player colour.
            const MarkerScale scale(TerrainTileSize(map), side);
            for (int p = 0; p < kPlayerSlots; ++p) {
                if (map.players[p].controller == 3) continue;
                const auto ink = static_cast<uint8_t>(
                    gfx::NearestColour(drawn.Palette(), PlayerMarkerColour(p)));
                for (const PudUnit& unit : map.playerUnits[p]) {
                    const int64_t size = scale.Pixels(UnitTypeSize(unit.type));
                    drawn.Ellipse(
                        TargetRect(x0 + scale.Pixels(unit.x), y0 + scale.Pixels(unit.y), size),
                        gfx::kNullPen, ink);
                }
            }
            // Compares all side × side index bytes, so any difference in order, size or clipping
            // fails.
            ASSERT_TRUE(
                std::equal(stamped.Pixels(), stamped.Pixels() + side * side, drawn.Pixels()))
                << "side " << side << " at " << x0 << "," << y0;
        }
    }
}

TEST(Markers, LaterMarksCoverEarlierOnes) {
    PudMap map = MakeMap(128, 128);
    map.goldMines = {{8, 8, 2500}};
    map.players[0].controller = 5;
    map.players[3].controller = 5;
    // The mine at (8, 8) covers 32..44. Units are drawn after mines, and slot 3 after slot 0, so
    // the footman at 36..40 lies on top.
    map.playerUnits[0] = {{8, 8, 0x4A, 0}};  // town hall over the mine
    map.playerUnits[3] = {{9, 9, 0x00, 0}};  // footman over the town hall
    const Composed r = Compose(map, 512, ViewMode::AllUnits);
    EXPECT_EQ(ColourAt(r.picture, 32, 32),
              kYellow);  // the ellipse leaves the corner
    // (34, 44) is below the mine and the footman but inside the town hall's ellipse.
    EXPECT_EQ(ColourAt(r.picture, 34, 44), kPlayers[0]);
    EXPECT_EQ(ColourAt(r.picture, 38, 38), kPlayers[3]);
}

TEST(Markers, PlacedWithTheTerrainTileSizeOnMapsThatDoNotFillThePicture) {
    struct Case {
        int w, h;
        uint16_t x, y;
        gfx::Rect mine;
        gfx::Rect start;  // of the start two tiles right and down of the mine
    };
    // T is 768 divided by the larger map side, rounded down: 64 gives 12, 100 gives 7 (7.68), 40
    // gives 19 (19.2). The mine at (10, 5) with T = 12 starts at (120, 60) and spans 3 tiles, 36
    // pixels. The start tile (12, 7) has its box centred on 144 + 6 = 150, giving 132..168.
    const std::vector<Case> cases = {
        // T = 12 on both axes.
        {64, 32, 10, 5, {120, 60, 156, 96}, {132, 72, 168, 108}},
        // T = 7: the last tiles end at 700; the box centred on the last tile
        // may reach past them, as it may on any map.
        {100, 100, 97, 97, {679, 679, 700, 700}, {686, 686, 707, 707}},
        // T = 19: held inside the square at the bottom.
        {5, 40, 2, 37, {38, 703, 95, 760}, {57, 711, 114, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        PudMap map = MakeMap(c.w, c.h);
        map.goldMines = {{c.x, c.y, 0}};
        EXPECT_EQ(Compose(map, 768).hover.gold.at(0), c.mine);

        map.goldMines.clear();
        map.players[0].controller = 5;
        map.players[0].startX = c.x + 2;
        map.players[0].startY = c.y + 2;
        const Composed r = Compose(map, 768);
        EXPECT_EQ(ChangedBox(r.bare, r.picture), c.start);
    }
}

TEST(Markers, MapsWithoutATerrainPictureGetNoMarkers) {
    // Maps with a zero side, a side over 768, or sides but no tile words.
    std::vector<PudMap> maps = {MakeMap(0, 0), MakeMap(0, 50), MakeMap(769, 10), MakeMap(64, 64)};
    maps.back().tiles.clear();
    for (PudMap& map : maps) {
        map.goldMines = {{1, 1, 2500}};
        map.oilPatches = {{3, 3, 2500}};
        map.players[0].controller = 5;
        map.playerUnits[0] = {{2, 2, 0, 0}};
        for (ViewMode mode : {ViewMode::StartPositions, ViewMode::AllUnits}) {
            const Composed r = Compose(map, 300, mode);
            // In both modes nothing is marked, and both hover lists stay empty.
            EXPECT_EQ(ChangedBox(r.bare, r.picture), gfx::Rect{}) << map.width << "x" << map.height;
            EXPECT_TRUE(r.hover.gold.empty());
            EXPECT_TRUE(r.hover.oil.empty());
        }
    }
}

TEST(DrawMap, StretchesOntoTheLargestSquareOfTheRectangleThenMarks) {
    PudMap map = MakeMap(128, 128, 0x0010, 1);
    map.goldMines = {{10, 20, 2500}};
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
    gfx::Surface target(320, 240);
    target.FillRect({0, 0, 320, 240}, 99);
    HoverRects hover;
    // The square is the smaller side of the 300 × 200 rectangle, 200, placed at the origin (10,
    // 5). So pixels 10..210 by 5..205 change, and the rest keeps 99.
    MapRenderer::DrawMap(target, terrain, map, {0, 0, 300, 200}, 10, 5, RenderOptions{}, hover);
    // DrawMap also copies the terrain palette into the target.
    EXPECT_EQ(target.Palette(), terrain.Palette());
    gfx::Surface untouched(320, 240);
    untouched.FillRect({0, 0, 320, 240}, 99);
    EXPECT_EQ(ChangedBox(untouched, target), (gfx::Rect{10, 5, 210, 205}));
    // Gold mine at (10, 20) of 128 tiles on a 200-pixel square: 15, 31, 4 pixels.
    ASSERT_EQ(hover.gold.size(), 1u);
    EXPECT_EQ(hover.gold[0], (gfx::Rect{25, 36, 29, 40}));
    EXPECT_EQ(ColourAt(target, 25, 36), kYellow);
    // One pixel right of the 4-pixel mine box is the terrain colour of tile 0x0010.
    EXPECT_EQ(ColourAt(target, 29, 36), (gfx::Rgb{7, 55, 123}));

    // No picture, or no room: the target is left alone and the hover lists
    // emptied.
    for (const auto& [picture, rect] :
         std::vector<std::pair<gfx::Surface, gfx::Rect>>{{gfx::Surface{}, {0, 0, 300, 200}},
                                                         {terrain, {0, 0, 0, 200}},
                                                         {terrain, {5, 5, 0, 0}}}) {
        gfx::Surface other(50, 50);
        other.FillRect({0, 0, 50, 50}, 99);
        MapRenderer::DrawMap(other, picture, map, rect, 0, 0, RenderOptions{}, hover);
        // Compared with a 50 × 50 copy of the 99-filled surface. The hover list is emptied even
        // though the call above left one gold rect in it.
        EXPECT_EQ(ChangedBox(untouched.Copy({0, 0, 50, 50}), other), gfx::Rect{});
        EXPECT_TRUE(hover.gold.empty());
    }
}

// Any map the reader can produce, at any size, in every mode and scheme: only
// the target is written (checked by the sanitizers), and the hover lists match.
TEST(Markers, ExtremeMapsAndSizesStayInsideTheTarget) {
    std::vector<PudMap> maps;
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{
             {1, 1}, {3, 7}, {100, 100}, {128, 128}, {768, 2}, {2, 768}, {65535, 65535}}) {
        // The tile array holds at most 768 tiles a side, while width and height keep the full
        // values, up to 65535.
        PudMap map = MakeMap(std::min(w, 768), std::min(h, 768));
        map.width = w;
        map.height = h;
        // Mines at the origin, at 65535, and in the map's last column.
        map.goldMines = {{0, 0, 0}, {65535, 65535, 0}, {static_cast<uint16_t>(w - 1), 0, 0}};
        map.oilPatches = {{65535, 0, 0}};
        for (int p = 0; p < kPlayerSlots; ++p) {
            // Slot 3 is empty, odd slots are controller 5, and even slots take the raw value 0xFF.
            // Starts alternate between x 0 and 65535, and y grows by 9000 a slot, past most maps.
            map.players[p].controller = static_cast<uint8_t>(p == 3 ? 3 : p % 2 ? 5 : 0xFF);
            map.players[p].startX = p % 2 ? 65535 : 0;
            map.players[p].startY = static_cast<uint16_t>(p * 9000);
            map.playerUnits[p] = {{65535, 65535, 0xFF, 0},
                                  {0, 0, 0x65, 0},
                                  {static_cast<uint16_t>(w / 2), 1, 0x5A, 0}};
        }
        maps.push_back(std::move(map));
    }
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(maps[2], ColourScheme::Forest);
    for (const PudMap& map : maps) {
        // Sides up to INT_MAX and origins at both int limits, drawn into a 40 × 30 target.
        for (int side : {1, 2, 3, 5, 255, 767, 769, 8192, INT_MAX}) {
            for (uint16_t mode : {0, 1}) {
                for (uint16_t scheme : {0, 3, 50, 51, 999}) {
                    for (int origin : {INT_MIN, -4000, 0, 13, INT_MAX}) {
                        gfx::Surface target(40, 30);
                        HoverRects hover;
                        MapRenderer::DrawMap(target, terrain, map, {0, 0, side, side}, origin,
                                             origin, Options(mode, scheme), hover);
                        // The hover counts depend only on the map's size: every mine and patch
                        // gets a rect even when it lies off the target.
                        const bool marked = map.width <= 768 && map.height <= 768;
                        EXPECT_EQ(hover.gold.size(), marked ? 3u : 0u);
                        EXPECT_EQ(hover.oil.size(), marked ? 1u : 0u);
                    }
                }
            }
        }
    }
    HoverRects hover;
    // An 8192-pixel picture is composed in full, and a side of 0 or below gives an empty surface.
    const gfx::Surface big = MapRenderer::ComposePicture(terrain, maps[3], 8192,
                                                         RenderOptions{ViewMode::AllUnits}, hover);
    EXPECT_EQ(big.Width(), 8192);
    EXPECT_TRUE(
        MapRenderer::ComposePicture(terrain, maps[3], 0, RenderOptions{ViewMode::AllUnits}, hover)
            .Empty());
    EXPECT_TRUE(
        MapRenderer::ComposePicture(terrain, maps[3], -5, RenderOptions{ViewMode::AllUnits}, hover)
            .Empty());
}

}  // namespace
}  // namespace tarnwick
