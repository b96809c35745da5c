/*
 * Checks the map list panel against a browse of four built maps and one unreadable file. The
 * fixture writes the files to a temporary folder and queues them as the browse dialog's answer. It
 * then shows the frame, runs Browse and waits until the model has no pending reads. The tests then
 * drive sorting, filtering, visibility, column width and row choice, and check what the frame
 * shows and how it navigates. A second fixture tests the model on its own: its dimension sort
 * keys, and that replacing the list never lets figures from the old list land on the new one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <thread>

#include "pud/unittypes.h"
#include "shell/commandtable.h"
#include "shell/maplistfilter.h"
#include "shell/maplistmodel.h"
#include "shell/maplistpanel.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::FrameUnderTest;
using test::PudBuilder;
using test::TempDir;

// One test map: file name, square side in tiles, player count, the gold mine's data value and the
// description the file carries.
struct MapFile {
    const char* name;
    uint16_t side;
    int players;
    // For example, alpha's 4 gives 4 x 2,500, shown as "10,000", and gamma's 8 gives "20,000".
    uint16_t goldData;  // one mine holding this x 2,500
    const char* description;
};

// Browsed in the order alpha, Beta, broken, gamma, kappa.
const MapFile kMaps[] = {
    {"gamma.pud", 96, 2, 8, "Islands in the north"},
    {"alpha.pud", 32, 2, 4, "Two rivers"},
    {"Beta.pud", 64, 4, 2, "Plains"},
    {"kappa.pud", 64, 2, 6, "A lake"},
};

// The number of 5 entries in the owner slots equals m.players, which is the count the Players
// column is expected to show: four for Beta, two for the rest.
Bytes MapBytes(const MapFile& m) {
    PudBuilder builder;
    if (m.players == 4) {
        builder.Owners({5, 5, 5, 5, 3, 3, 3, 3});
    } else {
        builder.Owners({5, 5, 3, 3, 3, 3, 3, 3});
    }
    // size_t{m.side} makes the tile count a size_t, so 96 x 96 gives 9,216 tiles. Era(0) is the
    // era the Terrain column shows as "Forest", and the single unit gives each map one gold mine
    // at 1,1.
    builder.Description(m.description)
        .Dim(m.side, m.side)
        .Era(0)
        .Tiles(std::vector<uint16_t>(size_t{m.side} * m.side, 0x50))
        .Units({{1, 1, kGoldMineType, 15, m.goldData}});
    return builder.bytes();
}

// Each test starts with the frame shown and a finished browse of all five files, and no sort or
// filter applied.
class MapListTest : public testing::Test {
protected:
    // The answer lists the names in kMaps order, yet the list later shows alpha, Beta, broken,
    // gamma, kappa. "broken.pud" holds two bytes that do not read as a map, so it gets a failed
    // row.
    MapListTest() {
        std::vector<std::string> names;
        for (const MapFile& m : kMaps) {
            dir.Write(m.name, MapBytes(m));
            names.push_back(m.name);
        }
        dir.Write("broken.pud", Bytes{'n', 'o'});
        names.push_back("broken.pud");
        ut.dialogs->browseAnswers.push_back(BrowseSelection{dir.Path().string(), names});
        frame.resize(1200, 800);
        frame.show();
        frame.RunCommand(ID_FILE_BROWSE);
        // Map figures are read off the event loop, so the wait runs until nothing is pending, or
        // for at most ten seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel.Model().PendingCount() == 0; }, 10000));
        Settle();
    }

    // Lets queued deliveries and the deferred hand-over of the order run.
    static void Settle() { QTest::qWait(20); }

    // Reads the table's own model, so the result follows the current sort and filters.
    // Panel.Model() is left for counting the whole browse list.
    QStringList ShownNames() {
        QStringList names;
        const QAbstractItemModel* rows = panel.Table().model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            names.push_back(rows->index(row, MapListModel::Name).data().toString());
        }
        return names;
    }
    // siblingAtColumn reads the name even when the current index sits in another column.
    QString CurrentRowName() {
        return panel.Table().currentIndex().siblingAtColumn(MapListModel::Name).data().toString();
    }
    // Dereferences GetMap(), so it needs a map to have loaded already.
    QString ShownMap() { return QString::fromStdString(frame.Document().GetMap()->fileName); }
    // Returns an invalid index when no shown row has that name, for example when it is filtered
    // out.
    QModelIndex RowNamed(const QString& name) {
        const QAbstractItemModel* rows = panel.Table().model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data().toString() == name) return rows->index(row, 0);
        }
        return {};
    }
    // Column -1 returns the list to browse order. Settle gives the deferred hand-over of the new
    // order time to reach navigation.
    void SortBy(int column, Qt::SortOrder order) {
        panel.Table().sortByColumn(column, order);
        Settle();
    }

    // ut is built from dir and the references from ut, so these members must stay in this
    // declaration order.
    TempDir dir;
    FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    MapListPanel& panel = frame.MapList();
};

TEST_F(MapListTest, ListsTheBrowseSetWithItsFiguresAndMarksFailedFiles) {
    const QAbstractItemModel& rows = *panel.Table().model();
    const QStringList expected[] = {
        {"alpha.pud", "32 x 32", "2", "Forest", "10,000", "0", "Two rivers"},
        {"Beta.pud", "64 x 64", "4", "Forest", "5,000", "0", "Plains"},
        {"broken.pud", "", "", "", "", "", "Not a Warcraft II PUD file"},
        {"gamma.pud", "96 x 96", "2", "Forest", "20,000", "0", "Islands in the north"},
        {"kappa.pud", "64 x 64", "2", "Forest", "15,000", "0", "A lake"},
    };
    // The failed file still takes a row, so all five are counted.
    ASSERT_EQ(rows.rowCount(), 5);
    // Rows come in browse order here, because no sort has been chosen yet.
    for (int row = 0; row < 5; ++row) {
        QStringList cells;
        for (int column = 0; column < MapListModel::ColumnCount; ++column) {
            cells.push_back(rows.index(row, column).data().toString());
        }
        EXPECT_EQ(cells, expected[row]) << row;
    }
    QStringList headers;
    for (int column = 0; column < MapListModel::ColumnCount; ++column) {
        headers.push_back(rows.headerData(column, Qt::Horizontal).toString());
    }
    EXPECT_EQ(headers, (QStringList{"Name", "Dimensions", "Players", "Terrain", "Gold", "Oil",
                                    "Description"}));
    const QModelIndex broken = RowNamed(QStringLiteral("broken.pud"));
    // The name cell's tip gives the whole name too; the others only the reason.
    EXPECT_EQ(broken.data(Qt::ToolTipRole).toString(), "broken.pud\nNot a Warcraft II PUD file");
    EXPECT_EQ(broken.siblingAtColumn(MapListModel::Gold).data(Qt::ToolTipRole).toString(),
              "Not a Warcraft II PUD file");
    // Only the failed row carries an icon.
    EXPECT_FALSE(broken.data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(RowNamed(QStringLiteral("alpha.pud")).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(panel.StatusLine().text(), "5 of 5 maps shown");
}

TEST_F(MapListTest, ShowsWhileBrowsingAndKeepsTheUsersChoiceToHideIt) {
    QAction* toggle = panel.toggleViewAction();
    EXPECT_EQ(toggle->text(), "Map List");
    QMenu* view = nullptr;
    // Finds the View menu by its text, ampersand included.
    for (QAction* menu : frame.menuBar()->actions()) {
        if (menu->text() == "&View") view = menu->menu();
    }
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(toggle));

    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();  // the user hides it
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(toggle->isChecked());
    // Navigating does not bring back a panel the user has hidden.
    frame.RunCommand(ID_NAVIGATE_NEXT);
    EXPECT_FALSE(panel.isVisible());

    // A new browse shows it again; the end of browsing hides it.
    ut.dialogs->browseAnswers.push_back(
        BrowseSelection{dir.Path().string(), {"alpha.pud", "Beta.pud"}});
    // The new browse lists only two files, so the model holds two rows.
    frame.RunCommand(ID_FILE_BROWSE);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(panel.Model().rowCount(), 2);
    // Opening one file directly ends browsing, which hides the panel and empties the model.
    frame.OpenPath((dir.Path() / "gamma.pud").string());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.Model().rowCount(), 0);
}

// Sorting by a column sets the order in which First and Next visit the maps.
TEST_F(MapListTest, SortingSetsTheOrderOfNavigation) {
    const struct {
        int column;
        Qt::SortOrder order;
        QStringList names;
    } cases[] = {
        {MapListModel::Name,
         Qt::DescendingOrder,
         {"kappa.pud", "gamma.pud", "Beta.pud", "alpha.pud", "broken.pud"}},
        {MapListModel::Gold,
         Qt::DescendingOrder,
         {"gamma.pud", "kappa.pud", "alpha.pud", "Beta.pud", "broken.pud"}},
        {MapListModel::Dimensions,
         Qt::AscendingOrder,
         {"alpha.pud", "Beta.pud", "kappa.pud", "gamma.pud", "broken.pud"}},
        {MapListModel::Players,
         Qt::DescendingOrder,
         {"Beta.pud", "alpha.pud", "gamma.pud", "kappa.pud", "broken.pud"}},
        {MapListModel::Description,
         Qt::AscendingOrder,
         {"kappa.pud", "gamma.pud", "Beta.pud", "alpha.pud", "broken.pud"}},
        // A map that does not read goes last whichever way a column is sorted.
        {MapListModel::Name,
         Qt::AscendingOrder,
         {"alpha.pud", "Beta.pud", "gamma.pud", "kappa.pud", "broken.pud"}},
        {MapListModel::Gold,
         Qt::AscendingOrder,
         {"Beta.pud", "alpha.pud", "kappa.pud", "gamma.pud", "broken.pud"}},
    };
    // The cases run in sequence on one panel; each sort replaces the previous one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        SortBy(c.column, c.order);
        ASSERT_EQ(ShownNames(), c.names);
        // First, then Next all the way: the maps come in the list's order, the
        // pane counts in it and the current row follows.
        frame.RunCommand(ID_NAVIGATE_FIRST);
        // Ties keep browse order. With Dimensions ascending, Beta and kappa are both 64 x 64, so
        // Beta stays ahead of kappa. The Name sort ignores case, so "Beta.pud" falls between alpha
        // and gamma.
        for (int i = 0; i < c.names.size(); ++i) {
            if (i > 0) {
                EXPECT_TRUE(frame.RunCommand(ID_NAVIGATE_NEXT));
            }
            EXPECT_EQ(CurrentRowName(), c.names[i]);
            EXPECT_EQ(frame.BrowsingPaneText(), QStringLiteral("Browsing %1 of 5").arg(i + 1));
            // The failed file loads nothing, so the map shown stays the one before it.
            if (c.names[i] != "broken.pud") {
                EXPECT_EQ(ShownMap(), c.names[i]);
            }
        }
        // At the last row there is nowhere further to go, so Next and Last are disabled.
        EXPECT_FALSE(frame.Action(ID_NAVIGATE_NEXT)->isEnabled());
        EXPECT_FALSE(frame.Action(ID_NAVIGATE_LAST)->isEnabled());
    }
    // Back to the browse list's own order.
    SortBy(-1, Qt::AscendingOrder);
    EXPECT_EQ(ShownNames(),
              (QStringList{"alpha.pud", "Beta.pud", "broken.pud", "gamma.pud", "kappa.pud"}));
    // The navigation order holds indices into the browse list, so the unsorted order is 0 to 4.
    EXPECT_EQ(frame.Document().GetNavigationOrder(), (std::vector<uint16_t>{0, 1, 2, 3, 4}));
}

// The text, size and player filters combine: a row must pass all three. The count in the status
// line and the navigation cover only the rows that pass.
TEST_F(MapListTest, FiltersNarrowTheListAndTheNavigation) {
    const struct {
        const char* text;
        int sizeItem;     // 0 any, 1 32 x 32, 2 64 x 64, ...
        int playersItem;  // 0 any, else that many players
        QStringList names;
    } cases[] = {
        {"", 0, 0, {"alpha.pud", "Beta.pud", "broken.pud", "gamma.pud", "kappa.pud"}},
        {"PUD", 0, 0, {"alpha.pud", "Beta.pud", "broken.pud", "gamma.pud", "kappa.pud"}},
        {"isl", 0, 0, {"gamma.pud"}},
        {"A", 0, 0, {"alpha.pud", "Beta.pud", "gamma.pud", "kappa.pud"}},  // name or description
        {"", 2, 0, {"Beta.pud", "kappa.pud"}},
        {"", 0, 2, {"alpha.pud", "gamma.pud", "kappa.pud"}},
        {"", 2, 2, {"kappa.pud"}},
        {"lake", 1, 0, {}},
    };
    // Setting all three filters in every case keeps a case from inheriting an earlier one's
    // filters. Text matches the name or description, ignoring case, but not a failed row's reason.
    // So "A" drops broken.pud even though its reason contains an "a".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel.TextFilter().setText(QString::fromLatin1(c.text));
        panel.SizeFilter().setCurrentIndex(c.sizeItem);
        panel.PlayersFilter().setCurrentIndex(c.playersItem);
        Settle();
        ASSERT_EQ(ShownNames(), c.names);
        EXPECT_EQ(panel.StatusLine().text(),
                  QStringLiteral("%1 of 5 maps shown").arg(c.names.size()));
        // When no row passes, First and Next are disabled.
        if (c.names.isEmpty()) {
            EXPECT_FALSE(frame.Action(ID_NAVIGATE_FIRST)->isEnabled());
            EXPECT_FALSE(frame.Action(ID_NAVIGATE_NEXT)->isEnabled());
            continue;
        }
        // Last goes to the last row shown, and the pane counts only the rows shown: with two rows
        // it reads "Browsing 2 of 2".
        frame.RunCommand(ID_NAVIGATE_LAST);
        EXPECT_EQ(ShownMap(), c.names.back());
        EXPECT_EQ(CurrentRowName(), c.names.back());
        EXPECT_EQ(frame.BrowsingPaneText(),
                  QStringLiteral("Browsing %1 of %1").arg(c.names.size()));
        frame.RunCommand(ID_NAVIGATE_FIRST);
        EXPECT_EQ(CurrentRowName(), c.names.front());
    }
}

// Enter in the size or player filter confirms the filter and nothing else: the
// map shown and the "Browsing" pane stay as the list has them.
TEST_F(MapListTest, EnterInTheSizeOrPlayerFilterOnlyChoosesTheFilter) {
    // The key clicks below need the frame to be the active window.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (QComboBox* filter : {&panel.SizeFilter(), &panel.PlayersFilter()}) {
        // 64 x 64 or 2 players: more than one map passes, so Next would move.
        filter->setFocus();
        // Two Downs from "any" reach item 2: 64 x 64 for size, 2 players for players.
        QTest::keyClick(filter, Qt::Key_Down);
        QTest::keyClick(filter, Qt::Key_Down);
        Settle();
        ASSERT_GT(panel.Table().model()->rowCount(), 1);
        const QString shown = ShownMap();
        const QString pane = frame.BrowsingPaneText();
        QTest::keyClick(filter, Qt::Key_Return);
        QTest::keyClick(filter, Qt::Key_Enter, Qt::KeypadModifier);
        Settle();
        EXPECT_EQ(ShownMap(), shown);
        EXPECT_EQ(frame.BrowsingPaneText(), pane);
        EXPECT_EQ(filter->currentIndex(), 2);
        // Resetting to "any" lets the next combo box start from the full list.
        filter->setCurrentIndex(0);
    }
}

// The Name column fits its names up to a limit; a longer one is shortened in
// the middle, with the whole name in the row's tip.
TEST_F(MapListTest, NameColumnFitsTheNamesAndElidesLongOnesInTheMiddle) {
    QTableView& table = panel.Table();
    const int name = table.columnWidth(MapListModel::Name);
    // The column is at least as wide as the widest short name and narrower than 30 average
    // characters.
    EXPECT_GE(name, table.fontMetrics().horizontalAdvance(QStringLiteral("broken.pud")));
    EXPECT_LT(name, table.fontMetrics().averageCharWidth() * 30);
    EXPECT_EQ(table.textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(RowNamed("gamma.pud").data(Qt::ToolTipRole).toString(), "gamma.pud");

    // A 120-character name would be far wider than the cap, so the column stops at 36 average
    // characters and the name is shortened.
    const std::string longName(120, 'w');
    dir.Write(longName + ".pud", MapBytes(kMaps[0]));
    ut.dialogs->browseAnswers.push_back(
        BrowseSelection{dir.Path().string(), {longName + ".pud", "alpha.pud"}});
    frame.RunCommand(ID_FILE_BROWSE);
    Settle();
    const int capped = table.columnWidth(MapListModel::Name);
    EXPECT_LE(capped, table.fontMetrics().averageCharWidth() * 36);
    EXPECT_LT(capped, table.fontMetrics().horizontalAdvance(QString::fromStdString(longName)));
    EXPECT_EQ(RowNamed(QString::fromStdString(longName + ".pud")).data(Qt::ToolTipRole).toString(),
              QString::fromStdString(longName + ".pud"));
}

// Each step starts from where the previous one left the current row. The two Ups go from kappa to
// gamma and then onto broken.pud. Broken.pud fails to load, so gamma stays shown while the pane
// moves to 3 of 5.
TEST_F(MapListTest, ChoosingARowGoesToThatMap) {
    QTableView& table = panel.Table();
    const auto click = [&](const char* name, bool twice) {
        // Clicks go to the viewport, at the centre of the row's Name cell.
        const QPoint at = table.visualRect(RowNamed(QString::fromLatin1(name))).center();
        if (twice) {
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
        }
    };
    const auto key = [&](Qt::Key k) { QTest::keyClick(&table, k); };
    const struct {
        const char* what;
        std::function<void()> choose;
        const char* shown;
        const char* pane;
    } steps[] = {
        {"click", [&] { click("gamma.pud", false); }, "gamma.pud", "Browsing 4 of 5"},
        {"arrow down", [&] { key(Qt::Key_Down); }, "kappa.pud", "Browsing 5 of 5"},
        {"arrow up twice, onto a failed file",
         [&] {
             key(Qt::Key_Up);
             key(Qt::Key_Up);
         },
         "gamma.pud", "Browsing 3 of 5"},
        {"double-click", [&] { click("Beta.pud", true); }, "Beta.pud", "Browsing 2 of 5"},
        {"page up", [&] { key(Qt::Key_PageUp); }, "alpha.pud", "Browsing 1 of 5"},
        {"enter stays in the list", [&] { key(Qt::Key_Return); }, "alpha.pud", "Browsing 1 of 5"},
        {"enter in the filter field: its first map",
         [&] {
             panel.TextFilter().setFocus();
             QTest::keyClicks(&panel.TextFilter(), QStringLiteral("lake"));
             QTest::keyClick(&panel.TextFilter(), Qt::Key_Return);
         },
         "kappa.pud", "Browsing 1 of 1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.choose();
        EXPECT_EQ(ShownMap(), step.shown);
        // The window title follows the map shown, as "<name> - Tarnwick".
        EXPECT_EQ(frame.windowTitle(), QString::fromLatin1(step.shown) + " - Tarnwick");
        EXPECT_EQ(frame.BrowsingPaneText(), step.pane);
    }
    // Only the step onto broken.pud tried to load it, so there is exactly one failure message.
    EXPECT_EQ(ut.dialogs->messages, (std::vector<QString>{"Not a Warcraft II PUD file"}));
}

// The model alone, without a window: its sort values and its deliveries.
class MapListModelTest : public testing::Test {
protected:
    // Writes a map with no units, so it has no gold or oil; only its size and description vary.
    // Returns the written path.
    std::string Write(const std::string& name, uint16_t width, uint16_t height,
                      const char* description) {
        PudBuilder builder;
        builder.Owners({5, 5, 3, 3, 3, 3, 3, 3})
            .Description(description)
            .Dim(width, height)
            .Era(0)
            .Tiles(std::vector<uint16_t>(size_t{width} * height, 0x50));
        return dir.Write(name, builder.bytes());
    }
    // Waits for the model to have no pending reads, for at most ten seconds. The extra 50 ms lets
    // deliveries already queued arrive.
    bool WaitForFigures() {
        const bool done = QTest::qWaitFor([&] { return model.PendingCount() == 0; }, 10000);
        QTest::qWait(50);  // anything still queued arrives now
        return done;
    }

    // The figures come by the application's event loop.
    const bool application = (test::EnsureApplication(), true);
    TempDir dir;
    MapListModel model;
};

// Wider first decides, then taller: 32 x 64 comes before 64 x 32.
TEST_F(MapListModelTest, DimensionsSortByWidthThenHeight) {
    // The rows are expected to keep this order, with row 0 as a.pud and row 3 as d.pud.
    model.SetFiles({Write("a.pud", 64, 64, ""), Write("b.pud", 64, 32, ""),
                    Write("c.pud", 32, 64, ""), Write("d.pud", 32, 32, "")});
    ASSERT_TRUE(WaitForFigures());
    std::vector<qint64> keys;
    for (int row = 0; row < 4; ++row)
        keys.push_back(
            model.index(row, MapListModel::Dimensions).data(MapListModel::kSortRole).toLongLong());
    EXPECT_GT(keys[0], keys[1]);  // 64 x 64 after 64 x 32
    EXPECT_GT(keys[1], keys[2]);  // 64 x 32 after 32 x 64
    EXPECT_GT(keys[2], keys[3]);  // 32 x 64 after 32 x 32
}

// A list replaced while its figures are still on their way: figures read for
// the old list are never shown against the new list's rows.
TEST_F(MapListModelTest, ANewListNeverShowsTheOldListsFigures) {
    // With 200 rows per list there is still a large queue of old figures when the list is
    // replaced.
    const std::string oldMap = Write("old.pud", 64, 64, "Old");
    const std::string newMap = Write("new.pud", 32, 32, "New");
    const std::vector<std::string> oldList(200, oldMap);
    const std::vector<std::string> newList(200, newMap);
    model.SetFiles(oldList);
    // The readers finish and queue their figures, which the event loop has
    // not handed over yet when the list changes.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    model.SetFiles(newList);
    ASSERT_TRUE(WaitForFigures());
    EXPECT_EQ(model.PendingCount(), 0);
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(row);
        // Every row ends up with figures, and each comes from new.pud: its "New" description and a
        // width of 32.
        ASSERT_NE(model.Summary(row), nullptr);
        EXPECT_EQ(model.DescriptionAt(row), "New");
        EXPECT_EQ(model.Summary(row)->width, 32);
    }
}

}  // namespace
}  // namespace tarnwick
