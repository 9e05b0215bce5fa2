#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One handbook at a time per user: a lock file in the runtime directory, held for the life of the process. A lock
// left behind by a crashed run is recognised as stale (its process is gone) and taken over.
class SingleInstance
{
public:
    // lockDir empty: the user's runtime directory.
    explicit SingleInstance(const QString &lockDir = QString());
    bool anotherIsRunning() const { return !m_locked; }

    static QString defaultLockDir();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_locked = false;
};
