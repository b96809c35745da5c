/*
 * Keeps the shown map and its report, plus the list of map files being browsed, and turns shell
 * requests into loads of those files. Opening, browsing, stepping and reloading all end in
 * LoadPud, which reads into a fresh map and replaces the shown one only when the read succeeds.
 * Browsing state is the list, its 16-bit count, the current index and a navigation order of list
 * indices that starts as 0..n-1. OnCommand runs a handler only after UpdateCommand reports it
 * enabled, so the handlers can assume their enabling rule held.
 */
#include "document/tarnwickdoc.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "base/filetree.h"
#include "base/namecompare.h"
#include "document/infofile.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

// Raises the wait cursor for as long as it lives.
class WaitCursor {
public:
    // The destructor ends the cursor, so LoadPud's early returns all drop it too.
    explicit WaitCursor(ShellServices& shell) : m_shell(shell) { m_shell.BeginWaitCursor(); }
    ~WaitCursor() { m_shell.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    ShellServices& m_shell;
};

// Relative paths are made absolute against the working directory and tidied, e.g. "maps/../a.pud"
// in /work gives "/work/a.pud"; if that fails the path comes back unchanged.
std::string FullPath(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(path), ec);
    return ec ? path : full.lexically_normal().string();
}

// Whether `candidate` names the file `current` (a full path) names. Two paths
// naming one file are the same even when they are spelled differently, as on a
// file system that ignores letter case; paths to no file compare as strings.
bool NamesSameFile(const std::string& current, const std::string& candidate) {
    // An empty path name (nothing opened yet) or a relative one, such as the bare file name
    // GoToFile sets, never matches, so those never block an open.
    if (current.empty() || !fs::path(current).is_absolute()) return false;
    std::error_code ec;
    // equivalent reports an error when either path names no file; only then is the string
    // comparison used.
    const bool same = fs::equivalent(current, candidate, ec);
    if (!ec) return same;
    return current == candidate;
}

}  // namespace

CTarnwickDoc::CTarnwickDoc(ShellServices& shell) : m_shell(shell) {}

CTarnwickDoc::~CTarnwickDoc() = default;

bool CTarnwickDoc::LoadPud(const std::string& path, bool wholeOnly) {
    // The map is read into its own object, so a failed or cut-short read leaves m_pMap and the
    // report as they were.
    WaitCursor wait(m_shell);
    auto map = std::make_unique<PudMap>();
    if (!map->Read(path, m_shell)) return false;
    if (wholeOnly && map->cutShort) return false;

    // The text pane is wiped before the report lines are rebuilt below.
    m_shell.ClearTextPane();
    m_pMap = std::move(map);
    m_bMapChanged = true;
    m_strCurrentPath = path;
    BuildReport(*m_pMap, m_reportLines);
    return true;
}

void CTarnwickDoc::GoToFile(uint16_t index) {
    // Also covers an empty list.
    if (index >= m_browseList.size()) return;
    if (!LoadPud(m_browseList[index])) return;
    // The title and path name become the bare file name: the file is not
    // "opened", so it does not go to the recent files either.
    m_strPathName = m_pMap->fileName;
    SetTitle(m_pMap->fileName);
    m_shell.InvalidateAllViews();
}

bool CTarnwickDoc::OnOpenDocument(const std::string& path) {
    // Browsing ends before the load is tried, so a failed open still leaves no browse list.
    EndBrowsing();
    return LoadPud(path);
}

OpenOutcome CTarnwickDoc::OpenFromShell(const std::string& path, bool fromRecentList) {
    const std::string full = FullPath(path);
    if (NamesSameFile(m_strPathName, full)) return OpenOutcome::AlreadyOpen;
    if (!OnOpenDocument(full)) {
        // The entry is removed under the spelling the recent list gave, not its full form.
        if (fromRecentList) m_shell.RemoveFromRecentFiles(path);
        return OpenOutcome::Failed;
    }
    m_strPathName = full;
    // The window's title is the file's name.
    SetTitle(base::BaseName(full));
    m_shell.AddToRecentFiles(full);
    m_shell.InvalidateAllViews();
    return OpenOutcome::Loaded;
}

void CTarnwickDoc::OnBrowse() {
    BrowseList list;
    // Cancel means "never mind": the maps being browsed stay.
    if (!CBrowseDialog(m_shell).CollectSelection(list)) return;
    StartBrowsing(std::move(list));
}

void CTarnwickDoc::BrowseFiles(std::vector<std::string> paths) {
    // Empty paths are dropped before counting, so they neither use up the limit nor become
    // entries.
    std::erase(paths, std::string());
    // m_nBrowseCount is 16 bits; a longer list would wrap in StartBrowsing's cast.
    if (paths.size() > kMaxBrowseFiles) {
        m_shell.ShowMessage(kMsgTooManyFiles);
        paths.clear();
    }
    // The order the dialog's list has; equal names keep the order given.
    std::stable_sort(paths.begin(), paths.end(), base::NameLess);
    StartBrowsing(std::move(paths));
}

void CTarnwickDoc::StartBrowsing(BrowseList list) {
    m_browseList = std::move(list);
    // Both callers keep the size within 16 bits: BrowseFiles by kMaxBrowseFiles, the dialog
    // because every name adds at least one byte against a capacity of 10000 bytes.
    m_nBrowseCount = static_cast<uint16_t>(m_browseList.size());
    // Any view of the old list learns through BrowseListGeneration that it must start afresh.
    ++m_browseGeneration;
    m_navigationOrder.resize(m_nBrowseCount);
    // Each new list is navigated in its own order 0..n-1 until SetNavigationOrder replaces it.
    std::iota(m_navigationOrder.begin(), m_navigationOrder.end(), uint16_t{0});
    // An empty list ends browsing but loads nothing, so the shown map stays.
    if (m_nBrowseCount == 0) return;
    m_nBrowseIndex = 0;
    GoToFile(0);
}

void CTarnwickDoc::OnNavigateFirst() {
    if (!CanNavigateFirst()) return;
    NavigateTo(m_navigationOrder.front());
}

void CTarnwickDoc::OnNavigateLast() {
    if (!CanNavigateLast()) return;
    NavigateTo(m_navigationOrder.back());
}

void CTarnwickDoc::OnNavigateNext() {
    if (!CanNavigateNext()) return;
    const std::optional<size_t> at = NavigationPosition();
    // CanNavigateNext guarantees *at + 1 is inside the order. Example: order {4, 2, 7} with index
    // 2 at position 1 goes to 7; with index 5, which is not in the order, it goes to 4.
    NavigateTo(at ? m_navigationOrder[*at + 1] : m_navigationOrder.front());
}

void CTarnwickDoc::OnNavigatePrevious() {
    if (!CanNavigatePrevious()) return;
    const std::optional<size_t> at = NavigationPosition();
    NavigateTo(at ? m_navigationOrder[*at - 1] : m_navigationOrder.back());
}

void CTarnwickDoc::OnNavigateTo(uint16_t index) {
    if (index >= m_nBrowseCount) return;
    NavigateTo(index);
}

void CTarnwickDoc::NavigateTo(uint16_t index) {
    // The position moves before the load, so a file that fails to load is
    // still counted and the next step goes on from it.
    m_nBrowseIndex = index;
    GoToFile(m_nBrowseIndex);
}

void CTarnwickDoc::SetNavigationOrder(std::vector<uint16_t> order) {
    // Only indices outside the list are dropped; the current index is not moved, even when it is
    // left out.
    std::erase_if(order, [this](uint16_t index) { return index >= m_nBrowseCount; });
    m_navigationOrder = std::move(order);
}

std::optional<size_t> CTarnwickDoc::NavigationPosition() const {
    if (m_nBrowseCount == 0) return std::nullopt;
    // The first occurrence of the current index decides its position.
    const auto at = std::find(m_navigationOrder.begin(), m_navigationOrder.end(), m_nBrowseIndex);
    if (at == m_navigationOrder.end()) return std::nullopt;
    return static_cast<size_t>(at - m_navigationOrder.begin());
}

void CTarnwickDoc::OnReload() {
    // The current path may be a browse entry; the views are redrawn only when the reload
    // succeeded.
    if (LoadPud(m_strCurrentPath)) m_shell.InvalidateAllViews();
}

bool CTarnwickDoc::ReloadChangedFile() {
    // Before any map has loaded, the current path is empty, so nothing is read.
    if (!HasMap() || !LoadPud(m_strCurrentPath, true)) return false;
    m_shell.InvalidateAllViews();
    return true;
}

void CTarnwickDoc::OnSavePudInfo() {
    if (!m_pMap) return;
    const std::optional<std::string> path =
        m_shell.RunSaveInfoDialog(ProposedInfoFileName(m_pMap->fileName));
    if (!path) return;
    if (!WriteInfoFile(*path, m_reportLines)) {
        m_shell.ShowMessage(CouldNotOpenMessage(*path));
    }
}

void CTarnwickDoc::SetViewMode(ViewMode mode) {
    // Choosing the mode already shown neither stores nor redraws.
    if (mode == m_nViewMode) return;
    m_nViewMode = mode;
    m_shell.InvalidateMapView();
}

bool CTarnwickDoc::OnCommand(uint16_t id) {
    // The handler is picked first and called only after the enabling check below.
    void (CTarnwickDoc::*handler)() = nullptr;
    switch (id) {
        case ID_FILE_BROWSE:
            handler = &CTarnwickDoc::OnBrowse;
            break;
        case ID_NAVIGATE_FIRST:
            handler = &CTarnwickDoc::OnNavigateFirst;
            break;
        case ID_NAVIGATE_LAST:
            handler = &CTarnwickDoc::OnNavigateLast;
            break;
        case ID_NAVIGATE_NEXT:
            handler = &CTarnwickDoc::OnNavigateNext;
            break;
        case ID_NAVIGATE_PREVIOUS:
            handler = &CTarnwickDoc::OnNavigatePrevious;
            break;
        case ID_VIEW_ALL_UNITS:
            handler = &CTarnwickDoc::OnViewAllUnits;
            break;
        case ID_VIEW_START_POSITIONS:
            handler = &CTarnwickDoc::OnViewStartPositions;
            break;
        case ID_FILE_RELOAD:
            handler = &CTarnwickDoc::OnReload;
            break;
        case ID_FILE_SAVE_PUD_INFO:
            handler = &CTarnwickDoc::OnSavePudInfo;
            break;
        default:
            return false;
    }
    // A disabled command is never carried out; the handlers rely on that.
    if (UpdateCommand(id)->enabled) (this->*handler)();
    return true;
}

std::optional<CommandState> CTarnwickDoc::UpdateCommand(uint16_t id) const {
    switch (id) {
        case ID_FILE_BROWSE:
            // Browse is always enabled and never checked.
            return CommandState{};
        case ID_NAVIGATE_FIRST:
            return CommandState{CanNavigateFirst()};
        case ID_NAVIGATE_LAST:
            return CommandState{CanNavigateLast()};
        case ID_NAVIGATE_NEXT:
            return CommandState{CanNavigateNext()};
        case ID_NAVIGATE_PREVIOUS:
            return CommandState{CanNavigatePrevious()};
        case ID_VIEW_ALL_UNITS:
            return CommandState{true, IsAllUnitsChecked()};
        case ID_VIEW_START_POSITIONS:
            return CommandState{true, IsStartPositionsChecked()};
        case ID_FILE_RELOAD:
            return CommandState{CanReload()};
        case ID_FILE_SAVE_PUD_INFO:
            return CommandState{CanSavePudInfo()};
        case ID_FILE_SAVE_GIF:
            return CommandState{CanSaveGif()};
        case ID_FILE_PRINT:
            return CommandState{CanPrint()};
        case ID_FILE_PRINT_PREVIEW:
            return CommandState{CanPrintPreview()};
        case ID_FILE_PRINT_SETUP:
            return CommandState{};
        case ID_EDIT_COPY:
        case ID_EDIT_COPY_PICTURE:
        case ID_EDIT_COPY_SUMMARY:
            return CommandState{CanCopy()};
        // The document has no rule for this id, so the caller decides its state.
        default:
            return std::nullopt;
    }
}

// In the browse list's own order these are the plain rules: First and Previous
// while not at the first file, Next and Last while not at the last.
bool CTarnwickDoc::CanNavigateFirst() const {
    if (m_nBrowseCount == 0 || m_navigationOrder.empty()) return false;
    // A current index that is not in the order gives nullopt, which differs from 0, so First is
    // then enabled. With order {3} and index 3 the position is 0 and First is disabled.
    return NavigationPosition() != size_t{0};
}

bool CTarnwickDoc::CanNavigateLast() const {
    if (m_nBrowseCount == 0 || m_navigationOrder.empty()) return false;
    // The order is non-empty here, so size() - 1 cannot wrap.
    return NavigationPosition() != m_navigationOrder.size() - 1;
}

bool CTarnwickDoc::CanNavigateNext() const {
    if (m_nBrowseCount == 0 || m_navigationOrder.empty()) return false;
    const std::optional<size_t> at = NavigationPosition();
    return !at || *at + 1 < m_navigationOrder.size();
}

bool CTarnwickDoc::CanNavigatePrevious() const {
    if (m_nBrowseCount == 0 || m_navigationOrder.empty()) return false;
    const std::optional<size_t> at = NavigationPosition();
    return !at || *at > 0;
}

std::optional<std::pair<size_t, size_t>> CTarnwickDoc::BrowsingPosition() const {
    if (m_nBrowseCount == 0) return std::nullopt;
    const std::optional<size_t> at = NavigationPosition();
    // Example: order {4, 2, 7} with index 2 gives "Browsing 2 of 3"; index 5 of a ten-file list,
    // not in the order, gives "Browsing 6 of 10".
    const size_t position = at ? *at + 1 : size_t{m_nBrowseIndex} + 1u;
    const size_t count = at ? m_navigationOrder.size() : size_t{m_nBrowseCount};
    return std::pair(position, count);
}

std::string CTarnwickDoc::BrowsingPaneText() const {
    const std::optional<std::pair<size_t, size_t>> at = BrowsingPosition();
    if (!at) return {};
    char text[48];
    std::snprintf(text, sizeof text, "Browsing %zu of %zu", at->first, at->second);
    return text;
}

bool CTarnwickDoc::TakeMapChanged() {
    // Read and cleared in one call, so each load is seen by exactly one caller.
    const bool changed = m_bMapChanged;
    m_bMapChanged = false;
    return changed;
}

void CTarnwickDoc::SetTitle(const std::string& title) {
    m_strTitle = title;
    m_shell.SetCaption(title);
}

void CTarnwickDoc::EndBrowsing() {
    // The index is left as it was; a count of zero alone disables every navigation command.
    m_nBrowseCount = 0;
    m_browseList.clear();
    m_navigationOrder.clear();
    ++m_browseGeneration;
}

}  // namespace tarnwick
