#pragma once

#include <QDialog>

namespace tarnwick {

inline constexpr const char* kAboutSummary = QT_TRANSLATE_NOOP(
    "tarnwick::CAboutDlg", "A viewer and browser for Warcraft II map files (.pud).");
inline constexpr const char* kAboutLicence =
    QT_TRANSLATE_NOOP("tarnwick::CAboutDlg", "Released under the MIT licence.");
inline constexpr const char* kAboutManualUrl = "man:tarnwick(1)";

// "About Tarnwick": the program icon, "Tarnwick version " and the version, what
// the program is, its licence, where its documentation is, the Qt version it
// runs on, and an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tarnwick
