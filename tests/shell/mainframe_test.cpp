#include "shell/mainframe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "shell/commandtable.h"
#include "shell/framesplitter.h"
#include "shell/maplistpanel.h"
#include "shell/pudmapview.h"
#include "shell/starthint.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::FrameUnderTest;
using test::SmallMap;
using test::TempDir;

// The menu entries of `menu` as they read, "-" for a separator, leaving out
// entries that are hidden.
QStringList EntryTexts(const QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

QMenu* MenuNamed(CMainFrame& frame, const QString& title) {
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

class MainFrameTest : public testing::Test {
protected:
    TempDir dir;
    FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    test::ScriptedDialogs& dialogs = *ut.dialogs;

    // Keys reach the commands of the active window only.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!frame.isActiveWindow()) {
            frame.show();
            frame.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        }
        QTest::keyClick(&frame.MapView(), static_cast<Qt::Key>(key), modifiers);
    }
    bool Enabled(uint16_t id) { return frame.Action(id)->isEnabled(); }

    // Three maps marked in the order b, A, c; browsing shows them as A, b, c.
    std::vector<std::string> BrowseThree(const std::string& badName = "") {
        std::vector<std::string> paths;
        for (const char* name : {"A.pud", "b.pud", "c.PUD"}) {
            const bool bad = badName == name;
            paths.push_back(dir.Write(
                name, bad ? test::Bytes{'x', 'y'} : SmallMap({}, std::string("Map ") + name)));
        }
        dialogs.browseAnswers.push_back(
            BrowseSelection{dir.Path().string(), {"b.pud", "A.pud", "c.PUD"}});
        EXPECT_TRUE(frame.RunCommand(ID_FILE_BROWSE));
        return paths;
    }
};

TEST_F(MainFrameTest, StartsEmptyWithOnlyTheAlwaysAvailableCommands) {
    frame.resize(900, 600);
    frame.show();
    EXPECT_EQ(frame.windowTitle(), "Untitled - Tarnwick");
    EXPECT_EQ(frame.StatusText(), "Ready");
    EXPECT_EQ(frame.BrowsingPaneText(), "");
    // The report is open beside the picture's square and takes the rest.
    EXPECT_EQ(frame.Splitter().MapColumnWidth(), frame.MapView().height());
    EXPECT_EQ(frame.Splitter().TextColumnWidth(),
              frame.Splitter().width() - frame.Splitter().handleWidth() - frame.MapView().height());
    EXPECT_EQ(frame.MapSizePaneText(), frame.MapView().MapSizePaneText());

    for (uint16_t id : std::initializer_list<uint16_t>{
             ID_FILE_RELOAD, ID_FILE_SAVE_PUD_INFO, ID_FILE_SAVE_GIF, ID_FILE_PRINT,
             ID_FILE_PRINT_PREVIEW, ID_NAVIGATE_FIRST, ID_NAVIGATE_LAST, ID_NAVIGATE_NEXT,
             ID_NAVIGATE_PREVIOUS, ID_VIEW_TIP}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    for (uint16_t id : std::initializer_list<uint16_t>{
             ID_FILE_OPEN, ID_FILE_BROWSE, ID_FILE_PRINT_SETUP, ID_VIEW_ALL_UNITS,
             ID_VIEW_START_POSITIONS, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_WINDOW_SPLIT,
             ID_APP_ABOUT, ID_APP_EXIT}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    EXPECT_TRUE(frame.Action(ID_VIEW_START_POSITIONS)->isChecked());
    EXPECT_FALSE(frame.Action(ID_VIEW_ALL_UNITS)->isChecked());

    // Keys of disabled commands do nothing.
    Key(Qt::Key_I, Qt::ControlModifier);
    Key(Qt::Key_G, Qt::ControlModifier);
    Key(Qt::Key_Right);
    EXPECT_EQ(dialogs.dialogCalls, 0);
}

TEST_F(MainFrameTest, MenusReadAsDesigned) {
    const QStringList file = EntryTexts(MenuNamed(frame, "&File"));
    EXPECT_EQ(
        file,
        (QStringList{"&Open single PUD file...\tCtrl+O", "&Browse a PUD file directory...\tCtrl+B",
                     "&Reload current PUD file\tCtrl+R", "-", "&Print current PUD file...\tCtrl+P",
                     "Print Pre&view", "Print &Setup...", "-", "Save &GIF File...\tCtrl+G",
                     "Save PUD &Info File...\tCtrl+I", "-", "Recent File", "-", "E&xit\tCtrl+X"}));
    EXPECT_EQ(EntryTexts(MenuNamed(frame, "&Edit")),
              (QStringList{"&Copy\tCtrl+C", "-", "Copy &Picture", "Copy &Summary"}));
    EXPECT_EQ(
        EntryTexts(MenuNamed(frame, "&Navigate")),
        (QStringList{"&First\tCtrl+Home", "&Last\tCtrl+End", "-",
                     "&Next\t...PageDown, Enter, Right", "&Previous\t...PageUp, BackSpace, Left"}));
    EXPECT_EQ(EntryTexts(MenuNamed(frame, "&View")),
              (QStringList{"&All Units\tA", "&Start Positions\tS", "-", "&Toolbar", "Status &Bar",
                           "Map List", "Balance", "Territories", "S&plit window", "-",
                           "* Tip:   See Status Bar hints for most items"}));
    EXPECT_EQ(EntryTexts(MenuNamed(frame, "&Help")), (QStringList{"&About Tarnwick..."}));
    EXPECT_FALSE(frame.Action(ID_FILE_MRU_FILE1)->isVisible());
}

TEST_F(MainFrameTest, ToolbarHoldsFourteenButtonsInOrderWithTipsAndPrompts) {
    frame.resize(900, 600);
    frame.show();
    QStringList layout;
    for (QAction* action : frame.ToolBar().actions()) {
        layout.push_back(action->isSeparator() ? QStringLiteral("-") : action->toolTip());
    }
    EXPECT_EQ(layout, (QStringList{"Open PUD", "Reload PUD", "-", "Browse Directory", "First",
                                   "Previous", "Next", "Last", "-", "Start Positions", "All Units",
                                   "-", "Save GIF File", "Save PUD Info", "-", "Print PUD", "About",
                                   "-", "Territories"}));
    for (QAction* action : frame.ToolBar().actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip();
        }
    }

    // Pointing at the Browse button shows its prompt; leaving it, "Ready".
    auto* button =
        qobject_cast<QToolButton*>(frame.ToolBar().widgetForAction(frame.Action(ID_FILE_BROWSE)));
    ASSERT_NE(button, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(frame.StatusText(),
              "Browse directory. List all files (Ctrl+A) or mark individual PUDs using Ctrl/Shift");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(frame.StatusText(), "Ready");
}

TEST_F(MainFrameTest, GreyedTipEntryStillShowsItsPrompt) {
    frame.resize(900, 600);
    frame.show();
    QMenu* view = MenuNamed(frame, "&View");
    view->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QRect entry = view->actionGeometry(frame.Action(ID_VIEW_TIP));
    QTest::mouseMove(view, entry.center());
    QMouseEvent move(QEvent::MouseMove, entry.center(), view->mapToGlobal(entry.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_EQ(frame.StatusText(), "Here you can see the amount of Gold/Oil by hovering over them");
    view->hide();
}

TEST_F(MainFrameTest, OpenShowsTheMapAndEnablesItsCommands) {
    const std::string path = dir.Write("DUEL.PUD", SmallMap());
    dialogs.openAnswers.push_back(path);
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(frame.windowTitle(), "DUEL.PUD - Tarnwick");
    for (uint16_t id : {ID_FILE_RELOAD, ID_FILE_SAVE_PUD_INFO, ID_FILE_SAVE_GIF, ID_FILE_PRINT,
                        ID_FILE_PRINT_PREVIEW}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    EXPECT_FALSE(Enabled(ID_NAVIGATE_NEXT));
    EXPECT_EQ(frame.BrowsingPaneText(), "");
    ASSERT_EQ(frame.RecentFiles().Entries().size(), 1u);
    EXPECT_EQ(frame.RecentFiles().Entries()[0], path);
    EXPECT_EQ(frame.Action(ID_FILE_MRU_FILE1)->text().section(' ', 0, 0), "&1");
    EXPECT_TRUE(frame.Action(ID_FILE_MRU_FILE1)->isVisible());

    // View mode keys: A switches and checks, a second A changes nothing.
    Key(Qt::Key_A);
    EXPECT_TRUE(frame.Action(ID_VIEW_ALL_UNITS)->isChecked());
    EXPECT_FALSE(frame.Action(ID_VIEW_START_POSITIONS)->isChecked());
    Key(Qt::Key_A);
    EXPECT_TRUE(frame.Action(ID_VIEW_ALL_UNITS)->isChecked());
    Key(Qt::Key_S);
    EXPECT_EQ(frame.Document().GetViewMode(), ViewMode::StartPositions);
    EXPECT_TRUE(frame.Action(ID_VIEW_START_POSITIONS)->isChecked());
}

TEST_F(MainFrameTest, BrowsingThreeFilesWithKeysAndButtons) {
    const std::vector<std::string> paths = BrowseThree();
    EXPECT_EQ(frame.Document().GetBrowseList(), paths);  // A, b, c
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 3");
    EXPECT_EQ(frame.windowTitle(), "A.pud - Tarnwick");

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* pane;
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, "Browsing 2 of 3"},
        {Qt::Key_Return, Qt::NoModifier, "Browsing 3 of 3"},
        {Qt::Key_PageDown, Qt::NoModifier, "Browsing 3 of 3"},  // at the end: nothing
        {Qt::Key_Backspace, Qt::NoModifier, "Browsing 2 of 3"},
        {Qt::Key_PageUp, Qt::NoModifier, "Browsing 1 of 3"},
        {Qt::Key_Left, Qt::NoModifier, "Browsing 1 of 3"},  // at the start: nothing
        {Qt::Key_Plus, Qt::KeypadModifier, "Browsing 2 of 3"},
        {Qt::Key_Minus, Qt::KeypadModifier, "Browsing 1 of 3"},
        {Qt::Key_End, Qt::ControlModifier, "Browsing 3 of 3"},
        {Qt::Key_Home, Qt::ControlModifier, "Browsing 1 of 3"},
        {Qt::Key_PageDown, Qt::NoModifier, "Browsing 2 of 3"},
    };
    for (const Step& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(frame.BrowsingPaneText(), step.pane) << step.key;
    }
    EXPECT_EQ(frame.windowTitle(), "b.pud - Tarnwick");

    // In the middle every way is open; the toolbar buttons go the same ways.
    for (uint16_t id :
         {ID_NAVIGATE_FIRST, ID_NAVIGATE_LAST, ID_NAVIGATE_NEXT, ID_NAVIGATE_PREVIOUS}) {
        EXPECT_TRUE(Enabled(id));
    }
    frame.show();
    auto click = [&](uint16_t id) {
        QTest::mouseClick(frame.ToolBar().widgetForAction(frame.Action(id)), Qt::LeftButton);
    };
    click(ID_NAVIGATE_LAST);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 3 of 3");
    EXPECT_FALSE(Enabled(ID_NAVIGATE_NEXT));
    EXPECT_FALSE(Enabled(ID_NAVIGATE_LAST));
    EXPECT_TRUE(Enabled(ID_NAVIGATE_FIRST));
    click(ID_NAVIGATE_PREVIOUS);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 2 of 3");
    click(ID_NAVIGATE_FIRST);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 3");
    EXPECT_FALSE(Enabled(ID_NAVIGATE_FIRST));
    EXPECT_FALSE(Enabled(ID_NAVIGATE_PREVIOUS));
    click(ID_NAVIGATE_NEXT);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 2 of 3");
    EXPECT_TRUE(dialogs.messages.empty());
    // Browsing does not fill the recent files.
    EXPECT_TRUE(frame.RecentFiles().Entries().empty());
}

TEST_F(MainFrameTest, FailingFileInTheListKeepsTheMapAndMovesOn) {
    BrowseThree("b.pud");
    Key(Qt::Key_Right);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Not a Warcraft II PUD file");
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 2 of 3");
    EXPECT_EQ(frame.windowTitle(), "A.pud - Tarnwick");
    EXPECT_EQ(frame.Document().GetMap()->description, "Map A.pud");
    Key(Qt::Key_Right);
    EXPECT_EQ(frame.windowTitle(), "c.PUD - Tarnwick");

    // Cancelling a new Browse keeps the browsing, its list and the map.
    dialogs.browseAnswers.push_back(std::nullopt);
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 3 of 3");
    EXPECT_TRUE(Enabled(ID_NAVIGATE_PREVIOUS));
    EXPECT_TRUE(frame.MapList().isVisible());
    EXPECT_EQ(frame.windowTitle(), "c.PUD - Tarnwick");
}

TEST_F(MainFrameTest, SavePudInfoWritesTheReportWithCrLf) {
    const std::string path = dir.Write("my.map.pud", SmallMap({}, "Info test"));
    ASSERT_EQ(frame.OpenPath(path), OpenOutcome::Loaded);
    const std::string target = (dir.Path() / "out.txt").string();
    dialogs.saveInfoAnswers.push_back(target);
    Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs.proposedNames.size(), 1u);
    EXPECT_EQ(dialogs.proposedNames[0], "my.map.txt");
    std::string expected;
    for (const std::string& line : frame.Document().GetReportLines()) expected += line + "\r\n";
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(test::ReadText(target), expected);

    // A place that cannot be written gives the message with its path.
    dialogs.saveInfoAnswers.push_back((dir.Path() / "no" / "x.txt").string());
    Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              QString::fromStdString("Could not open " + (dir.Path() / "no" / "x.txt").string()));
}

TEST_F(MainFrameTest, RecentFilesSurviveARestartAndAFailingEntryIsDropped) {
    const std::string first = dir.Write("first.pud", SmallMap());
    const std::string second = dir.Write("second.pud", SmallMap());
    ASSERT_EQ(frame.OpenPath(first), OpenOutcome::Loaded);
    ASSERT_EQ(frame.OpenPath(second), OpenOutcome::Loaded);
    // The same file again loads nothing.
    EXPECT_EQ(frame.OpenPath(second), OpenOutcome::AlreadyOpen);

    FrameUnderTest restarted(dir);
    CMainFrame& again = *restarted.frame;
    EXPECT_EQ(again.RecentFiles().Entries(), (std::vector<std::string>{second, first}));
    EXPECT_TRUE(again.Action(ID_FILE_MRU_FILE1 + 1)->isVisible());
    EXPECT_FALSE(again.Action(ID_FILE_MRU_FILE1 + 2)->isVisible());
    EXPECT_NE(test::ReadText((dir.Path() / "tarnwick.ini").string())
                  .find("[Recent File List]\nFile1=" + second + "\nFile2=" + first + "\n"),
              std::string::npos);

    // Choosing the second entry opens it; once its file is gone, choosing it
    // shows the reader's message and drops it.
    ASSERT_TRUE(again.RunCommand(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(again.windowTitle(), "first.pud - Tarnwick");
    std::filesystem::remove(second);
    ASSERT_TRUE(again.RunCommand(ID_FILE_MRU_FILE1 + 1));
    ASSERT_EQ(restarted.dialogs->messages.size(), 1u);
    EXPECT_EQ(restarted.dialogs->messages[0], "Could not open file");
    EXPECT_EQ(again.RecentFiles().Entries(), (std::vector<std::string>{first}));
    EXPECT_FALSE(again.Action(ID_FILE_MRU_FILE1 + 1)->isVisible());
}

TEST_F(MainFrameTest, SplitterMapColumnKeepsItsWidth) {
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CFrameSplitter& splitter = frame.Splitter();
    // Until the bar is placed the map column is the picture's square and the
    // report takes the rest, whatever the size; a tall narrow window leaves
    // the report a third.
    for (const QSize size : {QSize(1100, 700), QSize(700, 900)}) {
        frame.resize(size);
        QApplication::processEvents();
        const int available = splitter.width() - splitter.handleWidth();
        EXPECT_EQ(splitter.MapColumnWidth(), std::min(splitter.height(), available * 2 / 3));
        EXPECT_EQ(splitter.MapColumnWidth() + splitter.TextColumnWidth(), available);
        EXPECT_FALSE(splitter.PlacedMapColumnWidth());
    }

    splitter.SetMapColumnWidth(500);
    struct Step {
        int frameWidth;
        int mapWidth;  // -1: whatever the splitter has room for
    };
    for (const Step& step : {Step{900, 500}, Step{1200, 500}, Step{400, -1}, Step{1000, -1}}) {
        frame.resize(step.frameWidth, 700);
        QApplication::processEvents();
        const int available = splitter.width() - splitter.handleWidth();
        if (step.mapWidth >= 0) {
            EXPECT_EQ(splitter.MapColumnWidth(), step.mapWidth) << step.frameWidth;
        } else if (step.frameWidth == 400) {
            EXPECT_EQ(splitter.MapColumnWidth(), available);
        }
        EXPECT_EQ(splitter.MapColumnWidth() + splitter.TextColumnWidth(), available);
    }
    // Made narrower than the map column and then wide again, the map column
    // gets back the width it was given.
    frame.resize(400, 700);
    QApplication::processEvents();
    ASSERT_LT(splitter.MapColumnWidth(), 500);
    frame.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(splitter.MapColumnWidth(), 500);
    // Until the user places the bar again.
    splitter.SetMapColumnWidth(300);
    frame.resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(splitter.MapColumnWidth(), 300);
}

// The bar the user placed is where the next start puts it; a bar never
// placed is not written down, so the next start is beside the square again.
TEST_F(MainFrameTest, ThePlacedSplitIsKeptForTheNextStart) {
    const auto started = [&](FrameUnderTest& run) {
        run.frame->resize(1000, 700);
        run.frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(run.frame.get()));
        QApplication::processEvents();
        return run.frame->Splitter().MapColumnWidth();
    };
    const int square = started(ut);
    frame.close();
    FrameUnderTest second{dir};
    EXPECT_EQ(started(second), square);
    second.frame->Splitter().SetMapColumnWidth(400);
    second.frame->close();

    FrameUnderTest third{dir};
    EXPECT_EQ(started(third), 400);
    EXPECT_EQ(third.frame->Splitter().TextColumnWidth(),
              third.frame->Splitter().width() - third.frame->Splitter().handleWidth() - 400);
}

// With no map the picture's pane says how to begin and lists the recent maps
// as links that open them.
TEST_F(MainFrameTest, EmptyWindowSaysHowToBeginAndLinksTheRecentMaps) {
    const std::string first = dir.Write("first.pud", SmallMap({}, "First"));
    const std::string second = dir.Write("second.pud", SmallMap({}, "Second"));
    frame.resize(900, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CStartHint& hint = frame.StartHint();
    EXPECT_TRUE(hint.isVisible());
    EXPECT_TRUE(hint.text().contains(
        "Open a map (Ctrl+O), browse a folder (Ctrl+B), or drop maps or a folder here"));
    EXPECT_TRUE(hint.LinkedNames().isEmpty());
    // In the middle of the pane, inside it.
    const QRect pane = frame.MapView().rect();
    EXPECT_TRUE(pane.contains(hint.geometry()));
    EXPECT_NEAR(hint.geometry().center().x(), pane.center().x(), 1);
    EXPECT_NEAR(hint.geometry().center().y(), pane.center().y(), 1);

    ASSERT_EQ(frame.OpenPath(first), OpenOutcome::Loaded);
    EXPECT_FALSE(hint.isVisible());
    ASSERT_EQ(frame.OpenPath(second), OpenOutcome::Loaded);

    // The next start: newest first, and a link opens its map.
    frame.close();
    FrameUnderTest next{dir};
    next.frame->resize(900, 600);
    next.frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next.frame.get()));
    CStartHint& nextHint = next.frame->StartHint();
    EXPECT_EQ(nextHint.LinkedNames(), (QStringList{"second.pud", "first.pud"}));
    emit nextHint.linkActivated(QStringLiteral("1"));
    ASSERT_NE(next.frame->Document().GetMap(), nullptr);
    EXPECT_EQ(next.frame->Document().GetMap()->description, "First");
    EXPECT_FALSE(nextHint.isVisible());
}

// A browse list shows below the picture in a third of the height, and can
// never take the picture's pane below half.
TEST_F(MainFrameTest, MapListTakesAThirdOfTheHeightAndNeverHalf) {
    frame.resize(1000, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    BrowseThree();
    QApplication::processEvents();
    ASSERT_TRUE(frame.MapList().isVisible());
    const auto shared = [&] { return frame.MapView().height() + frame.MapList().height(); };
    EXPECT_NEAR(frame.MapList().height(), shared() / 3, 12);
    EXPECT_GE(frame.MapView().height(), shared() / 2);

    // Dragged up as far as it goes, the list stops at half.
    frame.resizeDocks({&frame.MapList()}, {shared() * 9 / 10}, Qt::Vertical);
    QApplication::processEvents();
    EXPECT_GE(frame.MapView().height() + 1, shared() / 2);
}

// A small window (480 x 360) keeps every status pane it shows apart and whole;
// the least needed ones give way first.
TEST_F(MainFrameTest, StatusPanesDoNotOverlapInASmallWindow) {
    BrowseThree();
    for (const QSize size : {QSize(480, 360), QSize(1000, 700), QSize(480, 360)}) {
        frame.resize(size);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QApplication::processEvents();
        EXPECT_EQ(test::StatusPaneFault(*frame.statusBar()), "") << size.width();
        EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 3");
    }
    const QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>();
    EXPECT_TRUE(std::all_of(panes.begin(), panes.end(), [](QLabel* pane) {
        return pane->text() != "Browsing 1 of 3" || pane->isVisible();
    }));
    frame.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_TRUE(
        std::all_of(panes.begin(), panes.end(), [](QLabel* pane) { return pane->isVisible(); }));
}

TEST_F(MainFrameTest, ToolbarStatusBarAndSplitCommands) {
    frame.resize(1000, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_TRUE(frame.RunCommand(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(frame.ToolBar().isHidden());
    EXPECT_FALSE(frame.Action(ID_VIEW_TOOLBAR)->isChecked());
    ASSERT_TRUE(frame.RunCommand(ID_VIEW_STATUS_BAR));
    EXPECT_TRUE(frame.statusBar()->isHidden());
    frame.RunCommand(ID_VIEW_TOOLBAR);
    frame.RunCommand(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.ToolBar().isHidden());
    EXPECT_TRUE(frame.Action(ID_VIEW_STATUS_BAR)->isChecked());

    // Split opens the report beside a square map column and lets the keys
    // place the bar; they do not run their commands meanwhile.
    CFrameSplitter& splitter = frame.Splitter();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    BrowseThree();
    ASSERT_TRUE(frame.RunCommand(ID_WINDOW_SPLIT));
    ASSERT_TRUE(splitter.IsTracking());
    const int square = frame.MapView().height();
    EXPECT_EQ(splitter.MapColumnWidth(), square);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int width;
    };
    for (const Step& step :
         {Step{Qt::Key_Left, Qt::NoModifier, square - 8},
          Step{Qt::Key_Right, Qt::ShiftModifier, square - 7}, Step{Qt::Key_Home, Qt::NoModifier, 0},
          Step{Qt::Key_Right, Qt::NoModifier, 8}}) {
        QTest::keyClick(&splitter, step.key, step.modifiers);
        EXPECT_EQ(splitter.MapColumnWidth(), step.width) << step.key;
    }
    QTest::keyClick(&splitter, Qt::Key_Escape);  // the bar goes back beside the square
    EXPECT_FALSE(splitter.IsTracking());
    EXPECT_EQ(splitter.MapColumnWidth(), square);
    EXPECT_FALSE(splitter.PlacedMapColumnWidth());

    ASSERT_TRUE(frame.RunCommand(ID_WINDOW_SPLIT));
    QTest::keyClick(&splitter, Qt::Key_Left);
    QTest::keyClick(&splitter, Qt::Key_Return);
    EXPECT_FALSE(splitter.IsTracking());
    EXPECT_EQ(splitter.MapColumnWidth(), square - 8);
    EXPECT_GT(splitter.TextColumnWidth(), 0);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 3");

    ASSERT_TRUE(frame.RunCommand(ID_APP_ABOUT));
    EXPECT_EQ(dialogs.aboutCalls, 1);
}

// The keypad's keys arrive as key events with the keypad modifier. Qt's shortcut
// map on desktop platforms drops that modifier before it matches, so a command
// that relied on a keypad shortcut would never run there.
TEST_F(MainFrameTest, KeypadKeysNavigateAndDesktopKeysQuitAndHelp) {
    for (const CommandInfo& info : CommandTable()) {
        for (const QKeySequence& keys : info.keys)
            EXPECT_FALSE(keys[0].keyboardModifiers() & Qt::KeypadModifier) << info.menuText;
    }
    BrowseThree();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pane;
    };
    const Step steps[] = {
        {Qt::Key_Enter, Qt::KeypadModifier, "Browsing 2 of 3"},
        {Qt::Key_Plus, Qt::KeypadModifier, "Browsing 3 of 3"},
        {Qt::Key_Minus, Qt::KeypadModifier, "Browsing 2 of 3"},
        {Qt::Key_Minus, Qt::KeypadModifier, "Browsing 1 of 3"},
        {Qt::Key_Minus, Qt::KeypadModifier, "Browsing 1 of 3"},  // at the start: nothing
        // The main keyboard's + and - are not the keypad's.
        {Qt::Key_Plus, Qt::NoModifier, "Browsing 1 of 3"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Browsing 2 of 3"},
        {Qt::Key_Minus, Qt::NoModifier, "Browsing 2 of 3"},
    };
    for (const Step& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(frame.BrowsingPaneText(), step.pane) << step.key;
    }

    Key(Qt::Key_F1);
    EXPECT_EQ(dialogs.aboutCalls, 1);
    ASSERT_TRUE(frame.isVisible());
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(frame.isVisible());
}

// Map makers edit in another program and look here: a saved change shows by
// itself, also when the editor replaces the file; a file caught half written
// keeps the shown map without a word and is read at its next change.
TEST_F(MainFrameTest, ChangedMapFileIsReadAgainAndAHalfWrittenOneWaits) {
    namespace fs = std::filesystem;
    const std::string path = dir.Write("edit.pud", SmallMap({}, "First"));
    ASSERT_EQ(frame.OpenPath(path), OpenOutcome::Loaded);
    const auto shows = [&](const std::string& description) {
        return QTest::qWaitFor(
            [&] { return frame.Document().GetMap()->description == description; }, 5000);
    };
    const auto replace = [&](const test::Bytes& bytes) {
        // Written beside it, then renamed over it, as many editors save.
        const std::string temporary = dir.Write("edit.pud.new", bytes);
        fs::rename(temporary, path);
    };

    dir.Write("edit.pud", SmallMap({}, "Second"));
    EXPECT_TRUE(shows("Second"));
    replace(SmallMap({}, "Third"));
    EXPECT_TRUE(shows("Third"));

    const test::Bytes whole = SmallMap({}, "Fourth");
    // Caught emptied, before the new bytes arrive; then with half of them,
    // the writer stalled for longer than the settle time.
    dir.Write("edit.pud", test::Bytes{});
    QTest::qWait(1000);
    EXPECT_EQ(frame.Document().GetMap()->description, "Third");
    dir.Write("edit.pud", test::Bytes(whole.begin(), whole.begin() + whole.size() / 2));
    QTest::qWait(1000);
    EXPECT_EQ(frame.Document().GetMap()->description, "Third");
    EXPECT_TRUE(dialogs.messages.empty());
    dir.Write("edit.pud", whole);
    EXPECT_TRUE(shows("Fourth"));
    EXPECT_EQ(frame.windowTitle(), "edit.pud - Tarnwick");

    // The watch outlives another replacement.
    replace(SmallMap({}, "Fifth"));
    EXPECT_TRUE(shows("Fifth"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainFrameTest, FileDialogsStartInTheMapsFolderElseTheLastOneUsed) {
    std::filesystem::create_directories(dir.Path() / "maps");
    const std::string map = dir.Write("maps/duel.pud", SmallMap());
    const QString maps = QString::fromStdString((dir.Path() / "maps").string());
    const QString home = QDir::homePath();
    ASSERT_TRUE(frame.RunCommand(ID_FILE_OPEN));  // cancelled
    dialogs.openAnswers.push_back(map);
    ASSERT_TRUE(frame.RunCommand(ID_FILE_OPEN));
    ASSERT_NE(frame.Document().GetMap(), nullptr);
    for (uint16_t id : {ID_FILE_SAVE_PUD_INFO, ID_FILE_SAVE_GIF, ID_FILE_BROWSE, ID_FILE_OPEN})
        ASSERT_TRUE(frame.RunCommand(id));  // all cancelled
    EXPECT_EQ(dialogs.folders, (std::vector<QString>{home, home, maps, maps, maps, maps}));

    // Started again without a map: where the last dialog was used.
    FrameUnderTest restarted{dir};
    ASSERT_TRUE(restarted.frame->RunCommand(ID_FILE_BROWSE));
    EXPECT_EQ(restarted.dialogs->folders, std::vector<QString>{maps});
}

TEST_F(MainFrameTest, DroppedFilesOpenInTheOrderDelivered) {
    frame.resize(600, 400);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto drop = [&](const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths) {
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
        }
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &event);
    };

    const std::string a = dir.Write("one.pud", SmallMap());
    const std::string bad = dir.Write("bad.pud", {'n', 'o'});
    const std::string b = dir.Write("two.pud", SmallMap());
    drop({a, b, bad});
    EXPECT_EQ(frame.windowTitle(), "two.pud - Tarnwick");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(frame.RecentFiles().Entries(), (std::vector<std::string>{b, a}));

    // A dropped folder is browsed.
    const TempDir folder;
    folder.Write("m2.pud", SmallMap());
    folder.Write("M1.PUD", SmallMap());
    drop({folder.Path().string()});
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 2");
    EXPECT_EQ(frame.windowTitle(), "M1.PUD - Tarnwick");

    // A folder is browsed whole however many names it holds: the Browse
    // dialog's name buffer (10,000 bytes) does not bound it.
    const TempDir large;
    const test::Bytes map = SmallMap();
    for (int i = 0; i < 400; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "a-map-with-a-rather-long-name-%04d.pud", i);
        large.Write(name, map);
    }
    const size_t messages = dialogs.messages.size();
    drop({large.Path().string()});
    EXPECT_EQ(dialogs.messages.size(), messages);
    EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 400");
    EXPECT_EQ(frame.windowTitle(), "a-map-with-a-rather-long-name-0000.pud - Tarnwick");
}

}  // namespace
}  // namespace tarnwick
