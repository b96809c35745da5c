// The window's Balance and Territories panels, in the real main window.
#include "shell/balancepanels.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolBar>

#include "pud/nametables.h"
#include "pud/pudmap.h"
#include "pud/unittypes.h"
#include "shell/commandtable.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::PudBuilder;

// Gathers action captions, so a menu's contents can be checked with contains() by text.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) texts << action->text();
    return texts;
}

// Half way between player `p`'s colour (0-7) and white.
QColor TintOf(int p) {
    // Reads the low byte as red, the next as green and the third as blue, and averages each with
    // 255. For example, 0x0000FF gives red (255+255)/2 = 255 and green and blue (0+255)/2 = 127.
    const uint32_t c = PlayerColourTable[static_cast<size_t>(p)].colour;
    return QColor(static_cast<int>(((c & 0xFF) + 255) / 2),
                  static_cast<int>((((c >> 8) & 0xFF) + 255) / 2),
                  static_cast<int>((((c >> 16) & 0xFF) + 255) / 2));
}

class BalancePanelsTest : public testing::Test {
protected:
    // under is built from dir, and frame refers into under, so these members must stay declared in
    // the order dir, under, frame.
    BalancePanelsTest() : under(dir), frame(*under.frame) {}

    // Player 1 at the left beside a mine of 100,000 gold, player 2 at the
    // right beside one of 50,000, on 32 x 32 tiles of ground.
    static test::Bytes UnevenMap() {
        // The two mines differ only in their last value, 40 against 20. The panel shows these as
        // 100,000 and 50,000 gold, and that halving produces the "Not fair" verdict.
        PudBuilder builder;
        builder.Dim(32, 32)
            .Owners({5, 4, 3, 3, 3, 3, 3, 3})
            .Tiles(std::vector<uint16_t>(32 * 32, 0x50))
            .Units({{2, 16, kHumanStartType, 0, 0},
                    {29, 16, kOrcStartType, 1, 0},
                    {4, 15, kGoldMineType, 15, 40},
                    {25, 15, kGoldMineType, 15, 20}});
        return builder.bytes();
    }

    void OpenUnevenMap() {
        // Queues the written map's path as the next answer of the test's open dialog, so
        // ID_FILE_OPEN opens it with no user input. It must be queued before the command runs.
        under.dialogs->openAnswers.push_back(dir.Write("uneven.pud", UnevenMap()));
        ASSERT_TRUE(frame.RunCommand(ID_FILE_OPEN));
    }

    test::TempDir dir;
    test::FrameUnderTest under;
    CMainFrame& frame;
};

// Balance starts hidden, and both panels need entries in the View menu. The Territories toggle
// action is the same object on the toolbar, so triggering it shows the panel.
TEST_F(BalancePanelsTest, AreToggledFromTheViewMenuAndTheToolbar) {
    auto* balance = frame.findChild<BalancePanel*>();
    auto* territories = frame.findChild<TerritoriesPanel*>();
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(territories, nullptr);
    EXPECT_FALSE(balance->isVisibleTo(&frame));
    QMenu* view = nullptr;
    // Matches the caption including the "&" mnemonic marker; view stays null if no caption
    // matches.
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == "&View") view = action->menu();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Texts(view->actions()).contains("Balance"));
    EXPECT_TRUE(Texts(view->actions()).contains("Territories"));
    auto* toolBar = frame.findChild<QToolBar*>("mainToolBar");
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->actions().contains(territories->toggleViewAction()));
    territories->toggleViewAction()->trigger();
    EXPECT_TRUE(territories->isVisibleTo(&frame));
}

TEST_F(BalancePanelsTest, BalanceShowsEveryStartAndTheVerdictAndCopiesAsText) {
    OpenUnevenMap();
    BalancePanel& panel = *frame.findChild<BalancePanel*>();
    // There is one row per start: row 0 is player 1, starting at "2,16". Row 1 is player 2, with
    // 50,000 gold in column 2 and "1" in column 3.
    ASSERT_EQ(panel.Table().rowCount(), 2);
    EXPECT_EQ(panel.Table().horizontalHeaderItem(2)->text(), "Mine gold");
    EXPECT_EQ(panel.Table().item(0, 1)->text(), "2,16");
    EXPECT_EQ(panel.Table().item(1, 2)->text(), "50,000");
    EXPECT_EQ(panel.Table().item(1, 3)->text(), "1");
    EXPECT_EQ(panel.VerdictLine().text(), "Not fair");
    EXPECT_EQ(panel.Notes().toPlainText(),
              "Player 2's start mine holds 50% less gold than player 1's");
    // Copy must put exactly Text() on the clipboard. That text lays out the table in padded
    // columns and ends with the verdict and each note, indented by two spaces.
    panel.Copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, panel.Text());
    EXPECT_TRUE(copied.startsWith("Player     Start   Mine gold")) << copied.toStdString();
    EXPECT_TRUE(
        copied.endsWith("Not fair\n  Player 2's start mine holds 50% less gold than "
                        "player 1's\n"))
        << copied.toStdString();
}

// The map first goes into a standalone view with no window. 320 pixels over 32 tiles is ten pixels
// a tile, so pixel (105,55) falls in tile (10,5) and (225,55) in tile (22,5).
TEST_F(BalancePanelsTest, TerritoriesTintEachTileAndTellTheStepsOnHover) {
    PudMap map;
    ASSERT_TRUE(map.LoadFromMemory(UnevenMap(), "uneven.pud"));
    TerritoriesView alone;
    alone.ShowMap(&map);
    alone.resize(320, 320);  // ten pixels a tile
    const QImage picture = alone.grab().toImage();
    EXPECT_EQ(picture.pixelColor(105, 55), TintOf(0));  // tile (10, 5)
    EXPECT_EQ(picture.pixelColor(225, 55), TintOf(1));  // tile (22, 5)
    // Tile (22,5) carries player 2's tint (index 1), matching player 2 being 11 steps away against
    // player 1's 20.
    EXPECT_EQ(alone.TileText(22, 5), "Tile 22, 5: player 1 20 steps, player 2 11 steps");

    // In the window, the status bar tells it.
    OpenUnevenMap();
    TerritoriesPanel& panel = *frame.findChild<TerritoriesPanel*>();
    panel.show();
    TerritoriesView& view = panel.View();
    view.resize(320, 320);
    // The point is taken from TileRect after the resize, so it lands on tile (22,5) whatever the
    // panel's layout. The hover text must then reach the frame's status bar.
    const QPointF at = view.TileRect(22, 5).center();
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(frame.StatusText(), "Tile 22, 5: player 1 20 steps, player 2 11 steps");
}

// With no map open, the table has no rows, the text is empty and any tile's hover text is empty.
TEST_F(BalancePanelsTest, EmptyWithoutAMap) {
    BalancePanel& panel = *frame.findChild<BalancePanel*>();
    EXPECT_EQ(panel.Table().rowCount(), 0);
    EXPECT_EQ(panel.Text(), "");
    TerritoriesView& view = frame.findChild<TerritoriesPanel*>()->View();
    EXPECT_EQ(view.TileText(0, 0), "");
}

}  // namespace
}  // namespace tarnwick
