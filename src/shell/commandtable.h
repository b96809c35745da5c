#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "document/commandids.h"

namespace tarnwick {

inline constexpr const char* kAppTitle = "Tarnwick";
inline constexpr const char* kMsgReady = QT_TRANSLATE_NOOP("CommandTable", "Ready");
inline constexpr const char* kRecentFilePlaceholder =
    QT_TRANSLATE_NOOP("CommandTable", "Recent File");
// Gzip-compressed maps are listed beside plain ones.
inline constexpr const char* kPudFileFilter =
    QT_TRANSLATE_NOOP("CommandTable", "Pud Files (*.pud *.pud.gz)");
inline constexpr const char* kAllFilesFilter = QT_TRANSLATE_NOOP("CommandTable", "All Files (*)");

// Ids of the greyed hint entry and of the status panes that are not commands.
inline constexpr uint16_t ID_VIEW_TIP = ID_FILE_PAGE_SETUP;
inline constexpr uint16_t ID_INDICATOR_CAPS = 59137;
inline constexpr uint16_t ID_INDICATOR_NUM = 59138;
inline constexpr uint16_t ID_INDICATOR_SCRL = 59139;

// A text of this table in the window's language. The table holds the English
// source texts, marked for the translation tools, so that it stays plain data.
inline QString CommandText(const char* text) {
    return QCoreApplication::translate("CommandTable", text);
}

// One entry of the program's command vocabulary; its texts are English and
// CommandText gives them in the window's language.
struct CommandInfo {
    uint16_t id;
    const char* menuText;  // "&" before the mnemonic, a tab before the key hint
    const char* prompt;    // shown in the status bar while highlighted
    const char* tooltip;   // empty when the command has no toolbar button
    QList<QKeySequence> keys;
};

// Every command with a menu entry, in no particular order.
const QList<CommandInfo>& CommandTable();
// The entry of `id`; null when there is none.
const CommandInfo* FindCommand(uint16_t id);

// The command a key of the numeric keypad runs (keypad + and Enter: Next,
// keypad -: Previous), 0 for any other key or with other modifiers. These keys
// are not shortcuts: on desktop platforms Qt's shortcut map drops the keypad
// modifier before matching, so a keypad shortcut never fires, and a plain one
// would take the main keyboard's + and - too. The window matches them itself.
uint16_t KeypadCommand(int key, Qt::KeyboardModifiers modifiers);

// The prompt of the first recent-file entry, and of the others.
inline constexpr const char* kFirstRecentFilePrompt = QT_TRANSLATE_NOOP(
    "CommandTable",
    "Open this file (unless it's already opened). To reread the currently displaying file, use "
    "the Reload PUD function");
inline constexpr const char* kRecentFilePrompt =
    QT_TRANSLATE_NOOP("CommandTable", "Open this file");

// The toolbar from left to right; 0 stands for a separator.
inline constexpr std::array<uint16_t, 17> kToolbarLayout = {
    ID_FILE_OPEN,
    ID_FILE_RELOAD,
    0,
    ID_FILE_BROWSE,
    ID_NAVIGATE_FIRST,
    ID_NAVIGATE_PREVIOUS,
    ID_NAVIGATE_NEXT,
    ID_NAVIGATE_LAST,
    0,
    ID_VIEW_START_POSITIONS,
    ID_VIEW_ALL_UNITS,
    0,
    ID_FILE_SAVE_GIF,
    ID_FILE_SAVE_PUD_INFO,
    0,
    ID_FILE_PRINT,
    ID_APP_ABOUT,
};

// The template texts that size the status panes.
inline constexpr const char* kBrowsingPaneTemplate =
    QT_TRANSLATE_NOOP("CommandTable", "Browsing 0000 of 0000");
inline constexpr const char* kMapSizePaneTemplate =
    QT_TRANSLATE_NOOP("CommandTable", "Map Size: 0000x0000");

}  // namespace tarnwick
