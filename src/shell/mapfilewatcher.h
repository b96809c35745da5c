#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace tarnwick {

// Tells when the file of the shown map has changed on disk, once the changes
// have settled: a save arrives as several writes, and many editors save by
// writing a new file and renaming it over the old one, which ends the
// system's watch on the old file. The folder is watched too, so the new file
// is picked up again.
class CMapFileWatcher : public QObject {
    Q_OBJECT
public:
    // `settleMs`: how long the file must stay quiet before `changed` is sent.
    explicit CMapFileWatcher(int settleMs, QObject* parent = nullptr);

    // Watches `path` from now on, instead of the file watched before; an empty
    // path watches nothing.
    void Watch(const QString& path);
    const QString& WatchedPath() const { return m_path; }

signals:
    // The watched file was written, replaced or created again, and has
    // been quiet since for the settle time.
    void changed(const QString& path);

private:
    void OnFileEvent();
    void OnDirectoryEvent();
    void Rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_path;
    QString m_directory;
    qint64 m_lastModified = -1;  // ms since the epoch when last seen, -1 when missing
};

}  // namespace tarnwick
