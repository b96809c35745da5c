#include "shell/pudtextview.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "shell/framesplitter.h"
#include "shell/mainframe.h"
#include "shell/pudmapview.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

bool IsBlank(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color) return false;
        }
    }
    return true;
}

class TextViewTest : public testing::Test {
protected:
    test::TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    CPudTextView& text = frame.TextView();

    void SetUp() override {
        frame.resize(900, 500);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.Splitter().SetMapColumnWidth(700);
        QApplication::processEvents();
    }
};

TEST_F(TextViewTest, EmptyPaneHasNoScrollRangeAndNeverTakesTheFocus) {
    EXPECT_EQ(text.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(text.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(
        IsBlank(text.viewport()->grab().toImage(), text.palette().color(QPalette::Base).rgb()));
    frame.MapView().setFocus();
    QTest::mouseClick(text.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(text.focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(text.hasFocus());
}

TEST_F(TextViewTest, ScrollStepsFollowTheFontAndThePane) {
    const std::string longLine(300, 'W');
    ASSERT_EQ(frame.OpenPath(dir.Write("m.pud", test::SmallMap({}, longLine))),
              OpenOutcome::Loaded);
    QApplication::processEvents();
    ASSERT_GT(text.CharWidth(), 0);
    ASSERT_GT(text.LineHeight(), 0);
    EXPECT_EQ(text.ExtentHeight(),
              static_cast<int>(frame.Document().GetReportLines().size()) * text.LineHeight());
    EXPECT_GT(text.ExtentWidth(), 300 * text.CharWidth() / 2);

    const QScrollBar* h = text.horizontalScrollBar();
    const QScrollBar* v = text.verticalScrollBar();
    EXPECT_EQ(h->singleStep(), 5 * text.CharWidth());
    EXPECT_EQ(h->pageStep(), text.viewport()->width());
    EXPECT_EQ(h->maximum(), text.ExtentWidth() - text.viewport()->width());
    EXPECT_EQ(v->singleStep(), text.LineHeight());
    EXPECT_EQ(v->pageStep(), text.viewport()->height());
    EXPECT_EQ(v->maximum(), std::max(0, text.ExtentHeight() - text.viewport()->height()));

    // Keys the commands leave free scroll the report from the map view.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CPudMapView& map = frame.MapView();
    map.setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int h, v;
    };
    const int line = text.LineHeight(), step = 5 * text.CharWidth();
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 0, line}, {Qt::Key_Down, Qt::NoModifier, 0, 2 * line},
        {Qt::Key_Up, Qt::NoModifier, 0, line},   {Qt::Key_End, Qt::NoModifier, 0, v->maximum()},
        {Qt::Key_Home, Qt::NoModifier, 0, 0},    {Qt::Key_Right, Qt::ShiftModifier, step, 0},
        {Qt::Key_Left, Qt::ShiftModifier, 0, 0},
    };
    ASSERT_GT(v->maximum(), 2 * line);
    for (const Step& s : steps) {
        QTest::keyClick(&map, s.key, s.modifiers);
        EXPECT_EQ(h->value(), s.h) << s.key;
        EXPECT_EQ(v->value(), s.v) << s.key;
    }
    EXPECT_TRUE(map.hasFocus());
}

TEST_F(TextViewTest, NewLoadBlanksThePaneAtOnceThenShowsTheNewReport) {
    ASSERT_EQ(frame.OpenPath(dir.Write("a.pud", test::SmallMap())), OpenOutcome::Loaded);
    const QRgb base = text.palette().color(QPalette::Base).rgb();
    EXPECT_FALSE(IsBlank(text.viewport()->grab().toImage(), base));
    text.ClearPane();
    EXPECT_TRUE(IsBlank(text.viewport()->grab().toImage(), base));
    ASSERT_EQ(frame.OpenPath(dir.Write("b.pud", test::SmallMap())), OpenOutcome::Loaded);
    EXPECT_FALSE(IsBlank(text.viewport()->grab().toImage(), base));
}

}  // namespace
}  // namespace tarnwick
