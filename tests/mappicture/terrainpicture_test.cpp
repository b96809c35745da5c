/*
 * Checks MapRenderer::BuildTerrainPicture, which draws a map's tiles as a fixed square of palette
 * indices and returns it with the palette it uses. Each map tile becomes a square block whose size
 * comes from the larger map side, and the rest of the square is background entry 0. Tiles are read
 * row by row, and cells past the end of the tile array get the unclassified entry. The palette
 * holds six terrain colours chosen by the scheme, eight fixed player entries, then the marker
 * colours not already present, and ComposedPalette must return that same palette. A second block
 * checks gfx::NearestColour against plain and composed palettes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/nearestcolour.h"
#include "mapfixtures.h"
#include "mappicture/maprenderer.h"
#include "mappicture/schemepalette.h"

namespace tarnwick {
namespace {

// The cases below only hold with a side of 768 pixels: a 1 x 1 map gets a 768-pixel tile and a
// 769-wide map gets none.
constexpr int kSide = kTerrainPictureSide;

// The expected tile size is the side divided by the larger of width and height, rounded down. For
// example 768 / 100 = 7.68 gives 7, and 5 x 40 gives 768 / 40 = 19, so the tiles fill 95 x 760
// pixels. A side over 768, a zero side or an empty tile array draws only background.
TEST(TerrainPicture, TileSizeFollowsTheLargerSideAndTheRestIsBackground) {
    struct Case {
        int w, h;
        int tileSize;  // 0: background only
        bool withTiles;
    };
    const std::vector<Case> cases = {
        {128, 128, 6, true}, {32, 32, 24, true}, {96, 96, 8, true}, {100, 100, 7, true},
        {64, 32, 12, true},  {5, 40, 19, true},  {1, 1, 768, true}, {768, 768, 1, true},
        {769, 1, 0, true},   {0, 0, 0, true},    {0, 64, 0, true},  {64, 64, 0, false},
    };
    for (const Case& c : cases) {
        // Walls (entry 5) everywhere over a ground background (entry 0).
        PudMap map = MakeMap(c.w, c.h, 0x0090);
        // Clearing the tiles leaves a 64 x 64 map with nothing to draw, which is why its expected
        // size is 0.
        if (!c.withTiles) map.tiles.clear();
        const gfx::Surface picture = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
        ASSERT_EQ(picture.Width(), kSide);
        ASSERT_EQ(picture.Height(), kSide);
        const int right = c.w * c.tileSize;
        const int bottom = c.h * c.tileSize;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // With a tile size of 0 both right and bottom are 0, so every pixel must be
                // background.
                const int expected = x < right && y < bottom ? 5 : 0;
                ASSERT_EQ(picture.At(x, y), expected)
                    << c.w << "x" << c.h << " at " << x << "," << y;
            }
        }
    }
}

TEST(TerrainPicture, TilesAreReadRowByRowAndMissingOnesAreUnclassified) {
    // 3 x 2 map: T = 256. The tile array stops after four tiles.
    PudMap map = MakeMap(3, 2);
    // This is two tiles short of the six cells, so cells 4 and 5 have no tile.
    map.tiles = {0x0010, 0x0050, 0x0090, 0x0080};
    map.dominantClass = 0;
    const gfx::Surface picture = MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest);
    // Pairs are a cell index and its expected palette entry. Entry 6 is what a cell without a tile
    // gets.
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 0}, {2, 5},
                                                       {3, 3}, {4, 6}, {5, 6}};
    for (const auto& [index, color] : expected) {
        // Each cell is 768 / 3 = 256 pixels wide, so cell i is sampled 100 pixels into column i %
        // 3 of row i / 3. For example, cell 4 is sampled at (356, 356).
        const int x = (index % 3) * 256 + 100;
        const int y = (index / 3) * 256 + 100;
        EXPECT_EQ(picture.At(x, y), color) << "tile " << index;
    }
    // Below the two rows: background.
    EXPECT_EQ(picture.At(100, 600), 0);
}

TEST(TerrainPicture, SchemesGiveTheirTerrainColours) {
    struct Case {
        uint16_t scheme;
        gfx::Rgb ground, water, forest, mountains, coast, walls;
    };
    const gfx::Rgb black{0, 0, 0};
    // Scheme values 0, 1 and 2 share this set of terrain colours.
    const Case era{0,
                   {192, 120, 8},
                   {7, 55, 123},
                   {39, 79, 0},
                   {159, 151, 147},
                   {119, 87, 39},
                   {168, 168, 252}};
    // Every other value tried outside 0 to 3 and 51 (4, 49, 52 and 0xFFFF) falls back to these
    // colours of value 50.
    const Case preview{
        50, {192, 192, 192}, {232, 232, 232}, {112, 112, 112}, black, {152, 152, 152}, black};
    const std::vector<Case> cases = {
        era,
        {1, era.ground, era.water, era.forest, era.mountains, era.coast, era.walls},
        {2, era.ground, era.water, era.forest, era.mountains, era.coast, era.walls},
        {3, {192, 120, 8}, {48, 152, 96}, {160, 96, 8}, {88, 88, 88}, {232, 144, 8}, black},
        {51, {190, 190, 190}, {236, 236, 236}, {110, 110, 110}, black, {156, 156, 156}, black},
        preview,
        {4, preview.ground, preview.water, preview.forest, black, preview.coast, black},
        {49, preview.ground, preview.water, preview.forest, black, preview.coast, black},
        {52, preview.ground, preview.water, preview.forest, black, preview.coast, black},
        {0xFFFF, preview.ground, preview.water, preview.forest, black, preview.coast, black},
    };
    // One map with a tile of every class: ground, water, forest, mountains, coast, walls.
    PudMap map = MakeMap(6, 1);
    map.tiles = {0x0050, 0x0010, 0x0070, 0x0080, 0x0030, 0x0090};
    map.dominantClass = 9;
    for (const Case& c : cases) {
        const gfx::Surface picture =
            MapRenderer::BuildTerrainPicture(map, static_cast<ColourScheme>(c.scheme));
        const std::vector<gfx::Rgb> expected = {c.ground,    c.water, c.forest,
                                                c.mountains, c.coast, c.walls};
        for (int i = 0; i < 6; ++i) {
            // Six tiles on one row are 768 / 6 = 128 pixels wide each, so x = i * 128 + 64 is the
            // centre of tile i. The check compares the RGB colour there, not the index.
            EXPECT_EQ(ColourAt(picture, i * 128 + 64, 64), expected[i])
                << "scheme " << c.scheme << " class " << i;
        }
        // An unclassified tile is always pure red.
        EXPECT_EQ(picture.Palette()[kUnclassifiedIndex], (gfx::Rgb{248, 0, 0}));
    }
}

TEST(TerrainPicture, ComposedPaletteAddsTheMissingMarkerColoursInOrder) {
    const std::vector<gfx::Rgb> players = {
        {0xD3, 0x00, 0x00}, {0x0B, 0x57, 0xCF}, {0x2F, 0xC0, 0x97}, {0xAB, 0x33, 0x87},
        {0xFF, 0x9B, 0x17}, {0x18, 0x18, 0x00}, {0xF8, 0xFC, 0xFF}, {0xFC, 0xE0, 0x00}};
    // Entries 6 to 13 are the same in every scheme and differ from the player marker colours
    // listed above.
    const std::vector<gfx::Rgb> playerEntries = {{248, 0, 0},     {0, 0, 248},    {0, 200, 0},
                                                 {152, 64, 168},  {248, 144, 16}, {0, 0, 0},
                                                 {248, 248, 248}, {248, 248, 0}};
    struct Case {
        ColourScheme scheme;
        std::vector<gfx::Rgb> terrain;  // ground, water, forest, mountains, coast, walls
        std::vector<gfx::Rgb> added;
    };
    // Marker colours not found among the earlier entries are appended from entry 14 in this order.
    std::vector<gfx::Rgb> all = {{255, 255, 0}, {24, 24, 72}, {192, 192, 192}};
    all.insert(all.end(), players.begin(), players.end());
    // MonoPreview's ground is already {192, 192, 192}, so that colour is not added again and each
    // later colour moves up one entry.
    std::vector<gfx::Rgb> withoutGrey = {{255, 255, 0}, {24, 24, 72}};
    withoutGrey.insert(withoutGrey.end(), players.begin(), players.end());
    const std::vector<gfx::Rgb> era = {{192, 120, 8},   {7, 55, 123},  {39, 79, 0},
                                       {159, 151, 147}, {119, 87, 39}, {168, 168, 252}};
    const std::vector<Case> cases = {
        {ColourScheme::Forest, era, all},
        {ColourScheme::Swamp,
         {{192, 120, 8}, {48, 152, 96}, {160, 96, 8}, {88, 88, 88}, {232, 144, 8}, {0, 0, 0}},
         all},
        {ColourScheme::MonoPrint,
         {{190, 190, 190}, {236, 236, 236}, {110, 110, 110}, {0, 0, 0}, {156, 156, 156}, {0, 0, 0}},
         all},
        {ColourScheme::MonoPreview,
         {{192, 192, 192}, {232, 232, 232}, {112, 112, 112}, {0, 0, 0}, {152, 152, 152}, {0, 0, 0}},
         withoutGrey},
    };
    for (const Case& c : cases) {
        const int scheme = static_cast<int>(c.scheme);
        const gfx::Palette256 palette =
            MapRenderer::BuildTerrainPicture(MakeMap(1, 1), c.scheme).Palette();
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(palette[i], c.terrain[i]) << scheme << " " << i;
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(palette[6 + i], playerEntries[i]) << i;
        for (size_t i = 0; i < c.added.size(); ++i) {
            EXPECT_EQ(palette[14 + i], c.added[i]) << "scheme " << scheme << " entry " << 14 + i;
        }
        // Entries after the added colours stay zero. That means from entry 25 for most schemes and
        // from 24 for MonoPreview.
        for (size_t i = 14 + c.added.size(); i < palette.size(); ++i) {
            EXPECT_EQ(palette[i], (gfx::Rgb{})) << "scheme " << scheme << " entry " << i;
        }
        // ComposedPalette must give the picture's own palette, entry for entry.
        EXPECT_EQ(ComposedPalette(c.scheme), palette) << scheme;
    }
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

TEST(SchemePalette, MarkerColoursFallBackToTheNearestEntryOfAnyPalette) {
    gfx::Palette256 palette{};  // all black
    palette[3] = {250, 250, 10};
    palette[4] = {20, 20, 80};
    palette[5] = {20, 20, 80};
    // With all other entries black, {250, 250, 10} at entry 3 is the nearest to the yellow marker.
    EXPECT_EQ(gfx::NearestColour(palette, kMarkerYellow), 3);
    EXPECT_EQ(gfx::NearestColour(palette, kMarkerNavy), 4);  // the first of equals
    EXPECT_EQ(gfx::NearestColour(palette, kMarkerOutline), 0);
    // In a composed palette every marker colour is exact.
    for (const ColourScheme scheme :
         {ColourScheme::Forest, ColourScheme::Winter, ColourScheme::Wasteland, ColourScheme::Swamp,
          ColourScheme::MonoPreview, ColourScheme::MonoPrint, SchemeOfEra(7)}) {
        const gfx::Palette256 composed = ComposedPalette(scheme);
        // Black is present in every composed palette through the player entries. Each colour tried
        // must map back to an exactly equal entry, not just a close one.
        for (const gfx::Rgb color : {gfx::Rgb{0, 0, 0}, gfx::Rgb{255, 255, 0}, gfx::Rgb{24, 24, 72},
                                     gfx::Rgb{192, 192, 192}, gfx::Rgb{248, 0, 0},
                                     gfx::Rgb{0xD3, 0x00, 0x00}, gfx::Rgb{0xFC, 0xE0, 0x00}}) {
            EXPECT_EQ(composed[static_cast<size_t>(gfx::NearestColour(composed, color))], color)
                << static_cast<int>(scheme);
        }
    }
}

}  // namespace
}  // namespace tarnwick
