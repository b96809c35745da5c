/*
 * Tests the rectangle operations of Surface: FillRect, Rectangle, StretchSquare and Copy, mostly
 * as tables of named cases with expected text pictures. The cases fix the left-top-inclusive,
 * right-bottom-exclusive convention, where the inside-frame pen lies, the nearest-neighbour
 * mapping of the stretch, and that boxes beyond the surface or near the int limits are clipped
 * without overflow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "surfaceart.h"

namespace tarnwick::gfx {
namespace {

using Art_t = std::vector<std::string>;

struct FillCase {
    const char* name;
    Rect rect;
    Art_t expected;
};

// Right and bottom are excluded: {1, 1, 4, 3} fills columns 1 to 3 and rows 1 to 2. Empty and
// inverted rects draw nothing.
TEST(SurfaceFillRect, FillsLeftTopIncludedRightBottomExcludedAndClips) {
    const std::vector<FillCase> cases = {
        {"inside", {1, 1, 4, 3}, {"......", ".111..", ".111..", "......"}},
        {"whole rows", {0, 1, 6, 3}, {"......", "111111", "111111", "......"}},
        {"over the top left", {-3, -2, 2, 1}, {"11....", "......", "......", "......"}},
        {"over the bottom right", {4, 2, 100, 100}, {"......", "......", "....11", "....11"}},
        {"empty", {2, 2, 2, 4}, {"......", "......", "......", "......"}},
        {"inverted", {4, 3, 1, 1}, {"......", "......", "......", "......"}},
        {"far outside", {INT_MIN, INT_MIN, -1, INT_MAX}, {"......", "......", "......", "......"}},
        {"everything",
         {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         {"111111", "111111", "111111", "111111"}},
    };
    for (const FillCase& c : cases) {
        Surface s(6, 4);
        s.FillRect(c.rect, 1);
        EXPECT_EQ(Art(s), c.expected) << c.name;
    }
}

// Rectangle draws a frame of the pen's width in the pen's index, inside the box, and fills the
// rest with index 2. A null pen fills the whole box.
TEST(SurfaceRectangle, InsideFramePenAndNullPen) {
    struct Case {
        const char* name;
        Rect box;
        Pen pen;
        Art_t expected;
    };
    const std::vector<Case> cases = {
        {"null pen fills the box",
         {1, 1, 5, 4},
         kNullPen,
         {".......", ".2222..", ".2222..", ".2222..", "......."}},
        {"pen 1", {0, 0, 5, 4}, {1, 3}, {"33333..", "32223..", "32223..", "33333.."}},
        {"pen 2", {0, 0, 7, 5}, {2, 3}, {"3333333", "3333333", "3322233", "3333333", "3333333"}},
        {"pen wider than half the box",
         {1, 0, 4, 3},
         {2, 3},
         {".333...", ".333...", ".333...", ".......", "......."}},
        {"clipped frame keeps its place",
         {-2, -2, 4, 4},
         {1, 3},
         {"2223...", "2223...", "2223...", "3333...", "......."}},
    };
    for (const Case& c : cases) {
        // Each surface is as tall as its expected picture, so one table can hold several sizes.
        Surface s(7, static_cast<int>(c.expected.size()));
        s.Rectangle(c.box, c.pen, 2);
        EXPECT_EQ(Art(s), c.expected) << c.name;
    }
}

// The square's side is the source width, 3. Each target offset d within the side maps to source
// floor(d * 3 / side).
TEST(SurfaceStretchSquare, NearestNeighbourFromTheSourceSquare) {
    // Source 3 x 4: the square is its top 3 x 3, pixel values 1..9.
    Surface source(3, 4);
    for (int y = 0; y < 4; ++y) {
        // Row 3 holds 10 to 12, which Art shows as '#', so any read from below the square would
        // show in the picture.
        for (int x = 0; x < 3; ++x) source.Row(y)[x] = static_cast<uint8_t>(y * 3 + x + 1);
    }
    struct Case {
        const char* name;
        int x, y, side;
        Art_t expected;
    };
    const std::vector<Case> cases = {
        // floor(d * 3 / 7) = 0 0 0 1 1 2 2
        {"enlarge",
         0,
         0,
         7,
         {"1112233", "1112233", "1112233", "4445566", "4445566", "7778899", "7778899"}},
        // floor(d * 3 / 2) = 0 1
        {"shrink",
         1,
         1,
         2,
         {".......", ".12....", ".45....", ".......", ".......", ".......", "......."}},
        // floor(d * 3 / 5) = 0 0 1 1 2; only the part at columns 0-3, rows 0-2 is visible
        {"clipped",
         -1,
         -2,
         5,
         {"4556...", "4556...", "7889...", ".......", ".......", ".......", "......."}},
        {"no side",
         0,
         0,
         0,
         {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
    };
    for (const Case& c : cases) {
        Surface target(7, 7);
        target.StretchSquare(source, c.x, c.y, c.side);
        EXPECT_EQ(Art(target), c.expected) << c.name;
    }
}

// pos + side is formed in 64 bits because INT_MAX + 5 would overflow int. The pixel at 0,0 is the
// source colour just when the square starts at or before 0 and ends after it. For example, pos
// -8191 with side 8192 reaches only column 0, so 8,8 is not checked.
TEST(SurfaceStretchSquare, LargeSidesAndPositionsStayInside) {
    Surface source(768, 768);
    source.FillRect({0, 0, 768, 768}, 4);
    for (int side : {1, 767, 769, 8192, INT_MAX}) {
        for (int pos : {INT_MIN, -8191, 0, 5, INT_MAX}) {
            Surface target(9, 9);
            target.StretchSquare(source, pos, pos, side);
            const bool covers = pos <= 0 && int64_t{pos} + side >= 9;
            EXPECT_EQ(target.At(0, 0) == 4, pos <= 0 && int64_t{pos} + side > 0)
                << side << " at " << pos;
            if (covers) {
                EXPECT_EQ(target.At(8, 8), 4) << side << " at " << pos;
            }
        }
    }
}

// Copy carries the palette along with the pixels, and parts of the rect outside the source come
// out as 0.
TEST(SurfaceCopy, CopiesTheRectangleWithPaletteAndZerosOutside) {
    Surface s(4, 3);
    s.FillRect({0, 0, 4, 3}, 5);
    s.FillRect({1, 1, 2, 2}, 6);
    s.Palette()[5] = Rgb{1, 2, 3};

    const Surface inside = s.Copy({1, 1, 3, 3});
    EXPECT_EQ(Art(inside), (Art_t{"65", "55"}));
    EXPECT_EQ(inside.Palette()[5], (Rgb{1, 2, 3}));

    // Column -1 and row 3 lie outside the 4x3 source, so the copy's first column and second row
    // are zeros.
    EXPECT_EQ(Art(s.Copy({-1, 2, 2, 4})), (Art_t{".55", "..."}));
    EXPECT_TRUE(s.Copy({3, 3, 1, 1}).Empty());
    // A rect whose width does not fit in an int gives an empty copy rather than an overflow.
    EXPECT_TRUE(s.Copy({INT_MIN, 0, INT_MAX, 1}).Empty());
}

}  // namespace
}  // namespace tarnwick::gfx
