/*
 * Tests Surface::Ellipse and EllipseStamp by turning each surface into text rows with Art and
 * comparing whole pictures. Exact pictures pin the shape for small boxes, and a sweep over every
 * box up to 24x24 checks symmetry, convexity and contact with all four sides. Further cases draw
 * with an inside-frame pen, cut the ellipse at the surface edges, and use boxes near the int
 * limits. The stamp must give the same pixels as Ellipse at each size and place.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gfx/ellipsestamp.h"
#include "gfx/surface.h"
#include "surfaceart.h"

namespace tarnwick::gfx {
namespace {

using Art_t = std::vector<std::string>;

// Draws into a box exactly the size of the surface, so the art shows the ellipse's whole bounding
// box. The default null pen gives a filled shape in index 1.
Art_t EllipseArt(int w, int h, Pen pen = kNullPen) {
    Surface s(w, h);
    s.Ellipse({0, 0, w, h}, pen, 1);
    return Art(s);
}

// Boxes one or two pixels thick come out solid, because no pixel can be trimmed without breaking
// the symmetry the next test demands.
TEST(SurfaceEllipse, SmallBoxesHaveTheseExactShapes) {
    EXPECT_EQ(EllipseArt(1, 1), (Art_t{"1"}));
    EXPECT_EQ(EllipseArt(2, 2), (Art_t{"11", "11"}));
    EXPECT_EQ(EllipseArt(1, 4), (Art_t{"1", "1", "1", "1"}));
    EXPECT_EQ(EllipseArt(2, 8), (Art_t{"11", "11", "11", "11", "11", "11", "11", "11"}));
    EXPECT_EQ(EllipseArt(12, 2), (Art_t{"111111111111", "111111111111"}));
    EXPECT_EQ(EllipseArt(12, 3), (Art_t{"..11111111..", "111111111111", "..11111111.."}));
    EXPECT_EQ(EllipseArt(5, 3), (Art_t{".111.", "11111", ".111."}));
    EXPECT_EQ(EllipseArt(6, 6),
              (Art_t{".1111.", "111111", "111111", "111111", "111111", ".1111."}));
    EXPECT_EQ(EllipseArt(8, 8), (Art_t{"..1111..", ".111111.", "11111111", "11111111", "11111111",
                                       "11111111", ".111111.", "..1111.."}));
}

// Each row must equal its mirror row and its own reverse, hold a single unbroken run of 1s, and
// not get narrower going down through the upper half. For h = 5, (h + 1) / 2 is 3, so rows 0 to 2
// are checked.
TEST(SurfaceEllipse, EveryBoxGivesAConvexShapeSymmetricAboutBothAxes) {
    for (int w = 1; w <= 24; ++w) {
        for (int h = 1; h <= 24; ++h) {
            const Art_t art = EllipseArt(w, h);
            int previousWidth = 0;
            for (int y = 0; y < h; ++y) {
                const std::string& row = art[y];
                // Every row needs at least one pixel: an empty row would break the shape's
                // vertical extent.
                ASSERT_EQ(row, art[h - 1 - y]) << w << "x" << h << " row " << y;
                ASSERT_EQ(row, std::string(row.rbegin(), row.rend())) << w << "x" << h;
                const size_t first = row.find('1');
                const size_t last = row.rfind('1');
                ASSERT_NE(first, std::string::npos) << w << "x" << h << " row " << y;
                const int width = static_cast<int>(last - first + 1);
                ASSERT_EQ(row.substr(first, width), std::string(width, '1'));
                if (y < (h + 1) / 2) {
                    ASSERT_GE(width, previousWidth) << w << "x" << h << " row " << y;
                }
                previousWidth = width;
            }
            // The shape touches all four sides of the box.
            EXPECT_EQ(art[h / 2], std::string(w, '1')) << w << "x" << h;
            // Column w / 2 of the top row must be set, so the shape reaches the top edge. The
            // bottom edge follows from the row symmetry, and the left and right edges from the
            // full middle row.
            EXPECT_EQ(art[0][w / 2], '1') << w << "x" << h;
        }
    }
}

// Pen {3, 2} draws a frame three pixels wide in index 2 inside the box, and the fill index 1
// covers the rest. Column 0 and column 13 lie outside the box {1, 1, 13, 13} and stay 0.
TEST(SurfaceEllipse, InsideFramePenLiesWithinTheBox) {
    Surface s(14, 14);
    s.Ellipse({1, 1, 13, 13}, {3, 2}, 1);
    EXPECT_EQ(Art(s)[7], ".222111111222.");
    std::string column;
    for (int y = 0; y < 14; ++y) column += static_cast<char>('0' + s.At(7, y));
    EXPECT_EQ(column, "02221111112220");
    // A pen as wide as half the box leaves no interior.
    Surface t(6, 6);
    t.Ellipse({0, 0, 6, 6}, {3, 2}, 1);
    EXPECT_EQ(Art(t), (Art_t{".2222.", "222222", "222222", "222222", "222222", ".2222."}));
}

// Drawing into an 8x6 surface must clip exactly like drawing the same box shifted by 40 into a
// 100x100 surface and copying back the 8x6 window at 40,40. Each box crosses at least one edge of
// the small surface.
TEST(SurfaceEllipse, ClippedDrawingMatchesTheSameEllipseUnclipped) {
    const std::vector<Rect> boxes = {
        {-3, -2, 5, 6}, {4, 3, 13, 9}, {-10, 2, 20, 5}, {2, -7, 6, 20}, {-20, -20, 30, 30}};
    for (const Rect& box : boxes) {
        for (const Pen& pen : {kNullPen, Pen{2, 2}}) {
            Surface small(8, 6);
            small.Ellipse(box, pen, 1);
            Surface large(100, 100);
            large.Ellipse({box.left + 40, box.top + 40, box.right + 40, box.bottom + 40}, pen, 1);
            EXPECT_EQ(Art(small), Art(large.Copy({40, 40, 48, 46})))
                << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        }
    }
}

// A box spanning the whole int range with an INT_MAX pen turns every pixel into frame. The
// zero-width box and the inverted box then change nothing, so all pixels stay 2. The last box's
// 7-pixel frame lies about a billion pixels away, so only its fill shows.
TEST(SurfaceEllipse, HugeAndDegenerateBoxesStayInside) {
    Surface s(5, 5);
    s.Ellipse({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, 2}, 1);
    s.Ellipse({3, 3, 3, 9}, kNullPen, 3);
    s.Ellipse({4, 4, 1, 1}, kNullPen, 3);
    EXPECT_EQ(Art(s), (Art_t{"22222", "22222", "22222", "22222", "22222"}));
    s.Ellipse({-1000000000, -1000000000, 1000000005, 1000000005}, {7, 2}, 1);
    EXPECT_EQ(Art(s), (Art_t{"11111", "11111", "11111", "11111", "11111"}));
}

// A stamp is only a faster way to draw the same ellipse: every box size, at
// places inside the surface and cut by each of its edges.
TEST(EllipseStamp, DrawsExactlyWhatEllipseDraws) {
    // The places put the box inside the 40x30 surface, across its left, top, right and bottom
    // edges, and wholly outside it.
    const int places[][2] = {{3, 4}, {-5, 2}, {2, -6}, {30, 10}, {12, 25}, {-40, -40}, {50, 50}};
    // Sizes start at 0 so that an empty stamp is compared too.
    for (int w = 0; w <= 24; ++w) {
        for (int h = 0; h <= 24; ++h) {
            const EllipseStamp stamp(w, h);
            for (const auto& [x, y] : places) {
                Surface drawn(40, 30), stamped(40, 30);
                drawn.Ellipse({x, y, x + w, y + h}, kNullPen, 1);
                stamp.Draw(stamped, x, y, 1);
                ASSERT_EQ(Art(stamped), Art(drawn)) << w << "x" << h << " at " << x << "," << y;
            }
        }
    }
    Surface s(4, 4);
    // Positions at the int limits, where x + 8 overflows, must draw nothing.
    EllipseStamp(8, 8).Draw(s, INT_MIN, INT_MAX, 1);
    EllipseStamp(8, 8).Draw(s, INT_MAX, INT_MIN, 1);
    EXPECT_EQ(Art(s), (Art_t{"....", "....", "....", "...."}));
}

}  // namespace
}  // namespace tarnwick::gfx
