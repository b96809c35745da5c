/*
 * Drives CTarnwickDoc through a RecordingShell and a temporary directory of maps, checking both
 * the shell calls it makes, in order, and what it then shows. World builds the fixtures; Browse
 * queues one dialog answer and runs OnBrowse; ShownWidth reads the loaded map's width. The cases
 * cover command enabling and dispatch, loads that change state only on success, browsing and
 * navigation including custom navigation orders, reload, view mode, opening through the shell and
 * saving the report. TakeMapChanged reads true once after each successful load and false after
 * that.
 */
#include "document/tarnwickdoc.h"

#include <gtest/gtest.h>

#include <functional>

#include "pudbuilder.h"
#include "recordingshell.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

using test::RecordingShell;
using test::TempDir;
using Calls = std::vector<std::string>;

// A loadable map of the given size, with a description when one is given.
test::Bytes MapBytes(uint16_t width, uint16_t height, const std::string& description = "") {
    test::PudBuilder map;
    map.Dim(width, height);
    // The builder is given the trailing NUL byte along with the text, so the stored description
    // ends in one.
    if (!description.empty()) map.Description(description + '\0');
    return map.bytes();
}

// A document with its recording shell and a directory of maps: a.pud, b.pud and
// c.pud load (32, 64 and 96 tiles wide), bad.pud is not a map.
struct World {
    // The three loadable maps differ in width, so ShownWidth alone tells which one is shown.
    World() {
        dir.Write("a.pud", MapBytes(32, 32, "first"));
        dir.Write("b.pud", MapBytes(64, 64, "second"));
        dir.Write("c.pud", MapBytes(96, 96, "third"));
        dir.WriteText("bad.pud", "PUD? no");
    }
    std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
    void Browse(std::vector<std::string> names) {
        // The answer carries the directory and bare names, as the dialog gives them; the document
        // joins and sorts them.
        shell.browseAnswers.push_back(BrowseSelection{dir.Path().string(), std::move(names)});
        doc.OnBrowse();
    }
    // -1 stands for no map loaded.
    int ShownWidth() const { return doc.GetMap() ? doc.GetMap()->width : -1; }

    TempDir dir;
    RecordingShell shell;
    // Declared after shell, so the shell is built before the document that holds it and destroyed
    // after it.
    CTarnwickDoc doc{shell};
};

const char* const kNotAPud = "Not a Warcraft II PUD file";

// Each case builds a fresh World, reaches one state and checks every command's enabled flag. First
// and Previous turn off at the first position, Last and Next at the last, and a single file or a
// browse of one turns all four off. The needsMap group follows whether a map is loaded, not
// whether browsing runs: a browse of bad.pud alone shows its pane text yet leaves them off.
TEST(TarnwickDocTest, EnablingRulesFollowTheBrowseState) {
    struct Expect {
        bool first, last, next, previous, needsMap;
        const char* pane;
    };
    const struct {
        const char* state;
        std::function<void(World&)> reach;
        Expect expect;
    } cases[] = {
        {"before a map", [](World&) {}, {false, false, false, false, false, ""}},
        {"single file",
         [](World& w) { w.doc.OpenFromShell(w.Path("a.pud")); },
         {false, false, false, false, true, ""}},
        {"browse of one",
         [](World& w) { w.Browse({"b.pud"}); },
         {false, false, false, false, true, "Browsing 1 of 1"}},
        {"first of three",
         [](World& w) {
             // Sorted by name this becomes a, b, c, so position 1 is a.pud whatever order the
             // dialog gave.
             w.Browse({"c.pud", "a.pud", "b.pud"});
         },
         {false, true, true, false, true, "Browsing 1 of 3"}},
        {"middle of three",
         [](World& w) {
             w.Browse({"c.pud", "a.pud", "b.pud"});
             w.doc.OnNavigateNext();
         },
         {true, true, true, true, true, "Browsing 2 of 3"}},
        {"last of three",
         [](World& w) {
             w.Browse({"c.pud", "a.pud", "b.pud"});
             w.doc.OnNavigateLast();
         },
         {true, false, false, true, true, "Browsing 3 of 3"}},
        {"back at the first",
         [](World& w) {
             w.Browse({"c.pud", "a.pud", "b.pud"});
             w.doc.OnNavigateLast();
             w.doc.OnNavigatePrevious();
             // Last, Previous and then First must land on the same state as a fresh browse.
             w.doc.OnNavigateFirst();
         },
         {false, true, true, false, true, "Browsing 1 of 3"}},
        {"browse of a failing file only",
         [](World& w) { w.Browse({"bad.pud"}); },
         {false, false, false, false, false, "Browsing 1 of 1"}},
    };
    for (const auto& c : cases) {
        World w;
        c.reach(w);
        const Expect& e = c.expect;
        // The dereference expects each id here to be one the document handles; for others
        // UpdateCommand gives nothing.
        const auto enabled = [&](uint16_t id) { return w.doc.UpdateCommand(id)->enabled; };
        SCOPED_TRACE(c.state);
        EXPECT_EQ(enabled(ID_NAVIGATE_FIRST), e.first);
        EXPECT_EQ(enabled(ID_NAVIGATE_LAST), e.last);
        EXPECT_EQ(enabled(ID_NAVIGATE_NEXT), e.next);
        EXPECT_EQ(enabled(ID_NAVIGATE_PREVIOUS), e.previous);
        for (uint16_t id :
             {ID_FILE_RELOAD, ID_FILE_SAVE_PUD_INFO, ID_FILE_SAVE_GIF, ID_FILE_PRINT,
              ID_FILE_PRINT_PREVIEW, ID_EDIT_COPY, ID_EDIT_COPY_PICTURE, ID_EDIT_COPY_SUMMARY}) {
            EXPECT_EQ(enabled(id), e.needsMap) << id;
        }
        for (uint16_t id :
             {ID_FILE_BROWSE, ID_FILE_PRINT_SETUP, ID_VIEW_ALL_UNITS, ID_VIEW_START_POSITIONS}) {
            EXPECT_TRUE(enabled(id)) << id;
        }
        // The pane text is empty whenever no browse list is held.
        EXPECT_EQ(w.doc.BrowsingPaneText(), e.pane);
    }
}

// With no map these document commands are off: OnCommand still claims each one by returning true,
// but makes no shell call.
TEST(TarnwickDocTest, DisabledCommandsAreNotCarriedOut) {
    World w;
    for (uint16_t id : {ID_NAVIGATE_FIRST, ID_NAVIGATE_LAST, ID_NAVIGATE_NEXT, ID_NAVIGATE_PREVIOUS,
                        ID_FILE_RELOAD, ID_FILE_SAVE_PUD_INFO}) {
        EXPECT_TRUE(w.doc.OnCommand(id)) << id;
    }
    EXPECT_EQ(w.shell.Take(), Calls{});
    // Commands of the views and the application go on to them.
    for (uint16_t id : {ID_FILE_SAVE_GIF, ID_FILE_PRINT, ID_FILE_OPEN, ID_APP_ABOUT}) {
        // Returning false passes the command on; ID_FILE_SAVE_GIF and ID_FILE_PRINT take their
        // enabled state from the document yet are carried out elsewhere.
        EXPECT_FALSE(w.doc.OnCommand(id)) << id;
        EXPECT_EQ(w.doc.UpdateCommand(ID_FILE_OPEN), std::nullopt);
    }

    // Two files give positions 1 and 2, so Next loads b.pud, 64 wide.
    w.Browse({"a.pud", "b.pud"});
    w.shell.Take();
    EXPECT_TRUE(w.doc.OnCommand(ID_NAVIGATE_NEXT));
    EXPECT_EQ(w.ShownWidth(), 64);
    EXPECT_TRUE(w.doc.OnCommand(ID_NAVIGATE_NEXT));  // at the last file: nothing
    EXPECT_EQ(w.doc.BrowsingPaneText(), "Browsing 2 of 2");
}

// A successful load wraps its work in the wait cursor and clears the text pane, but sets no
// caption and invalidates nothing; those calls come from browsing and opening.
TEST(TarnwickDocTest, LoadReplacesEverythingOnlyOnSuccess) {
    World w;
    EXPECT_FALSE(w.doc.TakeMapChanged());
    ASSERT_TRUE(w.doc.LoadPud(w.Path("a.pud")));
    EXPECT_EQ(w.shell.Take(), (Calls{"wait on", "clear text pane", "wait off"}));
    EXPECT_EQ(w.ShownWidth(), 32);
    EXPECT_EQ(w.doc.GetCurrentPath(), w.Path("a.pud"));
    EXPECT_FALSE(w.doc.GetReportLines().empty());
    EXPECT_TRUE(w.doc.TakeMapChanged());
    EXPECT_FALSE(w.doc.TakeMapChanged());

    // The pointer is kept to show that a failing load leaves the very same map object in place,
    // not merely an equal one.
    const PudMap* const shown = w.doc.GetMap();
    const PudReport report = w.doc.GetReportLines();
    for (const char* failing : {"bad.pud", "missing.pud"}) {
        EXPECT_FALSE(w.doc.LoadPud(w.Path(failing)));
        const Calls calls = w.shell.Take();
        // A failing load, whether the file is not a map or is absent, makes exactly three calls,
        // with the message between the two wait calls.
        ASSERT_EQ(calls.size(), 3u) << failing;
        EXPECT_EQ(calls.front(), "wait on");
        EXPECT_EQ(calls[1].rfind("message ", 0), 0u) << calls[1];
        EXPECT_EQ(calls.back(), "wait off");
        EXPECT_EQ(w.doc.GetMap(), shown);
        EXPECT_EQ(w.doc.GetReportLines(), report);
        EXPECT_EQ(w.doc.GetCurrentPath(), w.Path("a.pud"));
        EXPECT_FALSE(w.doc.TakeMapChanged());
    }
}

TEST(TarnwickDocTest, BrowseLoadsTheFirstFileInNameOrder) {
    World w;
    w.Browse({"c.pud", "b.pud", "a.pud"});
    EXPECT_EQ(w.doc.GetBrowseList(),
              (std::vector<std::string>{w.Path("a.pud"), w.Path("b.pud"), w.Path("c.pud")}));
    EXPECT_EQ(w.ShownWidth(), 32);
    // Title and path name are the bare name; the file is not a recent one.
    EXPECT_EQ(w.doc.GetTitle(), "a.pud");
    EXPECT_EQ(w.doc.GetPathName(), "a.pud");
    // The dialog comes first, then the load's three calls, then the caption and a full redraw.
    EXPECT_EQ(w.shell.Take(), (Calls{"browse dialog", "wait on", "clear text pane", "wait off",
                                     "caption a.pud", "invalidate all"}));
    EXPECT_TRUE(w.doc.TakeMapChanged());
}

// Drops and the command line hand the document their files: no dialog runs,
// the files are browsed in the dialog's name order, and the dialog's name
// buffer does not bound them; only the 16-bit count does.
TEST(TarnwickDocTest, BrowsesGivenFilesWithoutTheDialog) {
    World w;
    w.doc.BrowseFiles({w.Path("c.pud"), w.Path("a.pud")});
    EXPECT_EQ(w.doc.GetBrowseList(), (std::vector<std::string>{w.Path("a.pud"), w.Path("c.pud")}));
    EXPECT_EQ(w.ShownWidth(), 32);
    // No browse dialog call appears, since the files come from the caller.
    EXPECT_EQ(w.shell.Take(),
              (Calls{"wait on", "clear text pane", "wait off", "caption a.pud", "invalidate all"}));

    // A.pud does not exist but is an equal key to a.pud and sorts first with it; with 3000 more
    // names the list holds 3002 paths.
    std::vector<std::string> many = {w.Path("A.pud")};
    for (int i = 0; i < 3000; ++i)
        many.push_back(w.Path(std::string("m").append(std::to_string(i)).append(".pud")));
    many.push_back(w.Path("a.pud"));
    w.doc.BrowseFiles(many);
    EXPECT_EQ(w.doc.GetBrowseCount(), 3002);
    // Names equal but for case keep the order given.
    EXPECT_EQ(w.doc.GetBrowseList()[0], w.Path("A.pud"));
    EXPECT_EQ(w.doc.GetBrowseList()[1], w.Path("a.pud"));

    // Filling up to one past kMaxBrowseFiles is refused with a single message and no load, and the
    // former list is dropped, leaving a count of zero.
    many.resize(kMaxBrowseFiles + 1, w.Path("a.pud"));
    w.shell.Take();
    w.doc.BrowseFiles(many);
    EXPECT_EQ(w.shell.Take(), (Calls{std::string("message ") + kMsgTooManyFiles}));
    EXPECT_EQ(w.doc.GetBrowseCount(), 0);
}

// Cancel in the Browse dialog changes nothing: the list, the position in it
// and the commands that walk it stay.
TEST(TarnwickDocTest, CancelKeepsTheBrowseList) {
    World w;
    w.Browse({"a.pud", "b.pud", "c.pud"});
    w.doc.OnNavigateNext();
    // An equal generation afterwards shows that the list was not set again.
    const uint32_t generation = w.doc.BrowseListGeneration();
    w.shell.Take();
    w.shell.browseAnswers.push_back(std::nullopt);
    w.doc.OnBrowse();
    // Only the dialog is logged: no load, caption or redraw follows a cancel.
    EXPECT_EQ(w.shell.Take(), (Calls{"browse dialog"}));
    EXPECT_EQ(w.doc.GetBrowseCount(), 3);
    EXPECT_EQ(w.doc.BrowseListGeneration(), generation);
    EXPECT_EQ(w.doc.BrowsingPaneText(), "Browsing 2 of 3");
    EXPECT_TRUE(w.doc.CanNavigateNext() && w.doc.CanNavigatePrevious());
    EXPECT_EQ(w.doc.GetTitle(), "b.pud");
}

// Unlike a cancel, an answer that overflows the capacity or names no file ends browsing: the list
// and the pane text become empty and navigation turns off, while b.pud stays shown and titled.
// Only the overflow shows kMsgTooManyFiles.
TEST(TarnwickDocTest, OverflowOrNoFilesEndsBrowsingAndKeepsTheMap) {
    const struct {
        const char* what;
        std::optional<BrowseSelection> answer;
        Calls calls;
    } cases[] = {
        {"overflow",
         BrowseSelection{"/maps", {std::string(kBrowseNameCapacity, 'n')}},
         {"browse dialog", std::string("message ") + kMsgTooManyFiles}},
        {"empty pick", BrowseSelection{"/maps", {}}, {"browse dialog"}},
    };
    for (const auto& c : cases) {
        World w;
        w.Browse({"a.pud", "b.pud"});
        w.doc.OnNavigateNext();
        w.shell.Take();
        w.shell.browseAnswers.push_back(c.answer);
        w.doc.OnBrowse();
        EXPECT_EQ(w.shell.Take(), c.calls) << c.what;
        EXPECT_EQ(w.doc.GetBrowseCount(), 0) << c.what;
        EXPECT_TRUE(w.doc.GetBrowseList().empty()) << c.what;
        EXPECT_EQ(w.doc.BrowsingPaneText(), "") << c.what;
        EXPECT_FALSE(w.doc.CanNavigateFirst() || w.doc.CanNavigatePrevious()) << c.what;
        EXPECT_EQ(w.ShownWidth(), 64) << c.what;
        EXPECT_EQ(w.doc.GetTitle(), "b.pud") << c.what;
    }
}

// A failing file still becomes the browse position, so the pane counts it, while the map, report
// and title stay those of the last successful load and no map change is signalled.
TEST(TarnwickDocTest, AFailingFileStillBecomesThePosition) {
    World w;
    w.Browse({"a.pud", "bad.pud", "c.pud"});
    const PudReport firstReport = w.doc.GetReportLines();
    w.doc.TakeMapChanged();
    w.shell.Take();

    w.doc.OnNavigateNext();
    EXPECT_EQ(w.shell.Messages(), Calls{kNotAPud});
    EXPECT_EQ(w.ShownWidth(), 32);
    EXPECT_EQ(w.doc.GetReportLines(), firstReport);
    EXPECT_EQ(w.doc.GetTitle(), "a.pud");
    EXPECT_EQ(w.doc.BrowsingPaneText(), "Browsing 2 of 3");
    EXPECT_FALSE(w.doc.TakeMapChanged());
    w.shell.Take();

    w.doc.OnNavigateNext();
    EXPECT_EQ(w.ShownWidth(), 96);
    EXPECT_EQ(w.doc.BrowsingPaneText(), "Browsing 3 of 3");
    EXPECT_EQ(w.doc.GetTitle(), "c.pud");

    // Going back to bad.pud tries the load again and fails again, so c.pud stays shown and exactly
    // one more message is logged since the last Take.
    w.doc.OnNavigatePrevious();
    EXPECT_EQ(w.ShownWidth(), 96);
    EXPECT_EQ(w.doc.BrowsingPaneText(), "Browsing 2 of 3");
    EXPECT_EQ(w.shell.Messages(), Calls{kNotAPud});
}

// SetNavigationOrder takes indices into the sorted browse list, and navigation walks them in that
// order; the pane counts the position within the order, or within the whole list when the current
// file is not in it. OnNavigateTo takes a browse-list index, not a position in the order: with
// order 0, 1, 3, 2, index 2 is bad.pud at position 4.
TEST(TarnwickDocTest, NavigationFollowsTheOrderGivenToIt) {
    // Browse list: 0 a.pud (32 wide), 1 b.pud (64), 2 bad.pud, 3 c.pud (96).
    struct Expect {
        int shown;
        const char* pane;
        bool first, last, next, previous;
    };
    const struct {
        const char* what;
        std::vector<uint16_t> order;
        std::function<void(CTarnwickDoc&)> steps;
        Expect expect;
    } cases[] = {
        {"own order",
         {0, 1, 2, 3},
         [](CTarnwickDoc& d) { d.OnNavigateNext(); },
         {64, "Browsing 2 of 4", true, true, true, true}},
        {"reversed: next goes down the list",
         {3, 2, 1, 0},
         [](CTarnwickDoc& d) {
             d.OnNavigateFirst();
             d.OnNavigateNext();  // bad.pud: the position moves, c.pud stays shown
         },
         {96, "Browsing 2 of 4", true, true, true, true}},
        {"reversed: the first map is last",
         {3, 2, 1, 0},
         [](CTarnwickDoc&) {},
         {32, "Browsing 4 of 4", true, false, false, true}},
        {"filtered: previous and next stay inside",
         {3, 0},
         [](CTarnwickDoc& d) { d.OnNavigatePrevious(); },
         {96, "Browsing 1 of 2", false, true, true, false}},
        {"filtered: last",
         {3, 1},
         [](CTarnwickDoc& d) { d.OnNavigateLast(); },
         {64, "Browsing 2 of 2", true, false, false, true}},
        {"current filtered out: counted in the whole list",
         {3, 1},
         [](CTarnwickDoc&) {},
         {32, "Browsing 1 of 4", true, true, true, true}},
        {"current filtered out: next enters the order at its start",
         {3, 1},
         [](CTarnwickDoc& d) { d.OnNavigateNext(); },
         {96, "Browsing 1 of 2", false, true, true, false}},
        {"current filtered out: previous enters at its end",
         {3, 1},
         [](CTarnwickDoc& d) { d.OnNavigatePrevious(); },
         {64, "Browsing 2 of 2", true, false, false, true}},
        {"nothing passes the filter",
         {},
         [](CTarnwickDoc&) {},
         {32, "Browsing 1 of 4", false, false, false, false}},
        {"indices past the list are dropped",
         {1, 9, 0, 4},
         [](CTarnwickDoc& d) { d.OnNavigatePrevious(); },
         {64, "Browsing 1 of 2", false, true, true, false}},
        {"choosing a row",
         {3, 1, 0},
         [](CTarnwickDoc& d) { d.OnNavigateTo(1); },
         {64, "Browsing 2 of 3", true, true, true, true}},
        {"choosing a failing row moves the position",
         {0, 1, 3, 2},
         [](CTarnwickDoc& d) { d.OnNavigateTo(2); },
         {32, "Browsing 4 of 4", true, false, false, true}},
        {"choosing past the list does nothing",
         {0, 1, 3, 2},
         [](CTarnwickDoc& d) { d.OnNavigateTo(4); },
         {32, "Browsing 1 of 4", false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // Every case starts at index 0, a.pud, and the counting starts from there: with the order
        // reversed it is position 4 of 4.
        w.Browse({"a.pud", "b.pud", "c.pud", "bad.pud"});
        w.doc.SetNavigationOrder(c.order);
        c.steps(w.doc);
        const auto enabled = [&](uint16_t id) { return w.doc.UpdateCommand(id)->enabled; };
        EXPECT_EQ(w.ShownWidth(), c.expect.shown);
        EXPECT_EQ(w.doc.BrowsingPaneText(), c.expect.pane);
        EXPECT_EQ(enabled(ID_NAVIGATE_FIRST), c.expect.first);
        EXPECT_EQ(enabled(ID_NAVIGATE_LAST), c.expect.last);
        EXPECT_EQ(enabled(ID_NAVIGATE_NEXT), c.expect.next);
        EXPECT_EQ(enabled(ID_NAVIGATE_PREVIOUS), c.expect.previous);
    }
}

// Setting a new list changes the generation and resets the order to the list's own, here 0 and 1,
// discarding the earlier order. Opening a single file ends browsing: the generation changes again,
// the order empties and OnNavigateTo then does nothing, so c.pud stays shown.
TEST(TarnwickDocTest, ANewBrowseListStartsInItsOwnOrder) {
    World w;
    w.Browse({"a.pud", "b.pud", "c.pud"});
    const uint32_t first = w.doc.BrowseListGeneration();
    w.doc.SetNavigationOrder({2});
    w.Browse({"a.pud", "b.pud"});
    EXPECT_NE(w.doc.BrowseListGeneration(), first);
    EXPECT_EQ(w.doc.GetNavigationOrder(), (std::vector<uint16_t>{0, 1}));
    const uint32_t second = w.doc.BrowseListGeneration();
    w.doc.OpenFromShell(w.Path("c.pud"));  // ends browsing
    EXPECT_NE(w.doc.BrowseListGeneration(), second);
    EXPECT_TRUE(w.doc.GetNavigationOrder().empty());
    w.doc.OnNavigateTo(0);
    EXPECT_EQ(w.ShownWidth(), 96);
}

// Reload reads the current file from disk again, so the edited b.pud now loads 128 wide. Its calls
// are the load's three plus a full redraw with no caption change, and the title, position and list
// stay.
TEST(TarnwickDocTest, ReloadReadsTheFileAgainAndKeepsThePlace) {
    World w;
    w.Browse({"a.pud", "b.pud", "c.pud"});
    w.doc.OnNavigateNext();
    w.doc.TakeMapChanged();
    w.dir.Write("b.pud", MapBytes(128, 128, "edited"));
    w.shell.Take();

    w.doc.OnReload();
    EXPECT_EQ(w.ShownWidth(), 128);
    EXPECT_TRUE(w.doc.TakeMapChanged());
    EXPECT_FALSE(w.doc.TakeMapChanged());
    EXPECT_EQ(w.shell.Take(), (Calls{"wait on", "clear text pane", "wait off", "invalidate all"}));
    EXPECT_EQ(w.doc.GetTitle(), "b.pud");
    EXPECT_EQ(w.doc.BrowsingPaneText(), "Browsing 2 of 3");
    EXPECT_EQ(w.doc.GetBrowseList().size(), 3u);

    // Reload of the same, unchanged file is a new load all the same.
    w.doc.OnReload();
    EXPECT_TRUE(w.doc.TakeMapChanged());

    std::filesystem::remove(w.Path("b.pud"));
    w.shell.Take();
    // With the file gone the reload fails with its own message, and the map read before, 128 wide,
    // stays.
    w.doc.OnReload();
    EXPECT_EQ(w.ShownWidth(), 128);
    EXPECT_EQ(w.shell.Messages(), Calls{"Could not open file"});
    EXPECT_FALSE(w.doc.TakeMapChanged());
}

// A fresh document starts in StartPositions, so choosing it first redraws nothing. Each step
// checks that only an actual change of mode invalidates the map view and that the checked marks
// follow the mode.
TEST(TarnwickDocTest, ViewModeRedrawsTheMapViewOnlyOnAChange) {
    World w;
    const struct {
        uint16_t command;
        bool redraw;
        ViewMode mode;
    } steps[] = {
        {ID_VIEW_START_POSITIONS, false, ViewMode::StartPositions},
        {ID_VIEW_ALL_UNITS, true, ViewMode::AllUnits},
        {ID_VIEW_ALL_UNITS, false, ViewMode::AllUnits},
        {ID_VIEW_START_POSITIONS, true, ViewMode::StartPositions},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(w.doc.OnCommand(step.command));
        EXPECT_EQ(w.shell.Take(), step.redraw ? Calls{"invalidate map view"} : Calls{});
        EXPECT_EQ(w.doc.GetViewMode(), step.mode);
        EXPECT_EQ(w.doc.UpdateCommand(ID_VIEW_ALL_UNITS)->checked, step.mode == ViewMode::AllUnits);
        EXPECT_EQ(w.doc.UpdateCommand(ID_VIEW_START_POSITIONS)->checked,
                  step.mode == ViewMode::StartPositions);
    }
}

TEST(TarnwickDocTest, OpenThroughTheShell) {
    World w;
    w.Browse({"a.pud", "b.pud"});
    w.shell.Take();

    // Opening ends browsing even when the file fails, and a failing recent
    // entry leaves the list.
    EXPECT_EQ(w.doc.OpenFromShell(w.Path("bad.pud"), true), OpenOutcome::Failed);
    EXPECT_EQ(w.doc.GetBrowseCount(), 0);
    EXPECT_EQ(w.ShownWidth(), 32);
    EXPECT_EQ(w.doc.GetTitle(), "a.pud");
    Calls calls = w.shell.Take();
    // The removal comes last, after everything the failed load logged.
    EXPECT_EQ(calls.back(), "recent remove " + w.Path("bad.pud"));

    // Without the second argument a failing open removes nothing from the recent files.
    EXPECT_EQ(w.doc.OpenFromShell(w.Path("missing.pud")), OpenOutcome::Failed);
    calls = w.shell.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "recent remove " + w.Path("missing.pud")), 0);

    // After a browse step the path name is the bare name: the full path loads.
    EXPECT_EQ(w.doc.OpenFromShell(w.Path("a.pud")), OpenOutcome::Loaded);
    EXPECT_EQ(w.doc.GetPathName(), w.Path("a.pud"));
    EXPECT_EQ(w.doc.GetTitle(), "a.pud");
    // Opening adds a recent entry between the caption and the redraw.
    EXPECT_EQ(w.shell.Take(), (Calls{"wait on", "clear text pane", "wait off", "caption a.pud",
                                     "recent add " + w.Path("a.pud"), "invalidate all"}));

    // The same file again, however spelled, loads nothing.
    const std::string sameFile = (w.dir.Path() / "." / "a.pud").string();
    EXPECT_EQ(w.doc.OpenFromShell(sameFile), OpenOutcome::AlreadyOpen);
    EXPECT_EQ(w.shell.Take(), Calls{});
    // The Loaded open left the flag pending, so the first read may be true; the second must not
    // be.
    EXPECT_FALSE(w.doc.TakeMapChanged() && w.doc.TakeMapChanged());

    // Names that differ in letter case are different files here.
    w.dir.Write("A.pud", MapBytes(48, 48));
    EXPECT_EQ(w.doc.OpenFromShell(w.Path("A.pud")), OpenOutcome::Loaded);
    EXPECT_EQ(w.ShownWidth(), 48);
}

// The dialog is offered DUEL.txt, from ProposedInfoFileName, both times. A cancel creates nothing;
// a chosen target is written through OnCommand and ends up holding exactly the report lines with
// CRLF, with the longer old content gone.
TEST(TarnwickDocTest, SavePudInfoWritesTheReport) {
    World w;
    const std::string map = w.dir.Write("DUEL.PUD", MapBytes(32, 32, "Duel"));
    ASSERT_EQ(w.doc.OpenFromShell(map), OpenOutcome::Loaded);
    std::string expected;
    for (const auto& line : w.doc.GetReportLines()) expected += line + "\r\n";
    const std::string target = (w.dir.Path() / "DUEL.txt").string();
    w.shell.Take();

    w.shell.saveAnswers.push_back(std::nullopt);
    w.doc.OnSavePudInfo();
    EXPECT_EQ(w.shell.Take(), Calls{"save dialog DUEL.txt"});
    EXPECT_FALSE(std::filesystem::exists(target));

    w.dir.WriteText("DUEL.txt", "an old report that is longer than the new one ...........");
    w.shell.saveAnswers.push_back(target);
    EXPECT_TRUE(w.doc.OnCommand(ID_FILE_SAVE_PUD_INFO));
    EXPECT_EQ(w.shell.Take(), Calls{"save dialog DUEL.txt"});
    EXPECT_EQ(test::ReadText(target), expected);
}

TEST(TarnwickDocTest, SavePudInfoReportsATargetItCannotWrite) {
    World w;
    w.doc.OpenFromShell(w.Path("a.pud"));
    std::filesystem::create_directory(w.dir.Path() / "taken.txt");
    const std::string old = w.dir.WriteText("old.txt", "keep me");
    // The second target shares its name with old.txt but lies in a missing directory, so a write
    // to the wrong place would show in old.txt.
    const std::string targets[] = {
        (w.dir.Path() / "taken.txt").string(),
        (w.dir.Path() / "nowhere" / "old.txt").string(),
    };
    for (const auto& target : targets) {
        w.shell.Take();
        w.shell.saveAnswers.push_back(target);
        w.doc.OnSavePudInfo();
        EXPECT_EQ(w.shell.Messages(), Calls{"Could not open " + target});
    }
    EXPECT_EQ(test::ReadText(old), "keep me");
    // The listing is unchanged: a failed save leaves no new name in the directory.
    EXPECT_EQ(w.dir.Names(), (std::vector<std::string>{"a.pud", "b.pud", "bad.pud", "c.pud",
                                                       "old.txt", "taken.txt"}));
}

}  // namespace
}  // namespace tarnwick
