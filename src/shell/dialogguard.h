#pragma once

#include <QDialog>
#include <QPointer>

namespace tarnwick {

// Owns a modal dialog made for one exec(). The dialog is parented to a window,
// so it is centred and modal over it; but a parent deleted while the dialog
// runs (the window closed from elsewhere) deletes the dialog with it. A dialog
// on the stack or in a unique_ptr would then be deleted a second time; the
// guard holds it by QPointer and deletes only what is still there.
template <typename Dialog>
class DialogGuard {
public:
    explicit DialogGuard(Dialog* dialog) : m_dialog(dialog) {}
    ~DialogGuard() { delete m_dialog.data(); }
    DialogGuard(const DialogGuard&) = delete;
    DialogGuard& operator=(const DialogGuard&) = delete;

    // Runs the dialog; Rejected when it went away with its parent meanwhile.
    int Exec() {
        if (m_dialog.isNull()) return QDialog::Rejected;
        const int result = m_dialog->exec();
        return m_dialog.isNull() ? int{QDialog::Rejected} : result;
    }
    // Null once the dialog has gone with its parent.
    Dialog* Get() const { return m_dialog.data(); }
    Dialog* operator->() const { return m_dialog.data(); }

private:
    QPointer<Dialog> m_dialog;
};

}  // namespace tarnwick
