#include "shell/commandtable.h"

namespace tarnwick {

const QList<CommandInfo>& CommandTable() {
    static const QList<CommandInfo> table = {
        {ID_FILE_OPEN,
         "&Open single PUD file...\tCtrl+O",
         "Open single PUD file (You can also use Drag&Drop).    To reread the current file, use "
         "the Reload PUD function",
         "Open PUD",
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_BROWSE,
         "&Browse a PUD file directory...\tCtrl+B",
         "Browse directory. List all files (Ctrl+A) or mark individual PUDs using Ctrl/Shift",
         "Browse Directory",
         {QKeySequence(Qt::CTRL | Qt::Key_B)}},
        {ID_FILE_RELOAD,
         "&Reload current PUD file\tCtrl+R",
         "Reload current PUD file. In case you changed it in the Map Editor or w/e",
         "Reload PUD",
         {QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {ID_FILE_PRINT,
         "&Print current PUD file...\tCtrl+P",
         "Print current PUD file",
         "Print PUD",
         {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_FILE_PRINT_PREVIEW,
         "Print Pre&view",
         "Display a preview of the print result",
         "Print Preview",
         {}},
        {ID_FILE_PRINT_SETUP,
         "Print &Setup...",
         "Change the printer and printing options",
         "Print Setup",
         {}},
        {ID_FILE_SAVE_GIF,
         "Save &GIF File...\tCtrl+G",
         "Save PUD as GIF file",
         "Save GIF File",
         {QKeySequence(Qt::CTRL | Qt::Key_G)}},
        {ID_FILE_SAVE_PUD_INFO,
         "Save PUD &Info File...\tCtrl+I",
         "Save PUD Information to text file",
         "Save PUD Info",
         {QKeySequence(Qt::CTRL | Qt::Key_I)}},
        {ID_EDIT_COPY,
         "&Copy\tCtrl+C",
         "Copy the picture or the selected text of the view in use to the clipboard",
         "Copy",
         {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {ID_EDIT_COPY_PICTURE,
         "Copy &Picture",
         "Copy the map picture, as shown, to the clipboard",
         "Copy Picture",
         {}},
        {ID_EDIT_COPY_SUMMARY,
         "Copy &Summary",
         "Copy the map's summary text to the clipboard",
         "Copy Summary",
         {}},
        {ID_APP_EXIT,
         "E&xit\tCtrl+X",
         "Quit the application",
         "Exit",
         // Ctrl+Q as well: the desktop's habit.
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {ID_NAVIGATE_FIRST,
         "&First\tCtrl+Home",
         "Load the first file in the list",
         "First",
         {QKeySequence(Qt::CTRL | Qt::Key_Home)}},
        {ID_NAVIGATE_LAST,
         "&Last\tCtrl+End",
         "Load the last file in the list",
         "Last",
         {QKeySequence(Qt::CTRL | Qt::Key_End)}},
        {ID_NAVIGATE_NEXT,
         "&Next\t...PageDown, Enter, Right",
         "Load the next file in the list",
         "Next",
         {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Return),
          QKeySequence(Qt::Key_Right)}},
        {ID_NAVIGATE_PREVIOUS,
         "&Previous\t...PageUp, BackSpace, Left",
         "Load the previous file in the list",
         "Previous",
         {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Backspace),
          QKeySequence(Qt::Key_Left)}},
        {ID_VIEW_ALL_UNITS,
         "&All Units\tA",
         "Display All Units",
         "All Units",
         {QKeySequence(Qt::Key_A)}},
        {ID_VIEW_START_POSITIONS,
         "&Start Positions\tS",
         "Display Start Positions only (square means computer player)",
         "Start Positions",
         {QKeySequence(Qt::Key_S)}},
        {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar", {}},
        {ID_VIEW_STATUS_BAR, "Status &Bar", "Show or hide the status bar", "Toggle StatusBar", {}},
        {ID_WINDOW_SPLIT,
         "S&plit window",
         "Split window into panes (select separator position)",
         "Split",
         {}},
        {ID_VIEW_TIP,
         "* Tip:   See Status Bar hints for most items",
         "Here you can see the amount of Gold/Oil by hovering over them",
         "Page Setup",
         {}},
        {ID_APP_ABOUT,
         "&About Tarnwick...",
         "Display program information, version number and copyright",
         "About",
         {QKeySequence(Qt::Key_F1)}},
    };
    return table;
}

uint16_t KeypadCommand(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::KeypadModifier) return 0;
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Enter:
            return ID_NAVIGATE_NEXT;
        case Qt::Key_Minus:
            return ID_NAVIGATE_PREVIOUS;
        default:
            return 0;
    }
}

const CommandInfo* FindCommand(uint16_t id) {
    for (const CommandInfo& info : CommandTable()) {
        if (info.id == id) return &info;
    }
    return nullptr;
}

}  // namespace tarnwick
