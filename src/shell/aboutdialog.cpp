/*
 * Builds the About dialog with three parts. On the left is the program icon, in the middle a
 * column of labels (version, summary, licence, manual link, Qt versions), and on the right a
 * vertical OK button box. Every widget is parented to the dialog, so Qt deletes them with it.
 */
#include "shell/aboutdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/shellicons.h"
#include "tarnwick/version.h"

namespace tarnwick {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Tarnwick"));
    // No help button is shown in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* icon = new QLabel(this);
    // The icon takes the style's message-box icon size and the screen's device pixel ratio, so it
    // is drawn at full resolution on high-density displays.
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(ProgramIcon().pixmap(QSize(side, side), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    auto* text = new QLabel(tr("Tarnwick version %1").arg(QStringLiteral(TARNWICK_VERSION)), this);
    text->setObjectName(QStringLiteral("versionText"));
    // As plain text, the version string is shown as typed and is never read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Each label gets an object name, so it can be found with findChild, and an explicit text
    // format.
    const auto line = [this](const char* name, const QString& content, Qt::TextFormat format) {
        auto* label = new QLabel(content, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(format);
        return label;
    };
    auto* lines = new QVBoxLayout;
    lines->addWidget(text);
    lines->addWidget(line("summaryText", tr(kAboutSummary), Qt::PlainText));
    lines->addWidget(line("licenceText", tr(kAboutLicence), Qt::PlainText));
    // The manual page is the documentation there is; a desktop's help viewer
    // opens the link, a terminal has "man tarnwick".
    QLabel* manual = line("documentationText",
                          tr("Documentation: <a href=\"%1\">man tarnwick</a>")
                              .arg(QString::fromLatin1(kAboutManualUrl)),
                          Qt::RichText);
    manual->setOpenExternalLinks(true);
    // Browser interaction lets the link be clicked or reached by keyboard. Open-external-links
    // hands the address to the desktop.
    manual->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lines->addWidget(manual);
    // qVersion() is the Qt library loaded at run time, QT_VERSION_STR the one built against; they
    // differ when the program runs on another Qt.
    lines->addWidget(line("qtText",
                          tr("Qt %1 (built with %2)")
                              .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
                          Qt::PlainText));
    lines->addStretch(1);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addSpacing(12);
    layout->addLayout(lines, 1);
    layout->addSpacing(24);
    layout->addWidget(buttons);
    // The dialog is fixed at the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tarnwick
