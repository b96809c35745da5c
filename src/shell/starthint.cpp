/*
 * A rich-text label that shows the start hint and up to five recent maps as links whose targets
 * are their list indexes. Following a link emits that index, and hovering shows the full path,
 * which is kept in a list parallel to the names.
 */
#include "shell/starthint.h"

#include <QFileInfo>
#include <algorithm>

#include "shell/shelldialogs.h"

namespace tarnwick {

CStartHint::CStartHint(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("startHint"));
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The pane behind it shows through.
    setAutoFillBackground(false);
    setForegroundRole(QPalette::WindowText);
    // Only a link target that parses as a whole number is passed on, so it matches the row index
    // that SetRecentFiles writes.
    connect(this, &QLabel::linkActivated, this, [this](const QString& link) {
        bool ok = false;
        const int index = link.toInt(&ok);
        if (ok) emit recentFileChosen(index);
    });
    // The whole path of the map a link opens, while the pointer is on it.
    connect(this, &QLabel::linkHovered, this,
            [this](const QString& link) { setToolTip(m_paths.value(link.toInt())); });
    SetRecentFiles({});
}

void CStartHint::SetRecentFiles(const std::vector<std::string>& paths) {
    // Both lists are rebuilt from scratch so that their positions stay aligned with the indexes
    // written into the links.
    m_names.clear();
    m_paths.clear();
    QString html = QStringLiteral("<p>%1</p>").arg(tr(kHowToBegin).toHtmlEscaped());
    const int shown = std::min(static_cast<int>(paths.size()), kMostRecentShown);
    if (shown > 0) html += QStringLiteral("<p>") + tr("Recent maps:").toHtmlEscaped();
    for (int i = 0; i < shown; ++i) {
        const QString path = FromLocalPath(paths[static_cast<size_t>(i)]);
        const QString name = QFileInfo(path).fileName();
        m_names.push_back(name);
        m_paths.push_back(path);
        html += QStringLiteral("<br><a href=\"%1\">%2</a>").arg(i).arg(name.toHtmlEscaped());
    }
    if (shown > 0) html += QStringLiteral("</p>");
    setText(html);
}

}  // namespace tarnwick
