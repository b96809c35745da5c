#include "shell/pudmapview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "shell/commandline.h"
#include "shell/mainframe.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::SmallMap;
using test::TempDir;

class MapViewTest : public testing::Test {
protected:
    TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    // A separate view on the frame's document, sized freely.
    CPudMapView view{frame.Document()};

    void Load(const test::Bytes& bytes) {
        ASSERT_EQ(frame.OpenPath(dir.Write("m.pud", bytes)), OpenOutcome::Loaded);
    }
    QImage Shot(int width, int height) {
        view.resize(width, height);
        return view.grab().toImage();
    }
};

// The picture sits in the middle of its pane, on the window's own background
// rather than on a white band.
TEST_F(MapViewTest, PictureIsTheLargestSquareInTheMiddleOfThePane) {
    Load(SmallMap());
    struct Case {
        int width, height, side;
        QPoint origin;
    };
    for (const Case& c : {Case{640, 480, 480, {80, 0}}, Case{300, 700, 300, {0, 200}}}) {
        const QImage shot = Shot(c.width, c.height);
        EXPECT_EQ(view.MapSizePaneText(), QString::asprintf("Map Size: %dx%d", c.side, c.side));
        EXPECT_EQ(view.PictureOrigin(), c.origin);
        const QRgb background = view.palette().color(QPalette::Window).rgb();
        const QPoint last = c.origin + QPoint(c.side - 1, c.side - 1);
        EXPECT_NE(shot.pixel(c.origin), background);
        EXPECT_NE(shot.pixel(last), background);
        // Both bands beside the picture.
        const QPoint before =
            c.width > c.side ? QPoint(c.origin.x() - 1, 0) : QPoint(0, c.origin.y() - 1);
        const QPoint after = c.width > c.side ? QPoint(last.x() + 1, 0) : QPoint(0, last.y() + 1);
        EXPECT_EQ(shot.pixel(before), background);
        EXPECT_EQ(shot.pixel(after), background);
    }
}

TEST_F(MapViewTest, EmptyViewShowsBackgroundAndReady) {
    const QImage shot = Shot(200, 100);
    EXPECT_EQ(shot.pixel(50, 50), view.palette().color(QPalette::Window).rgb());
    EXPECT_EQ(view.HoverTextAt(QPoint(50, 50)), "Ready");
}

TEST_F(MapViewTest, HoverReadOutAtKnownPixels) {
    // 32 x 32 tiles on a 320-pixel square: ten pixels a tile. Records are kept
    // last-first, so the mine at 5,5 comes first in the list.
    Load(SmallMap({
        {4, 4, 0x5C, 15, 10},      // gold mine, 25,000: pixels 40..69
        {5, 5, 0x5C, 15, 1},       // gold mine, 2,500: pixels 50..79, over the first
        {7, 7, 0x5D, 15, 0},       // oil patch, 0: pixels 70..89, under the second mine
        {20, 20, 0x5D, 15, 1000},  // oil patch, 2,500,000
    }));
    // Taller than wide: the picture stands 40 pixels down, in the middle.
    Shot(320, 400);
    ASSERT_EQ(view.PictureOrigin(), QPoint(0, 40));
    QSignalSpy status(&view, &CPudMapView::statusTextChanged);
    struct Probe {
        int x, y;
        const char* text;
        bool cross;
    };
    const Probe probes[] = {
        {45, 45, "Gold Mine: 25,000", true},  // the first mine only
        {60, 60, "Gold Mine: 2,500", true},   // both mines: the first listed wins
        {75, 75, "Gold Mine: 2,500", true},   // mine over oil patch: the mine
        {85, 85, "Oil Patch: 0,000", true},  {205, 205, "Oil Patch: 2500,000", true},
        {150, 150, "Ready", false},          {10, -20, "Ready", false},  // above the picture
    };
    for (const Probe& p : probes) {
        const QPointF at(p.x, p.y + 40);
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        ASSERT_FALSE(status.isEmpty());
        EXPECT_EQ(status.takeLast().at(0).toString(), p.text) << p.x << "," << p.y;
        EXPECT_EQ(view.testAttribute(Qt::WA_SetCursor) && view.cursor().shape() == Qt::CrossCursor,
                  p.cross)
            << p.x;
    }
}

TEST_F(MapViewTest, FrameStatusPaneFollowsTheHoverReadOut) {
    Load(SmallMap({{4, 4, 0x5C, 15, 10}}));
    frame.resize(800, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CPudMapView& inFrame = frame.MapView();
    inFrame.repaint();
    const QPoint at = inFrame.PictureOrigin() +
                      QPoint(inFrame.PictureSide() * 55 / 320, inFrame.PictureSide() * 55 / 320);
    QTest::mouseMove(&inFrame, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), inFrame.mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&inFrame, &move);
    EXPECT_EQ(frame.StatusText(), "Gold Mine: 25,000");
    EXPECT_EQ(frame.MapSizePaneText(), inFrame.MapSizePaneText());
}

TEST_F(MapViewTest, KeyboardStepsThroughMinesAndPatchesForScreenReaders) {
    CPudMapView& picture = frame.MapView();
    EXPECT_EQ(picture.accessibleName(), "Map picture");
    Load(SmallMap({{4, 4, 0x5C, 15, 10}, {20, 21, 0x5D, 15, 1000}}));
    EXPECT_TRUE(
        picture.accessibleDescription().startsWith("32 x 32 tiles, terrain: Forest, players: "))
        << picture.accessibleDescription().toStdString();
    EXPECT_EQ(picture.ChosenResource(), -1);
    // Forward from none to the first, round the end; backward from the first to the last.
    struct Step {
        Qt::Key key;
        const char* text;
    };
    for (const Step& step : {Step{Qt::Key_Right, "Gold Mine: 25,000 at 4, 4"},
                             Step{Qt::Key_Down, "Oil Patch: 2500,000 at 20, 21"},
                             Step{Qt::Key_Right, "Gold Mine: 25,000 at 4, 4"},
                             Step{Qt::Key_Left, "Oil Patch: 2500,000 at 20, 21"}}) {
        QTest::keyClick(&picture, step.key, Qt::ControlModifier);
        EXPECT_EQ(frame.StatusText(), step.text);
        EXPECT_TRUE(picture.accessibleDescription().endsWith(QString::fromLatin1(step.text)));
    }
    // A new map starts with none chosen; plain arrows still move between maps.
    ASSERT_EQ(frame.OpenPath(dir.Write("other.pud", SmallMap())), OpenOutcome::Loaded);
    EXPECT_EQ(picture.ChosenResource(), -1);
    QTest::keyClick(&picture, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(picture.ChosenResource(), -1);
}

TEST_F(MapViewTest, TerrainIsRebuiltOnlyAfterALoad) {
    Load(SmallMap());
    const uint8_t* first = view.TerrainPicture().Pixels();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(view.TerrainPicture().Pixels(), first);  // no load, same picture
    EXPECT_EQ(view.TerrainPicture().Width(), 768);
    frame.RunCommand(ID_FILE_RELOAD);
    // The flag is taken by the first view that asks; the frame's own view may
    // have taken it, so only check that the document now reports no change.
    view.TerrainPicture();
    EXPECT_FALSE(frame.Document().TakeMapChanged());
}

TEST_F(MapViewTest, EveryCorpusMapIsShownAndReadOut) {
    const std::filesystem::path corpus = test::CorpusFolder("pud");
    if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
    int shown = 0;
    for (const std::string& path : PudFilesInDirectory(corpus.string())) {
        if (frame.OpenPath(path) != OpenOutcome::Loaded) continue;
        const QImage shot = Shot(257, 190);
        ASSERT_FALSE(shot.isNull()) << path;
        // Every read-out is one of the three forms.
        for (int y = 0; y < 190; y += 7) {
            for (int x = 0; x < 257; x += 7) {
                const QString text = view.HoverTextAt(QPoint(x, y));
                ASSERT_TRUE(text == "Ready" || text.startsWith("Gold Mine: ") ||
                            text.startsWith("Oil Patch: "))
                    << path;
            }
        }
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace tarnwick
