#pragma once

#include <QFileDialog>
#include <QStringList>

namespace tarnwick {

// The Browse command's dialog: several PUD files of one directory, marked one
// by one or all at once with Ctrl+A. Marking all also marks the folders shown
// among the files; confirming then takes the files and leaves the folders out,
// where the plain dialog would go into the first folder instead. A folder
// confirmed on its own is still opened.
class CBrowseFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit CBrowseFileDialog(QWidget* parent);

    // The files confirmed, full paths in the order marked; empty before that.
    const QStringList& ChosenFiles() const { return m_chosen; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_chosen;
};

}  // namespace tarnwick
