#pragma once

#include <QDialog>

namespace tarnwick {

// "About Tarnwick": the program icon, "Tarnwick version " and the version and an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tarnwick
