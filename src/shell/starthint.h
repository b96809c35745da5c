#pragma once

#include <QLabel>
#include <string>
#include <vector>

namespace tarnwick {

// What the picture's pane says while no map is shown: how to begin, and the
// recent maps as links that open them.
class CStartHint : public QLabel {
    Q_OBJECT
public:
    // The first line, as the pane shows it.
    static constexpr const char* kHowToBegin =
        QT_TR_NOOP("Open a map (Ctrl+O), browse a folder (Ctrl+B), or drop maps or a folder here");
    // Recent maps listed at most; the File menu has them all.
    static constexpr int kMostRecentShown = 5;

    explicit CStartHint(QWidget* parent = nullptr);

    // Lists `paths` (newest first) under the first line.
    void SetRecentFiles(const std::vector<std::string>& paths);
    // The names of the recent maps as linked, in order.
    const QStringList& LinkedNames() const { return m_names; }

signals:
    // The user followed the link of recent-file entry `index`.
    void recentFileChosen(int index);

private:
    QStringList m_names;
    QStringList m_paths;
};

}  // namespace tarnwick
