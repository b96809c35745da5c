#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pud/messagesink.h"

namespace tarnwick {

// What the user picked in the Browse dialog: a directory and the names marked
// in it, in the order the dialog delivers them. A single pick may come as a full
// path in `names` with an empty `directory`.
struct BrowseSelection {
    std::string directory;
    std::vector<std::string> names;
};

// What the document needs of the windowed shell. The Qt shell implements it;
// tests record the calls. ShowMessage (from MessageSink) is a message box with
// caption "Tarnwick", a warning icon and one OK button.
class ShellServices : public MessageSink {
public:
    // The text view wipes its report at once (before the new one is built).
    virtual void ClearTextPane() = 0;
    // Repaint every view, background erased.
    virtual void InvalidateAllViews() = 0;
    // Repaint the map view only.
    virtual void InvalidateMapView() = 0;
    // The main frame's caption becomes "<name> - Tarnwick".
    virtual void SetCaption(const std::string& documentName) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Modal multi-select open dialog: title and confirm button "Browse", one
    // filter "Pud Files (*.pud *.pud.gz)" matching either in any letter case, files need
    // not exist. nullopt on cancel. The document checks the size of the pick.
    virtual std::optional<BrowseSelection> RunBrowseDialog() = 0;
    // Modal save dialog for the info file: `proposedName` as initial name,
    // filter "Plain Text File (*.txt)", "txt" added to a name without an
    // extension, asks before replacing a file. Returns the chosen full path, or
    // nullopt on cancel.
    virtual std::optional<std::string> RunSaveInfoDialog(const std::string& proposedName) = 0;
    virtual void AddToRecentFiles(const std::string& path) = 0;
    virtual void RemoveFromRecentFiles(const std::string& path) = 0;
};

}  // namespace tarnwick
