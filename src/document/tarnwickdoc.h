#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/browsedialog.h"
#include "document/commandids.h"
#include "document/shellservices.h"
#include "mappicture/renderoptions.h"
#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace tarnwick {

inline constexpr const char* kUntitled = "Untitled";

// How a command shows in menus and on the toolbar.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// What came of a request to open a file through the shell (Open, a recent-file
// entry, a dropped file, the command line).
enum class OpenOutcome {
    Loaded,       // the file is now shown
    AlreadyOpen,  // it is the document's file already: nothing loaded, bring the window forward
    Failed,       // the reader showed its message; the document kept what it had
};

// The one document of the program: the map now shown, its report, the list of
// files being browsed with the position in it, and the marker mode. Every way
// of choosing a map ends in LoadPud. Shows no message of its own except those
// of Browse and Save PUD Info; the map reader shows its own.
class CTarnwickDoc {
public:
    // `shell` must outlive the document.
    explicit CTarnwickDoc(ShellServices& shell);
    ~CTarnwickDoc();
    CTarnwickDoc(const CTarnwickDoc&) = delete;
    CTarnwickDoc& operator=(const CTarnwickDoc&) = delete;

    // --- loading -------------------------------------------------------------

    // Reads `path` under the wait cursor. On success the text pane is cleared,
    // the map and report are replaced, the changed-map flag is set and `path`
    // becomes the current path; returns true. On failure (the reader has shown
    // its message) nothing changes and false is returned. Neither retitles nor
    // invalidates the views.
    bool LoadPud(const std::string& path) { return LoadPud(path, false); }

    // Loads entry `index` of the browse list; on success the caption, title and
    // path name become the map's file name and every view is invalidated. An
    // index outside the list, or a failed load, changes nothing more.
    void GoToFile(uint16_t index);

    // The open-document path: ends browsing (also when the load fails), then
    // loads `path`. Returns the result of LoadPud.
    bool OnOpenDocument(const std::string& path);

    // The shell's whole open sequence for `path`: a path naming the file that is
    // already the document's path name loads nothing; otherwise OnOpenDocument,
    // and on success the path name becomes the full path, the title the file
    // name, the path is added to the recent files and all views are redrawn. A
    // failed entry from the recent-file list is removed from it.
    OpenOutcome OpenFromShell(const std::string& path, bool fromRecentList = false);

    // --- commands ----------------------------------------------------------

    // Runs the Browse dialog and replaces the browse list with the chosen files
    // in name order, showing the first. Cancel keeps the browse list and the
    // position in it; a selection too large for the dialog's name buffer (see
    // CBrowseDialog), or one without files, leaves no browse list.
    void OnBrowse();
    // Browses `paths` (full paths) in the same name order without a dialog, as
    // drops and the command line do: no name buffer bounds them, so a folder
    // of many thousand maps can be browsed. More than kMaxBrowseFiles shows
    // kMsgTooManyFiles and leaves no browse list.
    void BrowseFiles(std::vector<std::string> paths);
    void OnNavigateFirst();
    void OnNavigateLast();
    void OnNavigateNext();
    void OnNavigatePrevious();
    // Goes to entry `index` of the browse list as the four navigation commands
    // do: it becomes the position even when it fails to load. An index outside
    // the list does nothing.
    void OnNavigateTo(uint16_t index);
    void OnReload();
    // A reload of the file's own accord, when it changed on disk: as OnReload,
    // but a file that reads as cut short (PudMap::cutShort: its writer is not
    // done yet) leaves the shown map as it is. Returns whether the map was
    // replaced.
    bool ReloadChangedFile();
    void OnViewAllUnits() { SetViewMode(ViewMode::AllUnits); }
    void OnViewStartPositions() { SetViewMode(ViewMode::StartPositions); }
    // Writes the report lines to a text file the user names; see infofile.h.
    void OnSavePudInfo();

    // Stores `mode` and redraws the map view, only when the mode changes.
    void SetViewMode(ViewMode mode);

    // Runs the document's handler for `id` when it is enabled. Returns false
    // when the document has no handler for `id` (the caller routes it on).
    bool OnCommand(uint16_t id);

    // The enabling and check state of `id` when the document has an update rule
    // for it (its own commands and Save GIF, Print, Print Preview, Print
    // Setup and the Copy commands); nullopt otherwise.
    std::optional<CommandState> UpdateCommand(uint16_t id) const;

    // --- enabling rules, one query per command -----------------------------

    bool CanNavigateFirst() const;
    bool CanNavigateLast() const;
    bool CanNavigateNext() const;
    bool CanNavigatePrevious() const;
    bool CanReload() const { return HasMap(); }
    bool CanSavePudInfo() const { return HasMap(); }
    bool CanSaveGif() const { return HasMap(); }
    bool CanPrint() const { return HasMap(); }
    bool CanPrintPreview() const { return HasMap(); }
    // There is something to copy while a map is loaded.
    bool CanCopy() const { return HasMap(); }
    bool IsAllUnitsChecked() const { return m_nViewMode == ViewMode::AllUnits; }
    bool IsStartPositionsChecked() const { return m_nViewMode == ViewMode::StartPositions; }

    // "Browsing %d of %d" while browsing, else empty: the position within the
    // navigation order and its length, or within the whole browse list while
    // the current file is not in that order.
    std::string BrowsingPaneText() const;
    // The two figures of that text, position first; none while not browsing.
    std::optional<std::pair<size_t, size_t>> BrowsingPosition() const;

    // --- navigation order ---------------------------------------------------

    // The browse indices First, Previous, Next and Last walk through, as a map
    // list sorted or filtered by the user shows them. Every new browse list
    // starts in its own order; indices outside the list are dropped. An empty
    // order leaves nothing to navigate to. While the current file is not in
    // the order, Next and First go to its first entry, Previous and Last to
    // its last.
    void SetNavigationOrder(std::vector<uint16_t> order);
    const std::vector<uint16_t>& GetNavigationOrder() const { return m_navigationOrder; }
    // Changes whenever the browse list is replaced or emptied, so that a view
    // of the list knows when to start afresh.
    uint32_t BrowseListGeneration() const { return m_browseGeneration; }

    // --- state read by the views -------------------------------------------

    // True once after each successful load; clears the flag.
    bool TakeMapChanged();
    // The current map, owned by the document; null before the first load.
    const PudMap* GetMap() const { return m_pMap.get(); }
    const PudReport& GetReportLines() const { return m_reportLines; }
    ViewMode GetViewMode() const { return m_nViewMode; }

    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetPathName() const { return m_strPathName; }
    const std::string& GetCurrentPath() const { return m_strCurrentPath; }
    const BrowseList& GetBrowseList() const { return m_browseList; }
    uint16_t GetBrowseCount() const { return m_nBrowseCount; }
    uint16_t GetBrowseIndex() const { return m_nBrowseIndex; }

private:
    // LoadPud; with `wholeOnly` a file that reads as cut short changes nothing
    // either, and false is returned.
    bool LoadPud(const std::string& path, bool wholeOnly);
    bool HasMap() const { return m_pMap != nullptr; }
    // Sets the title and lets the frame show it in its caption.
    void SetTitle(const std::string& title);
    void EndBrowsing();
    // Where the current file stands in the navigation order, if it is there.
    std::optional<size_t> NavigationPosition() const;
    // Moves to `index` and loads it: the common end of every navigation.
    void NavigateTo(uint16_t index);
    void StartBrowsing(BrowseList list);

    ShellServices& m_shell;
    std::string m_strTitle = kUntitled;
    std::string m_strPathName;

    std::unique_ptr<PudMap> m_pMap;
    std::string m_strCurrentPath;
    bool m_bMapChanged = false;
    BrowseList m_browseList;
    PudReport m_reportLines;
    uint16_t m_nBrowseCount = 0;
    uint16_t m_nBrowseIndex = 0;
    std::vector<uint16_t> m_navigationOrder;
    uint32_t m_browseGeneration = 0;
    ViewMode m_nViewMode = ViewMode::StartPositions;
};

}  // namespace tarnwick
