/*
 * Supplies the Qt dialogs behind ShellDialogs, the functions that configure them, and the
 * conversions between Qt strings and local path bytes. Each Run method builds a dialog, runs it
 * modally through DialogGuard and turns an accepted choice into a local path, or nullopt when it
 * was cancelled or nothing was chosen. The Create functions only configure and return a dialog,
 * leaving running it to the caller.
 */
#include "shell/shelldialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

#include "pud/windows1252.h"
#include "shell/aboutdialog.h"
#include "shell/browsefiledialog.h"
#include "shell/commandtable.h"
#include "shell/dialogguard.h"
#include "shell/savegifdialog.h"

namespace tarnwick {

namespace {

// Returns nullopt on cancel and on an empty selection, so callers can take front() unchecked.
std::optional<QStringList> RunFileDialog(QFileDialog* created) {
    DialogGuard<QFileDialog> dialog(created);
    if (dialog.Exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return files;
}

class QtShellDialogs final : public ShellDialogs {
public:
    std::optional<std::string> RunOpenDialog(QWidget* parent, const QString& folder) override {
        const auto files = RunFileDialog(CreateOpenDialog(parent, folder));
        if (!files) return std::nullopt;
        // The open dialog accepts one existing file, so the first entry is the choice.
        return ToLocalPath(files->front());
    }

    std::optional<BrowseSelection> RunBrowseDialog(QWidget* parent,
                                                   const QString& folder) override {
        DialogGuard<CBrowseFileDialog> dialog(CreateBrowseDialog(parent, folder));
        if (dialog.Exec() != QDialog::Accepted) return std::nullopt;
        // Cancel gives nullopt; otherwise the dialog's absolute directory and chosen files go to
        // MakeBrowseSelection to be split into directory and names.
        return MakeBrowseSelection(dialog->directory().absolutePath(), dialog->ChosenFiles());
    }

    std::optional<std::string> RunSaveInfoDialog(QWidget* parent, const QString& folder,
                                                 const std::string& proposedName) override {
        const auto files =
            RunFileDialog(CreateSaveInfoDialog(parent, FromLocalPath(proposedName), folder));
        if (!files) return std::nullopt;
        return ToLocalPath(files->front());
    }

    std::optional<std::string> RunSaveGifDialog(QWidget* parent, const QString& folder,
                                                const std::string& proposedName) override {
        const auto files =
            RunFileDialog(new CSaveGifDialog(parent, FromLocalPath(proposedName), folder));
        if (!files) return std::nullopt;
        return ToLocalPath(files->front());
    }

    void ShowMessage(QWidget* parent, const QString& text) override {
        DialogGuard<QMessageBox> box(new QMessageBox(
            QMessageBox::Warning, QString::fromLatin1(kAppTitle), text, QMessageBox::Ok, parent));
        box.Exec();
    }

    void ShowAbout(QWidget* parent) override {
        DialogGuard<CAboutDlg> dialog(new CAboutDlg(parent));
        dialog.Exec();
    }
};

}  // namespace

std::unique_ptr<ShellDialogs> MakeQtShellDialogs() {
    return std::make_unique<QtShellDialogs>();
}

QFileDialog* CreateOpenDialog(QWidget* parent, const QString& folder) {
    auto* dialog =
        new QFileDialog(parent, QCoreApplication::translate("ShellDialogs", "Open"), folder);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({CommandText(kPudFileFilter), CommandText(kAllFilesFilter)});
    dialog->resize(kFileDialogSize);
    return dialog;
}

CBrowseFileDialog* CreateBrowseDialog(QWidget* parent, const QString& folder) {
    auto* dialog = new CBrowseFileDialog(parent);
    // An empty folder leaves the dialog where it starts by itself.
    if (!folder.isEmpty()) dialog->setDirectory(folder);
    dialog->resize(kFileDialogSize);
    return dialog;
}

QFileDialog* CreateSaveInfoDialog(QWidget* parent, const QString& proposedName,
                                  const QString& folder) {
    auto* dialog = new QFileDialog(parent, QString(), folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("ShellDialogs", "Plain Text File (*.txt)"));
    // A name typed as report is saved as report.txt.
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->selectFile(proposedName);
    dialog->resize(kFileDialogSize);
    return dialog;
}

void ShowWholeNamesAndSizes(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    // Only the listing views, picked out by these object names, are changed; other item views in
    // the dialog keep their settings.
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (view->objectName() != QLatin1String("listView") &&
            view->objectName() != QLatin1String("treeView")) {
            continue;
        }
        view->setTextElideMode(Qt::ElideNone);
        if (auto* tree = qobject_cast<QTreeView*>(view)) {
            // Name and size take what their longest entry needs.
            tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
            tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        }
    }
}

BrowseSelection MakeBrowseSelection(const QString& directory, const QStringList& selectedFiles) {
    BrowseSelection selection;
    // cleanPath lets /maps/ and /maps/./ compare equal to /maps.
    const QString dir = QDir::cleanPath(directory);
    bool allInDirectory = true;
    for (const QString& file : selectedFiles) {
        // A single file outside the directory makes every name a full path.
        if (QDir::cleanPath(QFileInfo(file).absolutePath()) != dir) allInDirectory = false;
    }
    if (allInDirectory) selection.directory = ToLocalPath(dir);
    for (const QString& file : selectedFiles) {
        // Files /maps/a.pud and /maps/b.pud in /maps give directory /maps and names a.pud, b.pud;
        // with /x/b.pud instead the directory is empty and both stay full paths. No files gives
        // the directory and no names.
        selection.names.push_back(ToLocalPath(allInDirectory ? QFileInfo(file).fileName() : file));
    }
    return selection;
}

std::string ToLocalPath(const QString& path) {
    // QFile::encodeName gives the bytes the system uses for file names; FromLocalPath reverses it
    // with decodeName.
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString FromMapText(std::string_view bytes) {
    return QString::fromStdU16String(Windows1252ToUtf16(bytes));
}

}  // namespace tarnwick
