#include "shell/browsefiledialog.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QKeyEvent>

#include "shell/commandtable.h"
#include "shell/shelldialogs.h"

namespace tarnwick {

CBrowseFileDialog::CBrowseFileDialog(QWidget* parent) : QFileDialog(parent, tr("Browse")) {
    // The confirm button is renamed, which only the toolkit's own dialog allows.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilter(CommandText(kPudFileFilter));
    setLabelText(QFileDialog::Accept, tr("Browse"));
    ShowWholeNamesAndSizes(*this);
    // Enter in a listing confirms a selection of several entries; on its own
    // it would open the entry that has the focus frame, often a folder.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        if (view->objectName() == QLatin1String("listView") ||
            view->objectName() == QLatin1String("treeView")) {
            view->installEventFilter(this);
        }
    }
}

bool CBrowseFileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && view != nullptr &&
            view->selectionModel() != nullptr &&
            view->selectionModel()->selectedRows().size() > 1) {
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void CBrowseFileDialog::accept() {
    const QStringList marked = selectedFiles();
    QStringList files;
    for (const QString& path : marked) {
        if (!QFileInfo(path).isDir()) files.push_back(path);
    }
    if (!files.isEmpty() && files.size() != marked.size()) {
        m_chosen = files;
        QDialog::accept();
        return;
    }
    m_chosen = marked;
    QFileDialog::accept();
}

}  // namespace tarnwick
