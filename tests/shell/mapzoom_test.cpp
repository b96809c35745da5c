#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "shell/mainframe.h"
#include "shell/mapzoom.h"
#include "shell/pudmapview.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::SmallMap;
using test::TempDir;

// Zoom steps that double the side exactly.
const double kDouble = std::log(2.0) / std::log(1.25);

// MapZoom by itself, as the value it is: no view, only sides and offsets.
TEST(MapZoomValue, ViewportLeavesRoomForTheBarsEachDirectionNeeds) {
    constexpr int kBar = 15;
    const struct {
        int side;
        QSize view;
        QSize viewport;
    } cases[] = {
        {400, {400, 400}, {400, 400}},  // fits exactly: no bars
        {401, {500, 400}, {485, 400}},  // too tall only: a bar down the right
        {401, {400, 500}, {400, 485}},  // too wide only: a bar across the bottom
        // Too tall, and the bar down the right leaves too little width.
        {410, {420, 400}, {405, 385}},
        {410, {400, 420}, {385, 405}},
        {600, {400, 400}, {385, 385}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.side << " in " << c.view.width() << "x" << c.view.height());
        EXPECT_EQ(MapZoom::Viewport(c.side, c.view, kBar), c.viewport);
    }
}

// Whatever the zoom, scrolling to the far end shows the picture's last row and
// column right at the viewport's edge, also where one bar makes the other one
// necessary.
TEST(MapZoomValue, EveryPartOfThePictureCanBeScrolledIntoView) {
    constexpr int kBar = 15;
    const QSize view(420, 400);
    for (const double steps : {0.2, 0.5, 1.0, 3.0}) {
        SCOPED_TRACE(steps);
        MapZoom zoom;
        zoom.ZoomBy(steps, QPoint(), 400, 16384, view, kBar);
        ASSERT_FALSE(zoom.Fitting());
        const int side = zoom.Side(400);
        // Taller than the view, so a bar down the right; wider than what that
        // bar leaves, so a bar across the bottom too.
        ASSERT_GT(side, 420 - kBar);
        const QSize viewport = MapZoom::Viewport(side, view, kBar);
        zoom.ScrollTo(QPoint(1 << 20, 1 << 20), 400, viewport);
        EXPECT_EQ(zoom.Offset(), QPoint(side - (420 - kBar), side - (400 - kBar)));
        zoom.ScrollTo(QPoint(-5, -5), 400, viewport);
        EXPECT_EQ(zoom.Offset(), QPoint(0, 0));
    }
}

TEST(MapZoomValue, ZoomKeepsThePointUnderTheAnchorAndReturnsToFit) {
    MapZoom zoom;
    EXPECT_TRUE(zoom.Fitting());
    EXPECT_EQ(zoom.Side(300), 300);
    const QSize view(300, 300);
    const double doubling = std::log(2.0) / std::log(MapZoom::kStep);
    zoom.ZoomBy(doubling, QPoint(150, 150), 300, 16384, view, 15);
    EXPECT_EQ(zoom.Side(300), 600);
    EXPECT_EQ(zoom.Offset(), QPoint(150, 150));  // the middle stays in the middle
    zoom.ZoomBy(100, QPoint(), 300, 1000, view, 15);
    EXPECT_EQ(zoom.Side(300), 1000);  // stops at the largest side
    zoom.ZoomBy(-100, QPoint(), 300, 1000, view, 15);
    EXPECT_TRUE(zoom.Fitting());
    EXPECT_EQ(zoom.Offset(), QPoint(0, 0));
    zoom.ZoomBy(1, QPoint(), 300, 16384, view, 15);
    zoom.Fit();
    EXPECT_TRUE(zoom.Fitting());
    EXPECT_EQ(zoom.Side(250), 250);  // fit follows the view's size
}

class MapZoomTest : public testing::Test {
protected:
    TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    CPudMapView view{frame.Document()};

    // A 32 x 32 map in a 320 x 320 view: ten pixels a tile at fit.
    void SetUp() override {
        ASSERT_EQ(frame.OpenPath(dir.Write("m.pud", SmallMap({
                                                        {4, 4, 0x5C, 15, 10},   // 25,000
                                                        {20, 20, 0x5D, 15, 2},  // 5,000
                                                    }))),
                  OpenOutcome::Loaded);
        view.resize(320, 320);
    }
    QImage Shot() { return view.grab().toImage(); }
    void Move(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), view.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }
};

TEST_F(MapZoomTest, ReadOutAndTileStayRightAtEveryZoom) {
    const struct {
        double steps;
        QPoint scroll;
        QPoint probe;
        const char* text;
        const char* tile;
    } cases[] = {
        {0, {}, {45, 45}, "Gold Mine: 25,000", "4, 4"},
        {0, {}, {205, 205}, "Oil Patch: 5,000", "20, 20"},
        {0, {}, {95, 95}, "Ready", "9, 9"},
        // Twenty pixels a tile: the same pixels now lie on other tiles.
        {kDouble, {}, {45, 45}, "Ready", "2, 2"},
        {kDouble, {}, {85, 85}, "Gold Mine: 25,000", "4, 4"},
        {kDouble, {}, {139, 139}, "Gold Mine: 25,000", "6, 6"},
        {kDouble, {}, {141, 141}, "Ready", "7, 7"},
        // Scrolled by 300 pixels: client 110 is picture 410, tile 20.
        {kDouble, {300, 300}, {110, 110}, "Oil Patch: 5,000", "20, 20"},
        {kDouble, {300, 300}, {10, 10}, "Ready", "15, 15"},
        // Forty pixels a tile.
        {2 * kDouble, {}, {165, 165}, "Gold Mine: 25,000", "4, 4"},
        {2 * kDouble, {}, {155, 155}, "Ready", "3, 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.probe.x());
        SCOPED_TRACE(c.steps);
        view.ZoomToFit();
        view.ZoomBy(c.steps, QPoint());
        view.ScrollTo(c.scroll);
        Shot();  // the rectangles are those of the last paint
        EXPECT_EQ(view.PictureSide(), static_cast<int>(std::lround(320 * std::pow(1.25, c.steps))));
        EXPECT_EQ(view.HoverTextAt(c.probe), c.text);
        EXPECT_EQ(view.TileTextAt(c.probe), c.tile);
    }
}

TEST_F(MapZoomTest, ComposesAtTheShownSideWithoutSmoothing) {
    const QImage fit = Shot();
    view.ZoomBy(kDouble, QPoint());
    const QImage zoomed = Shot();
    EXPECT_EQ(view.MapSizePaneText(), "Map Size: 640x640");
    EXPECT_EQ(view.Zoom().Offset(), QPoint(0, 0));
    // Every pixel of the zoomed picture is one of the fit picture's pixels
    // doubled: a crisp picture, no blend between neighbours.
    const int shown = 320 - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int differing = 0;
    for (int y = 0; y < shown; y += 3) {
        for (int x = 0; x < shown; x += 3) {
            if (zoomed.pixel(x, y) != fit.pixel(x / 2, y / 2)) ++differing;
        }
    }
    // Markers keep their pen width at every size, so their edges differ.
    EXPECT_LT(differing, shown * shown / 9 / 20);
    // Back to fit: the largest square again, and no scroll bars.
    view.ZoomToFit();
    EXPECT_EQ(view.PictureSide(), 320);
    EXPECT_EQ(Shot(), fit);
}

TEST_F(MapZoomTest, WheelZoomsAroundThePointerAndDragPans) {
    view.resize(400, 400);
    QWheelEvent wheel(QPointF(200, 200), view.mapToGlobal(QPointF(200, 200)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_EQ(view.PictureSide(), 500);
    // The picture point under the pointer (half-way) is still under it.
    EXPECT_EQ(view.Zoom().Offset(), QPoint(50, 50));

    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 200));
    QMouseEvent drag(QEvent::MouseMove, QPointF(170, 180), view.mapToGlobal(QPointF(170, 180)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drag);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(170, 180));
    EXPECT_EQ(view.Zoom().Offset(), QPoint(80, 70));

    // A wheel without Ctrl scrolls a zoomed picture; out past fit is fit.
    QWheelEvent scroll(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &scroll);
    EXPECT_LT(view.Zoom().Offset().y(), 70);
    view.ZoomBy(-5, QPoint(10, 10));
    EXPECT_TRUE(view.Zoom().Fitting());
    EXPECT_EQ(view.Zoom().Offset(), QPoint(0, 0));
}

// Zooming with the pointer on the picture's far corner, scrolled to its end:
// the corner stays under the pointer, right beside the scroll bars.
TEST_F(MapZoomTest, ZoomingAtTheFarCornerKeepsItInView) {
    view.resize(400, 400);
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view.ZoomBy(1, QPoint(200, 200));
    view.ScrollTo(QPoint(1000, 1000));
    const int shown = 400 - bar;
    ASSERT_EQ(view.Zoom().Offset(), QPoint(500 - shown, 500 - shown));
    const QPoint corner(shown - 1, shown - 1);
    view.ZoomBy(1, corner);
    ASSERT_EQ(view.PictureSide(), 625);
    EXPECT_EQ(view.Zoom().Offset(), QPoint(625 - shown, 625 - shown));
    EXPECT_EQ(view.TileTextAt(corner), "31, 31");
}

TEST_F(MapZoomTest, KeysZoomTheWindowsViewAndItsPanesFollow) {
    frame.resize(900, 600);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CPudMapView& shown = frame.MapView();
    const int fit = shown.PictureSide();
    ASSERT_GT(fit, 0);
    QTest::keyClick(&shown, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(shown.PictureSide(), static_cast<int>(std::lround(fit * 1.25)));
    EXPECT_EQ(frame.MapSizePaneText(), shown.MapSizePaneText());
    QTest::keyClick(&shown, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&shown, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(shown.PictureSide(), static_cast<int>(std::lround(fit * 1.25)));
    QTest::keyClick(&shown, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(shown.PictureSide(), fit);
    EXPECT_EQ(frame.MapSizePaneText(), QStringLiteral("Map Size: %1x%1").arg(fit));

    const QPoint at(fit * 45 / 320, fit * 45 / 320);  // on the mine at tile 4, 4
    QTest::mouseMove(&shown, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), shown.mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&shown, &move);
    EXPECT_EQ(frame.TilePaneText(), "4, 4");
}

}  // namespace
}  // namespace tarnwick
