#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/shellservices.h"

namespace tarnwick {

class CBrowseFileDialog;

// Every modal dialog and message box the window raises. The window uses the
// Qt ones; tests put in their own answers. File dialogs open in `folder`.
class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;
    // The chosen existing file; nullopt on cancel.
    virtual std::optional<std::string> RunOpenDialog(QWidget* parent, const QString& folder) = 0;
    virtual std::optional<BrowseSelection> RunBrowseDialog(QWidget* parent,
                                                           const QString& folder) = 0;
    virtual std::optional<std::string> RunSaveInfoDialog(QWidget* parent, const QString& folder,
                                                         const std::string& proposedName) = 0;
    // The chosen path; the size choice is left in SaveGifSizeChoice().
    virtual std::optional<std::string> RunSaveGifDialog(QWidget* parent, const QString& folder,
                                                        const std::string& proposedName) = 0;
    // Caption "Tarnwick", warning icon, one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    virtual void ShowAbout(QWidget* parent) = 0;
};

// The Qt dialogs. The caller owns the result.
std::unique_ptr<ShellDialogs> MakeQtShellDialogs();

// Room for a directory listing with its columns readable.
inline constexpr QSize kFileDialogSize(820, 520);

// The configured dialogs, not yet shown, opening in `folder`; the caller owns
// them. Open and Save PUD Info are the desktop's own where it has one.
QFileDialog* CreateOpenDialog(QWidget* parent, const QString& folder = {});
CBrowseFileDialog* CreateBrowseDialog(QWidget* parent, const QString& folder = {});
QFileDialog* CreateSaveInfoDialog(QWidget* parent, const QString& proposedName,
                                  const QString& folder = {});

// For the dialogs that bring controls of their own and so are always the
// toolkit's: the listing in columns, each wide enough for its longest entry,
// so that names and sizes are shown whole instead of shortened in the middle.
void ShowWholeNamesAndSizes(QFileDialog& dialog);

// What a Browse dialog reports: the directory and the names in it, in the order
// given; a file outside that directory keeps its full path and the directory
// is left empty.
BrowseSelection MakeBrowseSelection(const QString& directory, const QStringList& selectedFiles);

// Path text of this system for a QString and back.
std::string ToLocalPath(const QString& path);
QString FromLocalPath(const std::string& path);
// Text from a map file (Windows-1252 bytes) for showing; every byte gives one
// character.
QString FromMapText(std::string_view bytes);

}  // namespace tarnwick
