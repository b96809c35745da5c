#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/tarnwickdoc.h"
#include "shell/balancepanels.h"
#include "shell/profilefile.h"
#include "shell/recentfilelist.h"
#include "shell/shelldialogs.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QTimer;
class QToolBar;

namespace tarnwick {

class CFrameSplitter;
class MapListPanel;
class CMapFileWatcher;
class CPudMapView;
class CPudTextView;
class CStartHint;

// The program's one window: menus, toolbar, status bar, and the two views side
// by side. It owns the document and does for it what only a window can
// (dialogs, message boxes, caption, cursor, recent files). Every enabling
// question goes to the document; the window copies the answers onto its
// commands.
class CMainFrame : public QMainWindow, public ShellServices {
    Q_OBJECT
public:
    // `profilePath` names the file that keeps the recent-file list between runs.
    explicit CMainFrame(const std::string& profilePath,
                        std::unique_ptr<ShellDialogs> dialogs = MakeQtShellDialogs(),
                        QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTarnwickDoc& Document() { return *m_doc; }
    CPudMapView& MapView() { return *m_mapView; }
    CPudTextView& TextView() { return *m_textView; }
    CFrameSplitter& Splitter() { return *m_splitter; }
    MapListPanel& MapList() { return *m_mapList; }
    CStartHint& StartHint() { return *m_startHint; }
    QToolBar& ToolBar() { return *m_toolBar; }
    const RecentFileList& RecentFiles() const { return m_recentFiles; }
    ProfileFile& Profile() { return m_profile; }

    // The action of command `id` (menu entry, keys and toolbar button share it);
    // for the recent files, ID_FILE_MRU_FILE1 + n. Null for an unknown id.
    QAction* Action(uint16_t id) const;

    // Carries out command `id` as a menu entry, key or button would: nothing
    // happens while the command is disabled. Returns whether it ran.
    bool RunCommand(uint16_t id);

    // Copies the document's enabling and check answers onto the commands and
    // refreshes the status panes.
    void UpdateCommandUI();

    // The message pane (pane 0) of the status bar.
    void SetStatusText(const QString& text);
    QString StatusText() const;
    QString BrowsingPaneText() const;
    QString MapSizePaneText() const;
    // The tile under the pointer, "x, y", empty while it is off the map.
    QString TilePaneText() const;

    // Opens one file as Open does.
    OpenOutcome OpenPath(const std::string& path, bool fromRecentList = false);
    // Starts browsing these files, in the order the Browse dialog would give.
    void BrowsePaths(const std::vector<std::string>& paths);

    // Maximized on the screen, also where no window manager maximizes it.
    void ShowMaximizedWindow();

    // While set, messages for the user go to standard error after `prefix`
    // instead of into a message box: for work without a window, where a box
    // would wait for an answer nobody can give. nullopt brings the boxes back.
    void SetConsoleMessagePrefix(std::optional<std::string> prefix) {
        m_consolePrefix = std::move(prefix);
    }

    // ShellServices
    void ShowMessage(const std::string& text) override;
    void ClearTextPane() override;
    void InvalidateAllViews() override;
    void InvalidateMapView() override;
    void SetCaption(const std::string& documentName) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    std::optional<BrowseSelection> RunBrowseDialog() override;
    std::optional<std::string> RunSaveInfoDialog(const std::string& proposedName) override;
    void AddToRecentFiles(const std::string& path) override;
    void RemoveFromRecentFiles(const std::string& path) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateClient();
    void CreateMapList();
    QAction* AddCommand(uint16_t id);
    void RebuildRecentFileMenu();
    void SaveRecentFiles();
    // The split between picture and report, kept in the profile between runs.
    void RestoreLayout();
    void SaveLayout();
    // Gives the map list its share of the height: a third when it first
    // shows, never more than half, so the picture keeps the larger part.
    void FitMapListHeight(bool firstShow);
    // Hides the status panes that a narrow window has no room for, least
    // needed first, so that none is drawn over another.
    void FitStatusPanes();
    void UpdateLockPanes();

    void OnFileOpen();
    void OnOpenRecentFile(int index);
    void OnSaveGif();
    void OnEditCopy();
    // Where a file dialog opens: the current map's folder, else the last
    // folder a dialog was used in (kept in the profile), else the home folder.
    QString DialogFolder();
    void RememberFolder(const QString& folder);
    void OnMapFileChanged(const QString& path);
    void OnWindowSplit();

    std::unique_ptr<ShellDialogs> m_dialogs;
    ProfileFile m_profile;
    RecentFileList m_recentFiles;
    std::unique_ptr<CTarnwickDoc> m_doc;
    int m_waitDepth = 0;
    std::optional<std::string> m_consolePrefix;
    bool m_bQuietLoad = false;  // a reload of its own accord says nothing
    CMapFileWatcher* m_fileWatcher = nullptr;

    CFrameSplitter* m_splitter = nullptr;
    CPudMapView* m_mapView = nullptr;
    CPudTextView* m_textView = nullptr;
    MapListPanel* m_mapList = nullptr;
    CStartHint* m_startHint = nullptr;
    bool m_mapListSized = false;  // the map list has had its first height
    BalancePanels m_balancePanels;
    QToolBar* m_toolBar = nullptr;
    QMap<uint16_t, QAction*> m_actions;
    QAction* m_recentPlaceholder = nullptr;
    std::array<QAction*, kRecentFileCount> m_recentActions{};
    QMenu* m_viewMenu = nullptr;

    QLabel* m_messagePane = nullptr;
    QLabel* m_browsingPane = nullptr;
    QLabel* m_mapSizePane = nullptr;
    QLabel* m_tilePane = nullptr;
    QLabel* m_capsPane = nullptr;
    QLabel* m_numPane = nullptr;
    QLabel* m_scrollPane = nullptr;
    QTimer* m_lockTimer = nullptr;
};

}  // namespace tarnwick
