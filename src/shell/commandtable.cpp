/*
 * Holds the fixed list of the window's commands and two lookups over it. CommandTable builds, on
 * its first call, a list in which each entry pairs a command id with a menu label, a longer
 * description, a short title and zero or more key sequences. FindCommand searches that list by id,
 * and KeypadCommand maps keypad Plus, Enter and Minus to the next and previous navigation ids.
 */
#include "shell/commandtable.h"

namespace tarnwick {

// The list is a function-local static, built once on the first call, with initialisation that
// C++11 and later make thread-safe, and kept for the program's life, so references and pointers
// into it stay valid.
const QList<CommandInfo>& CommandTable() {
    // Each text is wrapped in QT_TRANSLATE_NOOP, which only marks it for extraction under the
    // CommandTable context and leaves the literal unchanged; the code that shows it must translate
    // it with that same context. In menu labels the text after the tab only names the keys and is
    // separate from the key sequence list that follows, so a changed shortcut needs both edited.
    // The ampersand marks the menu mnemonic. Exit has two sequences, Next and Previous three each,
    // and entries with empty braces have no shortcut.
    static const QList<CommandInfo> table = {
        {ID_FILE_OPEN,
         QT_TRANSLATE_NOOP("CommandTable", "&Open single PUD file...\tCtrl+O"),
         QT_TRANSLATE_NOOP("CommandTable",
                           "Open single PUD file (You can also use Drag&Drop).    To reread the "
                           "current file, use "
                           "the Reload PUD function"),
         QT_TRANSLATE_NOOP("CommandTable", "Open PUD"),
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_BROWSE,
         QT_TRANSLATE_NOOP("CommandTable", "&Browse a PUD file directory...\tCtrl+B"),
         QT_TRANSLATE_NOOP(
             "CommandTable",
             "Browse directory. List all files (Ctrl+A) or mark individual PUDs using Ctrl/Shift"),
         QT_TRANSLATE_NOOP("CommandTable", "Browse Directory"),
         {QKeySequence(Qt::CTRL | Qt::Key_B)}},
        {ID_FILE_RELOAD,
         QT_TRANSLATE_NOOP("CommandTable", "&Reload current PUD file\tCtrl+R"),
         QT_TRANSLATE_NOOP(
             "CommandTable",
             "Reload current PUD file. In case you changed it in the Map Editor or w/e"),
         QT_TRANSLATE_NOOP("CommandTable", "Reload PUD"),
         {QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {ID_FILE_PRINT,
         QT_TRANSLATE_NOOP("CommandTable", "&Print current PUD file...\tCtrl+P"),
         QT_TRANSLATE_NOOP("CommandTable", "Print current PUD file"),
         QT_TRANSLATE_NOOP("CommandTable", "Print PUD"),
         {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_FILE_PRINT_PREVIEW,
         QT_TRANSLATE_NOOP("CommandTable", "Print Pre&view"),
         QT_TRANSLATE_NOOP("CommandTable", "Display a preview of the print result"),
         QT_TRANSLATE_NOOP("CommandTable", "Print Preview"),
         {}},
        {ID_FILE_PRINT_SETUP,
         QT_TRANSLATE_NOOP("CommandTable", "Print &Setup..."),
         QT_TRANSLATE_NOOP("CommandTable", "Change the printer and printing options"),
         QT_TRANSLATE_NOOP("CommandTable", "Print Setup"),
         {}},
        {ID_FILE_SAVE_GIF,
         QT_TRANSLATE_NOOP("CommandTable", "Save &GIF File...\tCtrl+G"),
         QT_TRANSLATE_NOOP("CommandTable", "Save PUD as GIF file"),
         QT_TRANSLATE_NOOP("CommandTable", "Save GIF File"),
         {QKeySequence(Qt::CTRL | Qt::Key_G)}},
        {ID_FILE_SAVE_PUD_INFO,
         QT_TRANSLATE_NOOP("CommandTable", "Save PUD &Info File...\tCtrl+I"),
         QT_TRANSLATE_NOOP("CommandTable", "Save PUD Information to text file"),
         QT_TRANSLATE_NOOP("CommandTable", "Save PUD Info"),
         {QKeySequence(Qt::CTRL | Qt::Key_I)}},
        {ID_EDIT_COPY,
         QT_TRANSLATE_NOOP("CommandTable", "&Copy\tCtrl+C"),
         QT_TRANSLATE_NOOP(
             "CommandTable",
             "Copy the picture or the selected text of the view in use to the clipboard"),
         QT_TRANSLATE_NOOP("CommandTable", "Copy"),
         {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {ID_EDIT_COPY_PICTURE,
         QT_TRANSLATE_NOOP("CommandTable", "Copy &Picture"),
         QT_TRANSLATE_NOOP("CommandTable", "Copy the map picture, as shown, to the clipboard"),
         QT_TRANSLATE_NOOP("CommandTable", "Copy Picture"),
         {}},
        {ID_EDIT_COPY_SUMMARY,
         QT_TRANSLATE_NOOP("CommandTable", "Copy &Summary"),
         QT_TRANSLATE_NOOP("CommandTable", "Copy the map's summary text to the clipboard"),
         QT_TRANSLATE_NOOP("CommandTable", "Copy Summary"),
         {}},
        {ID_APP_EXIT,
         QT_TRANSLATE_NOOP("CommandTable", "E&xit\tCtrl+X"),
         QT_TRANSLATE_NOOP("CommandTable", "Quit the application"),
         QT_TRANSLATE_NOOP("CommandTable", "Exit"),
         // Ctrl+Q as well: the desktop's habit.
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {ID_NAVIGATE_FIRST,
         QT_TRANSLATE_NOOP("CommandTable", "&First\tCtrl+Home"),
         QT_TRANSLATE_NOOP("CommandTable", "Load the first file in the list"),
         QT_TRANSLATE_NOOP("CommandTable", "First"),
         {QKeySequence(Qt::CTRL | Qt::Key_Home)}},
        {ID_NAVIGATE_LAST,
         QT_TRANSLATE_NOOP("CommandTable", "&Last\tCtrl+End"),
         QT_TRANSLATE_NOOP("CommandTable", "Load the last file in the list"),
         QT_TRANSLATE_NOOP("CommandTable", "Last"),
         {QKeySequence(Qt::CTRL | Qt::Key_End)}},
        {ID_NAVIGATE_NEXT,
         QT_TRANSLATE_NOOP("CommandTable", "&Next\t...PageDown, Enter, Right"),
         QT_TRANSLATE_NOOP("CommandTable", "Load the next file in the list"),
         QT_TRANSLATE_NOOP("CommandTable", "Next"),
         {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Return),
          QKeySequence(Qt::Key_Right)}},
        {ID_NAVIGATE_PREVIOUS,
         QT_TRANSLATE_NOOP("CommandTable", "&Previous\t...PageUp, BackSpace, Left"),
         QT_TRANSLATE_NOOP("CommandTable", "Load the previous file in the list"),
         QT_TRANSLATE_NOOP("CommandTable", "Previous"),
         {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Backspace),
          QKeySequence(Qt::Key_Left)}},
        {ID_VIEW_ALL_UNITS,
         QT_TRANSLATE_NOOP("CommandTable", "&All Units\tA"),
         QT_TRANSLATE_NOOP("CommandTable", "Display All Units"),
         QT_TRANSLATE_NOOP("CommandTable", "All Units"),
         {QKeySequence(Qt::Key_A)}},
        {ID_VIEW_START_POSITIONS,
         QT_TRANSLATE_NOOP("CommandTable", "&Start Positions\tS"),
         QT_TRANSLATE_NOOP("CommandTable",
                           "Display Start Positions only (square means computer player)"),
         QT_TRANSLATE_NOOP("CommandTable", "Start Positions"),
         {QKeySequence(Qt::Key_S)}},
        {ID_VIEW_TOOLBAR,
         QT_TRANSLATE_NOOP("CommandTable", "&Toolbar"),
         QT_TRANSLATE_NOOP("CommandTable", "Show or hide the toolbar"),
         QT_TRANSLATE_NOOP("CommandTable", "Toggle ToolBar"),
         {}},
        {ID_VIEW_STATUS_BAR,
         QT_TRANSLATE_NOOP("CommandTable", "Status &Bar"),
         QT_TRANSLATE_NOOP("CommandTable", "Show or hide the status bar"),
         QT_TRANSLATE_NOOP("CommandTable", "Toggle StatusBar"),
         {}},
        {ID_WINDOW_SPLIT,
         QT_TRANSLATE_NOOP("CommandTable", "S&plit window"),
         QT_TRANSLATE_NOOP("CommandTable", "Split window into panes (select separator position)"),
         QT_TRANSLATE_NOOP("CommandTable", "Split"),
         {}},
        {ID_VIEW_TIP,
         QT_TRANSLATE_NOOP("CommandTable", "* Tip:   See Status Bar hints for most items"),
         QT_TRANSLATE_NOOP("CommandTable",
                           "Here you can see the amount of Gold/Oil by hovering over them"),
         QT_TRANSLATE_NOOP("CommandTable", "Page Setup"),
         {}},
        {ID_APP_ABOUT,
         QT_TRANSLATE_NOOP("CommandTable", "&About Tarnwick..."),
         QT_TRANSLATE_NOOP("CommandTable",
                           "Display program information, version number and copyright"),
         QT_TRANSLATE_NOOP("CommandTable", "About"),
         {QKeySequence(Qt::Key_F1)}},
    };
    // Returns a reference to the static list, not a copy.
    return table;
}

// Maps keypad keys to navigation: Plus or Enter to Next, Minus to Previous. The modifiers must
// equal exactly KeypadModifier, so Shift or Ctrl with a keypad key, or the same key on the main
// keyboard, gives 0, meaning no command here.
uint16_t KeypadCommand(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::KeypadModifier) return 0;
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Enter:
            return ID_NAVIGATE_NEXT;
        case Qt::Key_Minus:
            return ID_NAVIGATE_PREVIOUS;
        // Every other keypad key, digits included, also gives 0.
        default:
            return 0;
    }
}

// Linear search in table order; the first entry with a matching id wins. The pointer refers into
// the static list and stays valid for the program's life; an id not in the list gives null.
const CommandInfo* FindCommand(uint16_t id) {
    for (const CommandInfo& info : CommandTable()) {
        if (info.id == id) return &info;
    }
    return nullptr;
}

}  // namespace tarnwick
