/*
 * Drives the map report pane of a shown main frame through Qt's test input. It checks the pane's
 * scroll ranges, focus, copying, accessibility and how it reacts to loads. Each test writes a
 * small map into the fixture's temporary directory and opens it with OpenPath. Key tests first
 * make the frame active. Pixel checks compare viewport grabs against the palette's Base colour.
 */
#include "shell/pudtextview.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "shell/commandtable.h"

#include "shell/framesplitter.h"
#include "shell/mainframe.h"
#include "shell/pudmapview.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

// True only when every pixel equals color exactly, so an empty image counts as blank; used with
// the Base colour to tell an unpainted pane.
bool IsBlank(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color) return false;
        }
    }
    return true;
}

// Member order matters: ut is built from dir, and frame and text are references into ut, so they
// can only be bound after it.
class TextViewTest : public testing::Test {
protected:
    test::TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    CPudTextView& text = frame.TextView();

    // Waiting for the window to be exposed makes grabs and clicks hit painted widgets; fixing the
    // map column at 700 of the 900 pixels gives every test the same pane sizes.
    void SetUp() override {
        frame.resize(900, 500);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.Splitter().SetMapColumnWidth(700);
        QApplication::processEvents();
    }
};

TEST_F(TextViewTest, EmptyPaneHasNoScrollRangeAndTakesTheFocusOnlyByAClick) {
    EXPECT_EQ(text.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(text.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(
        IsBlank(text.viewport()->grab().toImage(), text.palette().color(QPalette::Base).rgb()));
    EXPECT_EQ(text.focusPolicy(), Qt::ClickFocus);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.MapView().setFocus();
    // Tab from the map must not move the focus into the report, since its policy allows only
    // clicks.
    QTest::keyClick(&frame.MapView(), Qt::Key_Tab);
    EXPECT_FALSE(text.hasFocus());
    QTest::mouseClick(text.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(text.hasFocus());
}

// The Edit menu copies the picture as shown or the summary; Ctrl+C copies from
// the view in use: the picture from the map, the selection from the report.
TEST_F(TextViewTest, CopyGivesThePictureTheSummaryOrTheSelection) {
    // While no document is open, RunCommand returns false for both copy commands.
    EXPECT_FALSE(frame.RunCommand(ID_EDIT_COPY_SUMMARY));  // nothing loaded yet
    EXPECT_FALSE(frame.RunCommand(ID_EDIT_COPY_PICTURE));
    ASSERT_EQ(frame.OpenPath(dir.Write("m.pud", test::SmallMap({}, "Copy test"))),
              OpenOutcome::Loaded);
    QApplication::processEvents();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::vector<std::string>& lines = frame.Document().GetReportLines();
    ASSERT_GT(lines.size(), 3u);
    QString report;
    for (const std::string& line : lines) report += QString::fromStdString(line) + u'\n';

    ASSERT_TRUE(frame.RunCommand(ID_EDIT_COPY_SUMMARY));
    EXPECT_EQ(clipboard->text(), report);
    EXPECT_TRUE(report.contains(QStringLiteral("Copy test")));

    // The copied picture must equal what the map view shows: a square ShownPictureSide wide at
    // PictureOrigin. Both images are brought to RGB32 first, so format alone cannot make them
    // differ.
    const int side = frame.MapView().ShownPictureSide();
    const QImage shown =
        frame.MapView().grab(QRect(frame.MapView().PictureOrigin(), QSize(side, side))).toImage();
    ASSERT_TRUE(frame.RunCommand(ID_EDIT_COPY_PICTURE));
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));

    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    clipboard->clear();
    frame.MapView().setFocus();
    QTest::keyClick(&frame.MapView(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->image().size(), QSize(side, side));

    // In the report: nothing selected copies it all; then a click, the mouse
    // and the keyboard choose what is copied.
    const QPoint lineStart(text.CharWidth(), text.LineHeight() / 2);
    const QPoint line(0, text.LineHeight());
    // lineStart is x = CharWidth, half a line down, which the expectations below treat as the
    // start of the first line's text; the gold point adds the same one-character offset.
    QTest::mouseClick(text.viewport(), Qt::LeftButton, Qt::NoModifier, lineStart);
    ASSERT_TRUE(text.hasFocus());
    // With an empty selection, Ctrl+C copies the whole report with its final newline, unlike
    // Select All below.
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), report);
    struct Step {
        std::function<void()> select;
        QString copied;
    };
    const QString first = QString::fromStdString(lines[0]);
    const QString second = QString::fromStdString(lines[1]);
    const auto goldAt = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("Total Gold:");
    });
    ASSERT_NE(goldAt, lines.end());
    const int goldLine = static_cast<int>(goldAt - lines.begin());
    const QString gold = QString::fromStdString(*goldAt);
    // The third space-separated field of the gold line, the one after "Total Gold:".
    const QString goldFigure = gold.section(u' ', 2, 2, QString::SectionSkipEmpty);
    // The steps run in order and build on each other's selection. Shift+End takes line one.
    // Shift+Down carries the caret to the same column of line two, first.size() characters in.
    // Shift+Home pulls it back to the start of line two, leaving line one and its break. Select
    // All takes everything but the final newline.
    const Step steps[] = {
        {[&] { QTest::keyClick(&text, Qt::Key_End, Qt::ShiftModifier); }, first},
        {[&] { QTest::keyClick(&text, Qt::Key_Down, Qt::ShiftModifier); },
         first + u'\n' + second.left(first.size())},
        {[&] { QTest::keyClick(&text, Qt::Key_Home, Qt::ShiftModifier); }, first + u'\n'},
        {[&] { QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier); }, report.chopped(1)},
        // A double-click takes the word under the pointer: the first of the
        // second line, or a figure with its commas.
        {[&] {
             QTest::mouseDClick(text.viewport(), Qt::LeftButton, Qt::NoModifier, lineStart + line);
         },
         second.left(second.indexOf(u':'))},
        {[&] {
             // Two characters into the figure, so the click lands inside it; with the figure
             // starting at index 12, at is 14 and the point's x is 15.5 character widths.
             const int at = gold.indexOf(goldFigure) + 2;
             // Fixed pitch: every character is CharWidth() wide.
             const QPoint point(text.CharWidth() * (at + 1) + text.CharWidth() / 2,
                                goldLine * text.LineHeight() + text.LineHeight() / 2);
             QTest::mouseDClick(text.viewport(), Qt::LeftButton, Qt::NoModifier, point);
         },
         goldFigure},
        {[&] {
             // Dragging from the start of line one to the same column two lines down selects both
             // lines with their breaks.
             QTest::mousePress(text.viewport(), Qt::LeftButton, Qt::NoModifier, lineStart);
             QTest::mouseMove(text.viewport(), lineStart + 2 * line);
             QTest::mouseRelease(text.viewport(), Qt::LeftButton, Qt::NoModifier,
                                 lineStart + 2 * line);
         },
         first + u'\n' + second + u'\n'},
    };
    // The clipboard is cleared before each copy, so a copy that does nothing cannot pass on the
    // previous text.
    for (const Step& step : steps) {
        step.select();
        clipboard->clear();
        QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), step.copied);
    }

    // The pane's context menu does the same.
    ASSERT_EQ(text.contextMenuPolicy(), Qt::ActionsContextMenu);
    // The first action copies and the second selects all; triggering the second and then the first
    // copies the report without its final newline.
    const QList<QAction*> menu = text.actions();
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[1]->text(), "Select &All");
    menu[1]->trigger();
    clipboard->clear();
    menu[0]->trigger();
    EXPECT_EQ(clipboard->text(), report.chopped(1));
}

TEST_F(TextViewTest, ScreenReadersReadTheReportWithItsCaretAndSelection) {
    ASSERT_EQ(frame.OpenPath(dir.Write("m.pud", test::SmallMap())), OpenOutcome::Loaded);
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text(QAccessible::Name), "Map report");
    EXPECT_TRUE(report->state().readOnly);
    QAccessibleTextInterface* reader = report->textInterface();
    ASSERT_NE(reader, nullptr);
    const QString whole = text.ReportText();
    ASSERT_GT(whole.size(), 100);
    EXPECT_EQ(reader->characterCount(), whole.size());
    EXPECT_EQ(reader->text(0, reader->characterCount()), whole);
    // A selection across a line break, set by the reader, is the view's own.
    const int firstBreak = static_cast<int>(whole.indexOf(u'\n'));
    // Seven characters: the three before the first line break, the break and the three after; the
    // caret goes to the end offset.
    reader->setSelection(0, firstBreak - 3, firstBreak + 4);
    EXPECT_EQ(text.SelectedText(), whole.mid(firstBreak - 3, 7));
    EXPECT_EQ(reader->cursorPosition(), firstBreak + 4);
    int start = -1, end = -1;
    reader->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(firstBreak - 3, firstBreak + 4));
    // And one made with the mouse or keys is the reader's.
    text.SelectAll();
    reader->selection(0, &start, &end);
    // After SelectAll, the reader reports a selection ending one short of the text's size.
    EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(whole.size()) - 1));
    reader->removeSelection(0);
    EXPECT_EQ(reader->selectionCount(), 0);
    EXPECT_TRUE(text.SelectedText().isEmpty());
    // The box of a character lies on the screen where the character is drawn.
    const QRect box = reader->characterRect(firstBreak + 1);
    // A point one pixel inside the box's left edge, at half its height, must map back to the same
    // offset, the first character of the second line.
    EXPECT_EQ(reader->offsetAtPoint(box.topLeft() + QPoint(1, box.height() / 2)), firstBreak + 1);
}

TEST_F(TextViewTest, ScrollStepsFollowTheFontAndThePane) {
    // A 300-character description gives the report a line wide enough to need horizontal
    // scrolling.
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
    // An arrow step is five character widths across or one line down, and a page is the viewport's
    // size; the vertical maximum is floored at 0.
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
    // The values are cumulative: two Downs reach 2 * line, Up returns to line, End jumps to the
    // vertical maximum read when the array was built, Home goes to 0, and Shift+Right and
    // Shift+Left move one horizontal step each way.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 0, line}, {Qt::Key_Down, Qt::NoModifier, 0, 2 * line},
        {Qt::Key_Up, Qt::NoModifier, 0, line},   {Qt::Key_End, Qt::NoModifier, 0, v->maximum()},
        {Qt::Key_Home, Qt::NoModifier, 0, 0},    {Qt::Key_Right, Qt::ShiftModifier, step, 0},
        {Qt::Key_Left, Qt::ShiftModifier, 0, 0},
    };
    // With no more than two lines of range, the Down steps would be clamped short of their
    // expected values.
    ASSERT_GT(v->maximum(), 2 * line);
    for (const Step& s : steps) {
        QTest::keyClick(&map, s.key, s.modifiers);
        EXPECT_EQ(h->value(), s.h) << s.key;
        EXPECT_EQ(v->value(), s.v) << s.key;
    }
    EXPECT_TRUE(map.hasFocus());
}

TEST_F(TextViewTest, EveryNewMapStartsAtTheTopLeft) {
    const std::string longLine(300, 'W');
    const std::string a = dir.Write("a.pud", test::SmallMap({}, longLine));
    const std::string b = dir.Write("b.pud", test::SmallMap({}, longLine));
    QScrollBar* h = text.horizontalScrollBar();
    QScrollBar* v = text.verticalScrollBar();
    ASSERT_EQ(frame.OpenPath(a), OpenOutcome::Loaded);
    // Opening b and then a again, each after scrolling to both maxima, checks that every load
    // resets the position to 0, not just the first.
    for (const std::string& next : {b, a}) {
        QApplication::processEvents();
        // Without a vertical range, scrolling to the maximum would leave the value at 0 and prove
        // nothing.
        ASSERT_GT(v->maximum(), 0);
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        ASSERT_EQ(frame.OpenPath(next), OpenOutcome::Loaded);
        QApplication::processEvents();
        EXPECT_EQ(v->value(), 0) << next;
        EXPECT_EQ(h->value(), 0) << next;
    }
}

TEST_F(TextViewTest, NewLoadBlanksThePaneAtOnceThenShowsTheNewReport) {
    ASSERT_EQ(frame.OpenPath(dir.Write("a.pud", test::SmallMap())), OpenOutcome::Loaded);
    const QRgb base = text.palette().color(QPalette::Base).rgb();
    EXPECT_FALSE(IsBlank(text.viewport()->grab().toImage(), base));
    // ClearPane must blank the viewport at once, before any event is processed.
    text.ClearPane();
    EXPECT_TRUE(IsBlank(text.viewport()->grab().toImage(), base));
    ASSERT_EQ(frame.OpenPath(dir.Write("b.pud", test::SmallMap())), OpenOutcome::Loaded);
    EXPECT_FALSE(IsBlank(text.viewport()->grab().toImage(), base));
}

}  // namespace
}  // namespace tarnwick
