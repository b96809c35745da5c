/*
 * Watches one map file and the folder that holds it, and sends `changed` only once the settle
 * timer has run out with no newer event. File events and folder events both restart the
 * single-shot timer. When the timer fires, the file is watched again if a rename dropped it, and
 * the signal goes out only if the file exists then. `m_lastModified` is shared by both handlers,
 * so a folder event caused by some other file is ignored.
 */
#include "shell/mapfilewatcher.h"

#include <QDateTime>
#include <QFileInfo>

namespace tarnwick {

namespace {

// Returns -1 for a missing file, which never equals the time of an existing one.
qint64 LastModified(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

}  // namespace

CMapFileWatcher::CMapFileWatcher(int settleMs, QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        Rewatch();
        if (QFileInfo::exists(m_path)) emit changed(m_path);
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CMapFileWatcher::OnFileEvent);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &CMapFileWatcher::OnDirectoryEvent);
}

void CMapFileWatcher::Watch(const QString& path) {
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    // Asking again for the same path (once made absolute) leaves the timer and the watches
    // untouched.
    if (absolute == m_path) return;
    m_settle.stop();
    if (!m_watcher.files().isEmpty()) m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
    m_path = absolute;
    m_directory = absolute.isEmpty() ? QString() : QFileInfo(absolute).absolutePath();
    if (m_path.isEmpty()) return;
    // The folder is watched even when the file is missing, so that creating the file arrives as a
    // folder event.
    m_watcher.addPath(m_directory);
    Rewatch();
    // This is the baseline for the folder handler, so unrelated folder events right after this
    // call are ignored.
    m_lastModified = LastModified(m_path);
}

void CMapFileWatcher::Rewatch() {
    // A missing file cannot be watched, so it is added only when it exists and is not watched
    // already.
    if (!m_path.isEmpty() && !m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) {
        m_watcher.addPath(m_path);
    }
}

void CMapFileWatcher::OnFileEvent() {
    m_lastModified = LastModified(m_path);
    // Restarted by every event, so it fires once the writing has stopped.
    m_settle.start();
}

void CMapFileWatcher::OnDirectoryEvent() {
    // Other files of the folder come and go too: only a new or renewed map
    // file counts.
    const qint64 modified = LastModified(m_path);
    // The event is skipped only if the time is unchanged and the file is still watched; a
    // renamed-over file drops out of `files()` and counts even with an equal time.
    if (modified == m_lastModified && m_watcher.files().contains(m_path)) return;
    m_lastModified = modified;
    // A deletion records -1 but starts nothing; a later re-creation then differs from -1 and
    // counts.
    if (modified >= 0) m_settle.start();
}

}  // namespace tarnwick
