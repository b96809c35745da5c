#include "shell/browsefiledialog.h"

#include <QFileInfo>

#include "shell/commandtable.h"

namespace tarnwick {

CBrowseFileDialog::CBrowseFileDialog(QWidget* parent)
    : QFileDialog(parent, QStringLiteral("Browse")) {
    // The confirm button is renamed, which only the toolkit's own dialog allows.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilter(QString::fromLatin1(kPudFileFilter));
    setLabelText(QFileDialog::Accept, QStringLiteral("Browse"));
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
