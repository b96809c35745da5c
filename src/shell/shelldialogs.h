#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "document/shellservices.h"

namespace tarnwick {

class CBrowseFileDialog;

// Every modal dialog and message box the window raises. The window uses the
// Qt ones; tests put in their own answers.
class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;
    // The chosen existing file; nullopt on cancel.
    virtual std::optional<std::string> RunOpenDialog(QWidget* parent) = 0;
    virtual std::optional<BrowseSelection> RunBrowseDialog(QWidget* parent) = 0;
    virtual std::optional<std::string> RunSaveInfoDialog(QWidget* parent,
                                                         const std::string& proposedName) = 0;
    // The chosen path; the size choice is left in SaveGifSizeChoice().
    virtual std::optional<std::string> RunSaveGifDialog(QWidget* parent,
                                                        const std::string& proposedName) = 0;
    // Caption "Tarnwick", warning icon, one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    virtual void ShowAbout(QWidget* parent) = 0;
};

// The Qt dialogs. The caller owns the result.
std::unique_ptr<ShellDialogs> MakeQtShellDialogs();

// Room for a directory listing with its columns readable.
inline constexpr QSize kFileDialogSize(820, 520);

// The configured dialogs, not yet shown; the caller owns them.
QFileDialog* CreateOpenDialog(QWidget* parent);
CBrowseFileDialog* CreateBrowseDialog(QWidget* parent);
QFileDialog* CreateSaveInfoDialog(QWidget* parent, const QString& proposedName);

// What a Browse dialog reports: the directory and the names in it, in the order
// given; a file outside that directory keeps its full path and the directory
// is left empty.
BrowseSelection MakeBrowseSelection(const QString& directory, const QStringList& selectedFiles);

// Path text of this system for a QString and back.
std::string ToLocalPath(const QString& path);
QString FromLocalPath(const std::string& path);

}  // namespace tarnwick
