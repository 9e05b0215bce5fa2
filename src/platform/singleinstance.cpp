#include "platform/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString &lockDir)
{
    const QString dir = lockDir.isEmpty() ? defaultLockDir() : lockDir;
    QDir().mkpath(dir);
    m_lock = std::make_unique<QLockFile>(dir + QLatin1String("/Brelk.lock"));
    // Age alone never makes a live handbook's lock stale; a dead owner does.
    m_lock->setStaleLockTime(0);
    m_locked = m_lock->tryLock(0);
    if (!m_locked && m_lock->error() == QLockFile::PermissionError) {
        // A directory we cannot write in must not keep the program from starting.
        m_locked = true;
    }
}

QString SingleInstance::defaultLockDir()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}
