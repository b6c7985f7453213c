/*
 * Chooses the lock file's path and holds a QLockFile there, so that a second instance can tell
 * that one is already running.
 */
#include "platform/qt_instance_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <iostream>

namespace marvok {

QString Instance_Lock_File_Path() {
    QString folder = qEnvironmentVariable("MARVOK_HOME");
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath("Marvok.lock");
}

Qt_Instance_Lock::Qt_Instance_Lock(const QString& path) : path_(path), lock_(path) {
    // Only a lock whose owner has gone is stale; its age never counts.
    lock_.setStaleLockTime(0);
}

// True can also mean that no lock could be made, so Locked() may still be false afterwards.
// Calling again while holding the lock changes nothing.
bool Qt_Instance_Lock::Try_Lock() {
    if (lock_.isLocked()) return true;
    // QLockFile does not create missing folders.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (lock_.tryLock(0)) return true;
    if (lock_.error() == QLockFile::LockFailedError) return false;
    std::cerr << "Marvok: the lock file " << path_.toStdString()
              << " cannot be made; a second instance would not be noticed.\n";
    return true;
}

void Qt_Instance_Lock::Release() {
    if (lock_.isLocked()) lock_.unlock();
}

}  // namespace marvok
