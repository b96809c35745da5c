/*
 * Builds and runs the main window around a CTarnwickDoc. The constructor loads the profile, then
 * creates the views, the map list, the actions, the menus, the toolbar and the status bar in that
 * order, and starts a file watcher last. Every menu entry, key, toolbar button and recent-file
 * entry goes through RunCommand. RunCommand offers the command to the document first and handles
 * only what the document declines. UpdateCommandUI copies the document's enabled and checked
 * answers onto the actions and refreshes the status panes and the map list; it runs before and
 * after each command and whenever a menu opens. The window serves the document through the
 * ShellServices overrides, and it reloads the profile before each write so that values saved
 * meanwhile are kept.
 */
#include "shell/mainframe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "shell/commandline.h"
#include "shell/commandtable.h"
#include "shell/documentmessages.h"
#include "shell/framesplitter.h"
#include "shell/lockkeystate.h"
#include "shell/mapfilewatcher.h"
#include "shell/maplistpanel.h"
#include "shell/pudmapview.h"
#include "shell/pudtextview.h"
#include "shell/savegifcommand.h"
#include "shell/shellhooks.h"
#include "shell/shellicons.h"
#include "shell/starthint.h"

namespace tarnwick {

namespace {

// The profile key of the folder a file dialog was last used in.
constexpr char kLastFolderKey[] = "LastFolder";
// The profile key of the map column's width, once the user has placed the bar.
constexpr char kMapColumnWidthKey[] = "MapColumnWidth";

// How long a changed map file must stay quiet before it is read again.
constexpr int kReloadSettleMs = 300;

// The folder that holds the file at `path`.
QString FolderOf(const std::string& path) {
    // QFileInfo::absolutePath drops the file name, so "/maps/a.pud" gives "/maps"; a relative path
    // is first resolved against the current directory.
    return QFileInfo(FromLocalPath(path)).absolutePath();
}

// "&1".."&9", "1&0", then plain numbers: the mnemonics of the recent files.
QString RecentFileNumber(int number) {
    // For example, 3 gives "&3", 10 gives "1&0" and 12 gives plain "12".
    if (number < 10) return QStringLiteral("&%1").arg(number);
    if (number == 10) return QStringLiteral("1&0");
    return QString::number(number);
}

// A path as a menu shows it: the home directory as "~", ampersands doubled,
// long ones shortened in the middle.
QString RecentFileDisplayName(const std::string& path, const QFontMetrics& metrics) {
    QString text = FromLocalPath(path);
    const QString home = QDir::homePath();
    // The trailing slash stops /home/me from matching /home/meg. A home of "/" is skipped because
    // every absolute path starts with it.
    if (!home.isEmpty() && home != QLatin1String("/") && text.startsWith(home + u'/')) {
        // mid keeps the slash, so /home/me/maps/a.pud becomes ~/maps/a.pud.
        text = u'~' + text.mid(home.size());
    }
    // The limit is about 60 average characters in the menu font; a longer path loses its middle
    // and keeps both ends.
    text = metrics.elidedText(text, Qt::ElideMiddle, metrics.averageCharWidth() * 60);
    // Doubling comes after eliding, so the ellipsis cannot split a "&&" pair; a lone & would turn
    // the next letter into a mnemonic.
    return text.replace(u'&', QLatin1String("&&"));
}

// Makes a sunken status-bar label as wide as sizingText, plus its frame and one average character
// on each side.
QLabel* MakePane(QWidget* parent, const QString& sizingText) {
    auto* pane = new QLabel(parent);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    const int margins = 2 * pane->frameWidth() + 2 * pane->fontMetrics().averageCharWidth();
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sizingText) + margins);
    return pane;
}

}  // namespace

CMainFrame::CMainFrame(const std::string& profilePath, std::unique_ptr<ShellDialogs> dialogs,
                       QWidget* parent)
    : QMainWindow(parent),
      m_dialogs(std::move(dialogs)),
      m_profile(profilePath),
      m_recentFiles(kRecentFileCount),
      m_doc(std::make_unique<CTarnwickDoc>(*this)) {
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    // The profile must be loaded before the recent list reads it and before RestoreLayout reads
    // the map column width.
    m_profile.Load();
    m_recentFiles.ReadFrom(m_profile);

    // The order matters. RestoreLayout needs the splitter from CreateClient, CreateMenus needs the
    // actions and the map list's toggle action, and AddBalancePanels needs the View menu, the
    // split action and the toolbar.
    CreateClient();
    RestoreLayout();
    CreateMapList();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // The balance panels send their prompts to this window's message pane.
    m_balancePanels = AddBalancePanels(*this, *m_viewMenu, m_actions[ID_WINDOW_SPLIT], *m_toolBar,
                                       [this](const QString& text) { SetStatusText(text); });
    RebuildRecentFileMenu();
    SetCaption(kUntitled);
    // The first refresh runs only once every action and pane exists.
    UpdateCommandUI();
    m_mapView->setFocus();

    // Created last. InvalidateAllViews checks m_fileWatcher for null, so no file is watched before
    // this point.
    m_fileWatcher = new CMapFileWatcher(kReloadSettleMs, this);
    connect(m_fileWatcher, &CMapFileWatcher::changed, this, &CMainFrame::OnMapFileChanged);
}

CMainFrame::~CMainFrame() {
    // The views refer to the document: they go first.
    delete m_splitter;
    m_splitter = nullptr;
    // Qt deletes child widgets only in the base-class destructor, which runs after m_doc is gone.
    // So the views and the list are deleted here, while the document still exists.
    delete m_mapList;
    m_mapList = nullptr;
}

void CMainFrame::CreateClient() {
    m_splitter = new CFrameSplitter(this);
    m_mapView = new CPudMapView(*m_doc, m_splitter);
    m_textView = new CPudTextView(*m_doc, m_splitter);
    m_splitter->addWidget(m_mapView);
    m_splitter->addWidget(m_textView);
    // With stretch 0 for the map and 1 for the report, extra width from a growing window goes to
    // the report and the map column keeps its size.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // Either side can be dragged shut.
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(1, true);
    setCentralWidget(m_splitter);
    m_startHint = new CStartHint;
    m_mapView->SetPlaceholder(m_startHint);
    // A recent file picked on the start hint runs as its menu command, so the same enabling check
    // applies; index 0 maps to ID_FILE_MRU_FILE1.
    connect(m_startHint, &CStartHint::recentFileChosen, this,
            [this](int index) { RunCommand(static_cast<uint16_t>(ID_FILE_MRU_FILE1 + index)); });
    // Lets eventFilter see the map view's key presses and Leave events before the view does.
    m_mapView->installEventFilter(this);
    connect(m_mapView, &CPudMapView::statusTextChanged, this, &CMainFrame::SetStatusText);
    connect(m_mapView, &CPudMapView::pictureSideChanged, this, [this] {
        // The null checks cover signals sent before CreateStatusBar has made the panes, since
        // CreateClient runs first.
        if (m_mapSizePane != nullptr) m_mapSizePane->setText(m_mapView->MapSizePaneText());
    });
    connect(m_mapView, &CPudMapView::tileTextChanged, this, [this](const QString& text) {
        if (m_tilePane != nullptr) m_tilePane->setText(text);
    });
}

void CMainFrame::CreateMapList() {
    m_mapList = new MapListPanel(*m_doc, this);
    // Below the two views: the table wants width, the map square height.
    addDockWidget(Qt::BottomDockWidgetArea, m_mapList);
    // Starts hidden until the user turns it on through its toggle action in the View menu.
    m_mapList->hide();
    m_mapList->toggleViewAction()->setStatusTip(tr("Show or hide the map list"));
    connect(m_mapList, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible) return;
        // Only the first showing sets a height; later showings just renew the cap, so a height the
        // user dragged to is kept.
        FitMapListHeight(!m_mapListSized);
        m_mapListSized = true;
    });
    connect(m_mapList, &MapListPanel::mapChosen, this, [this](uint16_t index) {
        m_doc->OnNavigateTo(index);
        // Refreshes the Navigate commands and the Browsing pane after the jump.
        UpdateCommandUI();
    });
    connect(m_mapList, &MapListPanel::navigationOrderChanged, this, &CMainFrame::UpdateCommandUI);
}

// Builds one QAction from the table entry for id. FindCommand's result is used without a check, so
// id has to be in the table.
QAction* CMainFrame::AddCommand(uint16_t id) {
    const CommandInfo* info = FindCommand(id);
    auto* action = new QAction(CommandText(info->menuText), this);
    action->setStatusTip(CommandText(info->prompt));
    // An empty table tooltip leaves Qt's default tooltip, which is taken from the action's text.
    if (info->tooltip[0] != '\0') action->setToolTip(CommandText(info->tooltip));
    action->setShortcuts(info->keys);
    // The keys work while any widget in this window has focus, not only the focused widget itself.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setIcon(CommandIcon(id));
    // Icons show on the toolbar only.
    action->setIconVisibleInMenu(false);
    action->setData(int(id));
    m_actions.insert(id, action);
    // Triggering goes through RunCommand, so the enabling check is made again.
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    return action;
}

void CMainFrame::CreateActions() {
    for (const CommandInfo& info : CommandTable()) AddCommand(info.id);
    for (uint16_t id :
         {ID_VIEW_ALL_UNITS, ID_VIEW_START_POSITIONS, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // Only these four carry a check mark, and UpdateCommandUI sets the checked state only on
        // checkable actions.
        m_actions[id]->setCheckable(true);
    }
    // A hint, not a command: greyed, yet its prompt shows when it is pointed at.
    m_actions[ID_VIEW_TIP]->setEnabled(false);

    // Stands in for the list while it is empty; greyed, it still shows the first entry's prompt.
    m_recentPlaceholder = new QAction(CommandText(kRecentFilePlaceholder), this);
    m_recentPlaceholder->setEnabled(false);
    m_recentPlaceholder->setStatusTip(CommandText(kFirstRecentFilePrompt));
    // An action is made once for every possible recent file, and each starts hidden;
    // RebuildRecentFileMenu only retitles and shows them. They also join m_actions, so Action()
    // and RunCommand find them.
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setStatusTip(CommandText(i == 0 ? kFirstRecentFilePrompt : kRecentFilePrompt));
        action->setVisible(false);
        const auto id = static_cast<uint16_t>(ID_FILE_MRU_FILE1 + i);
        action->setData(int(id));
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        m_recentActions[i] = action;
        m_actions.insert(id, action);
    }
}

void CMainFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(m_actions[ID_FILE_OPEN]);
    file->addAction(m_actions[ID_FILE_BROWSE]);
    file->addAction(m_actions[ID_FILE_RELOAD]);
    file->addSeparator();
    file->addAction(m_actions[ID_FILE_PRINT]);
    file->addAction(m_actions[ID_FILE_PRINT_PREVIEW]);
    file->addAction(m_actions[ID_FILE_PRINT_SETUP]);
    file->addSeparator();
    file->addAction(m_actions[ID_FILE_SAVE_GIF]);
    file->addAction(m_actions[ID_FILE_SAVE_PUD_INFO]);
    file->addSeparator();
    file->addAction(m_recentPlaceholder);
    for (QAction* action : m_recentActions) file->addAction(action);
    file->addSeparator();
    file->addAction(m_actions[ID_APP_EXIT]);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_actions[ID_EDIT_COPY]);
    edit->addSeparator();
    edit->addAction(m_actions[ID_EDIT_COPY_PICTURE]);
    edit->addAction(m_actions[ID_EDIT_COPY_SUMMARY]);

    // The report's own menu: copy what is selected (or all of it), select all.
    auto* selectAll = new QAction(tr("Select &All"), m_textView);
    connect(selectAll, &QAction::triggered, m_textView, &CPudTextView::SelectAll);
    // The shared Copy action is reused, so the context menu follows its enabled state.
    m_textView->addAction(m_actions[ID_EDIT_COPY]);
    m_textView->addAction(selectAll);
    // The right-click menu is built from the widget's actions: Copy, then Select All.
    m_textView->setContextMenuPolicy(Qt::ActionsContextMenu);

    QMenu* navigate = menuBar()->addMenu(tr("&Navigate"));
    navigate->addAction(m_actions[ID_NAVIGATE_FIRST]);
    navigate->addAction(m_actions[ID_NAVIGATE_LAST]);
    navigate->addSeparator();
    navigate->addAction(m_actions[ID_NAVIGATE_NEXT]);
    navigate->addAction(m_actions[ID_NAVIGATE_PREVIOUS]);

    m_viewMenu = menuBar()->addMenu(tr("&View"));
    m_viewMenu->addAction(m_actions[ID_VIEW_ALL_UNITS]);
    m_viewMenu->addAction(m_actions[ID_VIEW_START_POSITIONS]);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_actions[ID_VIEW_TOOLBAR]);
    m_viewMenu->addAction(m_actions[ID_VIEW_STATUS_BAR]);
    m_viewMenu->addAction(m_mapList->toggleViewAction());
    m_viewMenu->addAction(m_actions[ID_WINDOW_SPLIT]);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_actions[ID_VIEW_TIP]);
    // A greyed entry gets no highlight of its own, so its prompt is shown here.
    m_viewMenu->installEventFilter(this);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_actions[ID_APP_ABOUT]);

    for (QMenu* menu : {file, edit, navigate, m_viewMenu, help}) {
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        // Closing a menu puts "Ready" back in place of the last prompt shown while hovering.
        connect(menu, &QMenu::aboutToHide, this, [this] { SetStatusText(CommandText(kMsgReady)); });
    }
}

void CMainFrame::CreateToolBar() {
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (uint16_t id : kToolbarLayout) {
        // An id of 0 in kToolbarLayout marks a separator.
        if (id == 0) {
            m_toolBar->addSeparator();
        } else {
            m_toolBar->addAction(m_actions[id]);
        }
    }
    // Hiding the toolbar through its own context menu also updates the View menu's check.
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    m_messagePane = new QLabel(CommandText(kMsgReady), bar);
    // The Ignored policy and a minimum width of 1 let a long message be cut off instead of
    // widening the window.
    m_messagePane->setMinimumWidth(1);
    m_messagePane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_messagePane, 1);
    m_browsingPane = MakePane(bar, CommandText(kBrowsingPaneTemplate));
    // Sized for three-digit coordinates.
    m_tilePane = MakePane(bar, QStringLiteral("000, 000"));
    m_mapSizePane = MakePane(bar, CommandText(kMapSizePaneTemplate));
    m_capsPane = MakePane(bar, tr("CAP"));
    m_numPane = MakePane(bar, tr("NUM"));
    m_scrollPane = MakePane(bar, tr("SCRL"));
    // The lock panes always keep their label; UpdateLockPanes only greys them.
    m_capsPane->setText(tr("CAP"));
    m_numPane->setText(tr("NUM"));
    m_scrollPane->setText(tr("SCRL"));
    for (QLabel* pane :
         {m_browsingPane, m_tilePane, m_mapSizePane, m_capsPane, m_numPane, m_scrollPane}) {
        bar->addPermanentWidget(pane);
    }
    m_lockTimer = new QTimer(this);
    connect(m_lockTimer, &QTimer::timeout, this, &CMainFrame::UpdateLockPanes);
    // The lock state is polled four times a second.
    m_lockTimer->start(250);
    UpdateLockPanes();
    // Fits the panes once at creation, before any resize event.
    FitStatusPanes();
}

QAction* CMainFrame::Action(uint16_t id) const {
    // value() with a default returns null for an unknown id without inserting it, as operator[]
    // would.
    return m_actions.value(id, nullptr);
}

bool CMainFrame::RunCommand(uint16_t id) {
    // Enabling is refreshed first, so a stale key or button cannot run a command that is now
    // disabled.
    UpdateCommandUI();
    QAction* action = Action(id);
    if (action == nullptr || !action->isEnabled()) return false;
    // The document handles its own commands; only the ones it declines fall to the window.
    if (!m_doc->OnCommand(id)) {
        // Recent-file ids form one block: ID_FILE_MRU_FILE1 + 2 opens the third entry.
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileCount) {
            OnOpenRecentFile(id - ID_FILE_MRU_FILE1);
        } else {
            switch (id) {
                case ID_FILE_OPEN:
                    OnFileOpen();
                    break;
                case ID_FILE_SAVE_GIF:
                    OnSaveGif();
                    break;
                case ID_FILE_PRINT:
                    OnFilePrint(*m_mapView);
                    break;
                case ID_FILE_PRINT_PREVIEW:
                    OnFilePrintPreview(*m_mapView);
                    break;
                case ID_FILE_PRINT_SETUP:
                    OnFilePrintSetup(this);
                    break;
                case ID_APP_EXIT:
                    close();
                    break;
                case ID_VIEW_TOOLBAR:
                    m_toolBar->setVisible(!m_toolBar->isVisible());
                    break;
                case ID_VIEW_STATUS_BAR:
                    statusBar()->setVisible(!statusBar()->isVisible());
                    break;
                case ID_WINDOW_SPLIT:
                    OnWindowSplit();
                    break;
                case ID_APP_ABOUT:
                    m_dialogs->ShowAbout(this);
                    break;
                case ID_EDIT_COPY:
                    OnEditCopy();
                    break;
                case ID_EDIT_COPY_PICTURE:
                    QGuiApplication::clipboard()->setImage(m_mapView->ShownPicture());
                    break;
                case ID_EDIT_COPY_SUMMARY:
                    QGuiApplication::clipboard()->setText(m_textView->ReportText());
                    break;
                default:
                    // An id neither side handles returns false and skips the closing refresh.
                    return false;
            }
        }
    }
    UpdateCommandUI();
    return true;
}

void CMainFrame::UpdateCommandUI() {
    if (m_mapList != nullptr) m_mapList->SyncWithDocument();
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        const std::optional<CommandState> state = m_doc->UpdateCommand(it.key());
        // An id the document gives no answer for keeps its current state. The toolbar and
        // status-bar checks are then set below from the widgets themselves.
        if (!state) continue;
        it.value()->setEnabled(state->enabled);
        if (it.value()->isCheckable()) it.value()->setChecked(state->checked);
    }
    // isHidden is used instead of isVisible, so the checks stay correct while the window itself is
    // not shown yet.
    m_actions[ID_VIEW_TOOLBAR]->setChecked(m_toolBar != nullptr && !m_toolBar->isHidden());
    m_actions[ID_VIEW_STATUS_BAR]->setChecked(!statusBar()->isHidden());
    if (m_browsingPane != nullptr) {
        const auto at = m_doc->BrowsingPosition();
        // A position of {3, 12} reads "Browsing 3 of 12"; nullopt empties the pane.
        m_browsingPane->setText(
            at ? tr("Browsing %1 of %2").arg(qulonglong{at->first}).arg(qulonglong{at->second})
               : QString());
        // The m_browsingPane check stands for m_mapSizePane too, since both are made in the same
        // CreateStatusBar call.
        m_mapSizePane->setText(m_mapView->MapSizePaneText());
    }
    m_mapView->UpdatePlaceholder();
}

void CMainFrame::FitMapListHeight(bool firstShow) {
    if (m_mapList == nullptr) return;
    // A floating list has its own window, so it gets no cap.
    if (m_mapList->isFloating()) {
        m_mapList->setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    // The picture's pane and the list share the height between the bars.
    const int shared = m_splitter->height() + (m_mapList->isVisible() ? m_mapList->height() : 0);
    // With 600 px shared, the cap is 300 and the first height 200. When half is less than the
    // list's size hint, the size hint wins.
    m_mapList->setMaximumHeight(std::max(m_mapList->minimumSizeHint().height(), shared / 2));
    if (firstShow) resizeDocks({m_mapList}, {shared / 3}, Qt::Vertical);
}

void CMainFrame::FitStatusPanes() {
    if (m_browsingPane == nullptr) return;
    QStatusBar* bar = statusBar();
    // Room the message pane keeps for "Ready", and the size grip's corner.
    const int spacing = bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    // This is the room left after the width of "Ready", the size grip and four gaps of at least 4
    // px.
    int room = bar->width() -
               m_messagePane->fontMetrics().horizontalAdvance(QString::fromLatin1(kMsgReady)) -
               bar->style()->pixelMetric(QStyle::PM_SizeGripSize) - 4 * std::max(spacing, 4);
    bool fits = true;
    // Panes are charged in this order, so the browsing pane is kept longest and the Scroll Lock
    // pane is the first to go.
    for (QLabel* pane :
         {m_browsingPane, m_mapSizePane, m_tilePane, m_capsPane, m_numPane, m_scrollPane}) {
        room -= pane->minimumWidth() + std::max(spacing, 4);
        // Once one pane fails to fit, every later pane is hidden too, even a narrower one. For
        // example, with room 100, gaps of 4 and widths 80, 40 and 30, only the first pane shows.
        fits = fits && room >= 0;
        pane->setVisible(fits);
    }
}

void CMainFrame::UpdateLockPanes() {
    // Each pane names its key, greyed while the lock is off or unknown.
    const std::optional<LockKeyState> state = QueryLockKeyState();
    // A nullopt state greys all three panes.
    m_capsPane->setEnabled(state && state->caps);
    m_numPane->setEnabled(state && state->num);
    m_scrollPane->setEnabled(state && state->scroll);
}

void CMainFrame::SetStatusText(const QString& text) {
    m_messagePane->setText(text);
    // repaint draws at once, so a prompt set just before long work shows without waiting for the
    // event loop.
    m_messagePane->repaint();
}

QString CMainFrame::StatusText() const {
    return m_messagePane->text();
}

QString CMainFrame::BrowsingPaneText() const {
    return m_browsingPane->text();
}

QString CMainFrame::MapSizePaneText() const {
    return m_mapSizePane->text();
}

QString CMainFrame::TilePaneText() const {
    return m_tilePane->text();
}

OpenOutcome CMainFrame::OpenPath(const std::string& path, bool fromRecentList) {
    const OpenOutcome outcome = m_doc->OpenFromShell(path, fromRecentList);
    // Opening the map already shown brings this window to the front instead.
    if (outcome == OpenOutcome::AlreadyOpen) {
        raise();
        activateWindow();
    }
    UpdateCommandUI();
    return outcome;
}

void CMainFrame::BrowsePaths(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    files.reserve(paths.size());
    for (const std::string& path : paths)
        files.push_back(ToLocalPath(QFileInfo(FromLocalPath(path)).absoluteFilePath()));
    m_doc->BrowseFiles(std::move(files));
    UpdateCommandUI();
}

void CMainFrame::ShowMaximizedWindow() {
    // Without a window manager nothing maximizes the window: give it the
    // screen's free area first, then ask for the maximized state.
    if (QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
}

void CMainFrame::OnFileOpen() {
    const std::optional<std::string> path = m_dialogs->RunOpenDialog(this, DialogFolder());
    if (!path) return;
    // The folder is remembered before the file is opened, so it is kept even if the open fails.
    RememberFolder(FolderOf(*path));
    OpenPath(*path);
}

void CMainFrame::OnOpenRecentFile(int index) {
    const std::vector<std::string>& entries = m_recentFiles.Entries();
    // An index past the list, such as 3 with two entries, does nothing.
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    // Copied, so the path stays valid if the recent list changes while the file opens.
    const std::string path = entries[static_cast<size_t>(index)];
    OpenPath(path, true);
}

void CMainFrame::OnSaveGif() {
    const std::optional<std::string> path =
        RunSaveGifCommand(*m_mapView, *m_dialogs, this, DialogFolder());
    // Only a completed save moves the remembered folder.
    if (path) RememberFolder(FolderOf(*path));
}

void CMainFrame::OnEditCopy() {
    // Focus decides what is copied. From the report, it copies the selection, or the whole report
    // when nothing is selected; from anywhere else, the shown picture.
    if (m_textView->hasFocus()) {
        const QString selected = m_textView->SelectedText();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? m_textView->ReportText()
                                                                 : selected);
    } else {
        QGuiApplication::clipboard()->setImage(m_mapView->ShownPicture());
    }
}

void CMainFrame::OnMapFileChanged(const QString& path) {
    // Map makers edit in another program and look here. A file caught half
    // written fails to read or reads as cut short: the shown map stays,
    // nothing is said, and the next change tries again.
    if (m_doc->GetMap() == nullptr || m_fileWatcher->WatchedPath() != path) return;
    // While set, ShowMessage drops any error the reload reports.
    m_bQuietLoad = true;
    m_doc->ReloadChangedFile();
    m_bQuietLoad = false;
    UpdateCommandUI();
}

QString CMainFrame::DialogFolder() {
    // While a map is open, the dialog starts in the map's folder and the profile is not read.
    if (m_doc->GetMap() != nullptr) return FolderOf(m_doc->GetCurrentPath());
    m_profile.Load();  // another window may have used a dialog meanwhile
    const std::optional<std::string> last = m_profile.Get(kSettingsSection, kLastFolderKey);
    // A remembered folder that no longer exists falls back to the home folder.
    if (last && QFileInfo(FromLocalPath(*last)).isDir()) return FromLocalPath(*last);
    return QDir::homePath();
}

void CMainFrame::RememberFolder(const QString& folder) {
    m_profile.Load();  // keep what other parts of the program wrote meanwhile
    m_profile.Set(kSettingsSection, kLastFolderKey, ToLocalPath(folder));
    m_profile.Save();
}

void CMainFrame::OnWindowSplit() {
    m_splitter->BeginTracking();
}

void CMainFrame::RebuildRecentFileMenu() {
    const std::vector<std::string>& entries = m_recentFiles.Entries();
    // The start hint gets the same entries, so its list matches the menu.
    m_startHint->SetRecentFiles(entries);
    const QFontMetrics metrics(menuBar()->font());
    m_recentPlaceholder->setVisible(entries.empty());
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_recentActions[i];
        // For a list of two, only "&1 …" and "&2 …" show and the remaining actions stay hidden.
        if (i < static_cast<int>(entries.size())) {
            action->setText(RecentFileNumber(i + 1) + u' ' +
                            RecentFileDisplayName(entries[static_cast<size_t>(i)], metrics));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

void CMainFrame::RestoreLayout() {
    // -1 means no width was saved; SaveLayout writes one only after the user has placed the bar.
    const int width = m_profile.GetInt(kSettingsSection, kMapColumnWidthKey, -1);
    if (width >= 0) m_splitter->RestoreMapColumnWidth(width);
}

void CMainFrame::SaveLayout() {
    const std::optional<int> width = m_splitter->PlacedMapColumnWidth();
    // nullopt means the user never placed the bar, so nothing is written.
    if (!width) return;
    m_profile.Load();  // keep what other parts of the program wrote meanwhile
    // An unchanged width skips the write.
    if (m_profile.GetInt(kSettingsSection, kMapColumnWidthKey, -1) == *width) return;
    m_profile.SetInt(kSettingsSection, kMapColumnWidthKey, *width);
    m_profile.Save();
}

void CMainFrame::SaveRecentFiles() {
    m_profile.Load();  // keep what other parts of the program wrote meanwhile
    m_recentFiles.WriteTo(m_profile);
    m_profile.Save();
}

// --- ShellServices ---------------------------------------------------------

void CMainFrame::ShowMessage(const std::string& text) {
    // Quiet reloads and console mode are checked before any box; console output needs no cursor
    // handling.
    if (m_bQuietLoad) return;
    if (m_consolePrefix) {
        std::fprintf(stderr, "%s%s\n", m_consolePrefix->c_str(), text.c_str());
        return;
    }
    const bool waiting = m_waitDepth > 0;
    // One wait-cursor level is lifted while the box is up and pushed again afterwards, so the
    // number of overrides stays equal to m_waitDepth.
    if (waiting) QApplication::restoreOverrideCursor();
    // Before the window is shown (a file named at start-up) the box stands
    // on its own in the middle of the screen.
    m_dialogs->ShowMessage(isVisible() ? this : nullptr, TranslatedMessage(FromLocalPath(text)));
    if (waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::ClearTextPane() {
    m_textView->ClearPane();
}

void CMainFrame::InvalidateAllViews() {
    m_mapView->MapChanged();
    m_mapView->update();
    m_textView->Refresh();
    m_balancePanels.ShowMap(m_doc->GetMap());
    UpdateCommandUI();
    // Every load ends here: watch the file now shown.
    if (m_fileWatcher != nullptr) {
        // An empty path stops watching while no map is shown.
        m_fileWatcher->Watch(m_doc->GetMap() != nullptr ? FromLocalPath(m_doc->GetCurrentPath())
                                                        : QString());
    }
}

void CMainFrame::InvalidateMapView() {
    m_mapView->update();
    UpdateCommandUI();
}

void CMainFrame::SetCaption(const std::string& documentName) {
    QString name = FromLocalPath(documentName);
    // "[*]" would be taken for the modified mark.
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(name + QLatin1String(" - ") + QString::fromLatin1(kAppTitle));
}

void CMainFrame::BeginWaitCursor() {
    ++m_waitDepth;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndWaitCursor() {
    // An unmatched End does nothing, so the count never drops below zero and no cursor set
    // elsewhere is popped.
    if (m_waitDepth == 0) return;
    --m_waitDepth;
    QApplication::restoreOverrideCursor();
}

std::optional<BrowseSelection> CMainFrame::RunBrowseDialog() {
    std::optional<BrowseSelection> selection = m_dialogs->RunBrowseDialog(this, DialogFolder());
    // A chosen folder is remembered as given; otherwise the first chosen file's folder is
    // remembered. An empty selection leaves the profile alone.
    if (selection && !selection->directory.empty()) {
        RememberFolder(FromLocalPath(selection->directory));
    } else if (selection && !selection->names.empty()) {
        RememberFolder(FolderOf(selection->names.front()));
    }
    return selection;
}

std::optional<std::string> CMainFrame::RunSaveInfoDialog(const std::string& proposedName) {
    std::optional<std::string> path =
        m_dialogs->RunSaveInfoDialog(this, DialogFolder(), proposedName);
    if (path) RememberFolder(FolderOf(*path));
    return path;
}

void CMainFrame::AddToRecentFiles(const std::string& path) {
    // The menu, the start hint and the profile are updated together on each change.
    m_recentFiles.Add(path);
    RebuildRecentFileMenu();
    SaveRecentFiles();
}

void CMainFrame::RemoveFromRecentFiles(const std::string& path) {
    m_recentFiles.Remove(path);
    RebuildRecentFileMenu();
    SaveRecentFiles();
}

// --- events ------------------------------------------------------------------

bool CMainFrame::event(QEvent* event) {
    // Prompts from hovered actions go into the message pane rather than into QStatusBar's
    // temporary message. An empty tip, sent when the pointer leaves an action, shows "Ready".
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        SetStatusText(tip.isEmpty() ? CommandText(kMsgReady) : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Only the split is saved at close; the recent list is already saved on each change.
    SaveLayout();
    QMainWindow::closeEvent(event);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Both are refit after the base class has applied the new size.
    FitMapListHeight(false);
    FitStatusPanes();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // The keys the commands leave free scroll the report from the map too.
    if (watched == m_mapView && event->type() == QEvent::KeyPress &&
        m_textView->ScrollByKey(*static_cast<QKeyEvent*>(event))) {
        // A key the report uses is consumed here and never reaches the map view.
        return true;
    }
    // The map view tells its side itself (pictureSideChanged), on resize too.
    if (watched == m_mapView && event->type() == QEvent::Leave) {
        SetStatusText(CommandText(kMsgReady));
    } else if (watched == m_viewMenu && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The pointer is tested against the tip entry on every move over the menu.
        if (m_viewMenu->actionAt(move->position().toPoint()) == m_actions[ID_VIEW_TIP]) {
            SetStatusText(m_actions[ID_VIEW_TIP]->statusTip());
        }
    }
    // Apart from the scroll keys above, nothing is consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
    // The keypad's keys come here from whichever child left them unused.
    if (const uint16_t id = KeypadCommand(event->key(), event->modifiers())) {
        RunCommand(id);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted; files and folders are told apart on drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop is accepted before any loading, even when no URL turns out to be local.
    event->acceptProposedAction();
    activateWindow();
    // One after another in the order delivered: the last loadable one stays.
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const std::string path = ToLocalPath(url.toLocalFile());
        // A folder is browsed as a whole, using the map files PudFilesInDirectory finds in it.
        if (QFileInfo(url.toLocalFile()).isDir()) {
            BrowsePaths(PudFilesInDirectory(path));
        } else {
            OpenPath(path);
        }
    }
}

}  // namespace tarnwick
