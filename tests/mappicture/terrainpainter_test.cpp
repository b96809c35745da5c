/*
 * Checks TerrainPainter by painting single tiles onto tiny surfaces and comparing them as
 * character art from gfx::Art. It covers which palette entry each tile word gets, the split shapes
 * for tile sizes 4, 6 and 1, which tiles are skipped over a background of their own class, and the
 * square FillBackground covers. Pixels are first set to kUntouched so that anything the painter
 * leaves shows up as '#'.
 */
#include "mappicture/terrainpainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../gfx/surfaceart.h"

namespace tarnwick {
namespace {

using Art_t = std::vector<std::string>;
constexpr uint8_t kUntouched = 200;  // shows as '#'

// The T x T square that PaintTile makes of `tile` over untouched pixels, with a
// background class that no tile has, so that nothing is skipped.
Art_t PaintedTile(uint16_t tile, uint16_t tileSize, uint16_t backgroundClass = 9) {
    gfx::Surface s(tileSize, tileSize);
    s.FillRect({0, 0, tileSize, tileSize}, kUntouched);
    TerrainPainter painter(tileSize);
    painter.FillBackground(s, backgroundClass, 0);
    painter.PaintTile(s, 0, 0, tile);
    return gfx::Art(s);
}

Art_t Solid(char c) {
    return Art_t(4, std::string(4, c));
}

TEST(TerrainPainter, ClassifiesTileWordsInOrder) {
    // Split squares with T = 4: a everywhere, b in the named corner.
    const Art_t forestUpperLeft{"...2", "..22", ".222", "2222"};
    struct Case {
        uint16_t tile;
        Art_t expected;
    };
    // Each group maps a range of tile words to one solid colour. Words outside every range, such
    // as 0x0000, 0x00FF and 0xFFFF, all get entry 6.
    const std::vector<Case> cases = {
        {0x0050, Solid('.')},
        {0x0060, Solid('.')},
        {0x06A3, Solid('.')},
        {0x0010, Solid('1')},
        {0x002F, Solid('1')},
        {0x0123, Solid('1')},
        {0x0030, Solid('4')},
        {0x0040, Solid('4')},
        {0x0345, Solid('4')},
        {0x0070, Solid('2')},
        {0x0080, Solid('3')},
        {0x0090, Solid('5')},
        {0x00C5, Solid('5')},
        {0x0800, Solid('5')},
        {0x09FF, Solid('5')},
        // Unclassified: palette entry 6.
        {0x0000, Solid('6')},
        {0x000F, Solid('6')},
        {0x00D0, Solid('6')},
        {0x00FF, Solid('6')},
        {0x0A00, Solid('6')},
        {0xFFFF, Solid('6')},
        // Only the second hex digit picks the split shape.
        {0x0770, forestUpperLeft},
        {0x0771, forestUpperLeft},
        {0x0772, forestUpperLeft},
        {0x0730, {"2...", "22..", "222.", "2222"}},
        {0x071F, {"2222", ".222", "..22", "...2"}},
        {0x0700, {"2222", "222.", "22..", "2..."}},
        {0x0750, Solid('2')},
        {0x07F0, Solid('2')},
        {0x0270, {"4441", "4411", "4111", "1111"}},
        {0x0255, Solid('1')},
        {0x0530, {"4...", "44..", "444.", "4444"}},
        {0x05E0, Solid('4')},
        {0x0410, {"3333", "4333", "4433", "4443"}},
        {0x0480, Solid('3')},
    };
    for (const Case& c : cases) {
        // Printed in hex so a failing case names its tile word.
        EXPECT_EQ(PaintedTile(c.tile, 4), c.expected) << std::hex << c.tile;
    }
}

TEST(TerrainPainter, SplitRunsForTileSizeSix) {
    // Water (1) with coast (4) in one corner.
    EXPECT_EQ(PaintedTile(0x0270, 6),
              (Art_t{"444441", "444411", "444111", "441111", "411111", "111111"}));
    EXPECT_EQ(PaintedTile(0x0230, 6),
              (Art_t{"144444", "114444", "111444", "111144", "111114", "111111"}));
    EXPECT_EQ(PaintedTile(0x0210, 6),
              (Art_t{"111111", "411111", "441111", "444111", "444411", "444441"}));
    EXPECT_EQ(PaintedTile(0x0200, 6),
              (Art_t{"111111", "111114", "111144", "111444", "114444", "144444"}));
    // A one-pixel tile has no run at all.
    EXPECT_EQ(PaintedTile(0x0270, 1), (Art_t{"1"}));
}

TEST(TerrainPainter, SkipsOnlySolidSquaresOfTheBackgroundClass) {
    struct Case {
        uint16_t background;
        uint16_t tile;
        bool skipped;
    };
    // Only solid squares are skipped. 0x0255 is solid water and is skipped over class 1, while the
    // split 0x0270 is not. A solid square of another class, such as 0x0030 over class 0, is
    // painted too.
    const std::vector<Case> cases = {
        {0, 0x0050, true},  {0, 0x0655, true},  {1, 0x0050, false}, {1, 0x0010, true},
        {1, 0x0255, true},  {1, 0x0270, false}, {2, 0x0070, true},  {2, 0x0750, true},
        {2, 0x0770, false}, {3, 0x0080, true},  {3, 0x0480, true},  {3, 0x0400, false},
        {0, 0x0030, false}, {3, 0x0030, false}, {0, 0x0590, false}, {3, 0x0090, false},
        {0, 0x0000, false},
    };
    for (const Case& c : cases) {
        // A skipped tile leaves every pixel at kUntouched, which the art shows as '#'.
        const bool untouched = PaintedTile(c.tile, 4, c.background) == Solid('#');
        EXPECT_EQ(untouched, c.skipped) << c.background << " " << std::hex << c.tile;
    }
}

TEST(TerrainPainter, BackgroundFillsWithTheDominantClassColour) {
    for (uint16_t background : {0, 1, 2, 3, 4, 7, 0xFFFF}) {
        gfx::Surface s(5, 5);
        s.FillRect({0, 0, 5, 5}, kUntouched);
        // The last argument, 3, sets the filled square, not the painter's tile size of 6. Classes
        // above 3 fill with the same colour as class 3.
        TerrainPainter(6).FillBackground(s, background, 3);
        const char fill =
            background == 0 ? '.' : static_cast<char>('0' + std::min<int>(background, 3));
        const std::string row = std::string(3, fill) + "##";
        EXPECT_EQ(gfx::Art(s), (Art_t{row, row, row, "#####", "#####"})) << background;
    }
}

}  // namespace
}  // namespace tarnwick
