#pragma once

#include <cstdint>

namespace tarnwick {

// Numeric ids of the program's commands and status panes. The window binds
// menus, keys and toolbar buttons to these; the document answers for its own.
enum CommandId : uint16_t {
    ID_FILE_BROWSE = 32774,
    ID_NAVIGATE_FIRST = 32775,
    ID_NAVIGATE_LAST = 32776,
    ID_NAVIGATE_NEXT = 32777,
    ID_NAVIGATE_PREVIOUS = 32778,
    ID_VIEW_ALL_UNITS = 32785,
    ID_VIEW_START_POSITIONS = 32786,
    ID_FILE_SAVE_GIF = 32791,
    ID_FILE_SAVE_PUD_INFO = 32794,
    ID_FILE_RELOAD = 32796,
    // The Edit menu: Ctrl+C copies from the focused view (the picture from the
    // map, the selected text or else the whole summary from the report); the
    // menu's entries copy the one or the other. The window does the copying.
    ID_EDIT_COPY_PICTURE = 32800,
    ID_EDIT_COPY_SUMMARY = 32801,
    ID_EDIT_COPY = 57634,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_PAGE_SETUP = 57605,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,  // recent files 1 to 16: 57616 to 57631
    ID_WINDOW_SPLIT = 57653,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    ID_INDICATOR_MAPSIZE = 61447,
    ID_INDICATOR_BROWSING = 61448,
};

inline constexpr int kRecentFileCount = 16;

}  // namespace tarnwick
