#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One handbook at a time per user. The live handbook holds a kernel lock on Brelk.lock in the runtime directory
// (released by the kernel when the process ends, however it ends) and answers on the local socket Brelk.socket
// beside it. A later start asks over the socket; when a live handbook answers, it shows itself and the later start
// ends. Only an answer counts, and only from a socket of this user: whatever stands under the lock's name (an
// empty or foreign file, a directory, a link, a lock held by a process that does not answer) never keeps the
// program from starting.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // lockDir empty: defaultLockDir(). A directory that cannot be made private is not used: the handbook then
    // runs alone, without lock or socket.
    explicit SingleInstance(const QString &lockDir = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // A live handbook answered and was asked to show itself; this one must end.
    bool anotherIsRunning() const { return m_another; }

    // The user's runtime directory, or else a directory in the user's cache; empty when neither can be had
    // private (then a start runs without lock and socket).
    static QString defaultLockDir();
    // Makes path a directory of this user's that only this user may enter (0700), creating it if need be; false
    // when something else stands there (a link, a file, another user's directory).
    static bool makePrivateDirectory(const QString &path);

Q_SIGNALS:
    // A later start asked this handbook to show itself.
    void showRequested();

private:
    enum class Lock
    {
        Held,    // this process holds it
        Busy,    // another process holds it
        Unusable // no lock could be had here (a directory in the way, no right to write)
    };
    Lock takeLock(const QString &path);
    bool askRunningToShow(int connectForMs);
    void listen();
    void serve(QLocalSocket *client);

    QString m_socketPath;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
    bool m_another = false;
};
