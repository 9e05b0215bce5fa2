#include "platform/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kRequest = "show\n";
const QByteArray kAnswer = "shown\n";

// How long a later start gives a handbook that holds the lock to start answering (it listens a moment after it
// takes the lock), and how long an answering one has to show itself.
constexpr int kBusyConnectMs = 3000;
constexpr int kAnswerMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString &lockDir, QObject *parent) : QObject(parent)
{
    const QString dir = lockDir.isEmpty() ? defaultLockDir() : lockDir;
    // In a directory others may enter, they could hold the lock or stand in for the socket: no such place is used.
    if (dir.isEmpty() || !makePrivateDirectory(dir))
        return;
    m_socketPath = dir + QLatin1String("/Brelk.socket");

    const Lock lock = takeLock(dir + QLatin1String("/Brelk.lock"));
    if (lock != Lock::Held && askRunningToShow(lock == Lock::Busy ? kBusyConnectMs : 0)) {
        m_another = true;
        return;
    }
    // Nobody answered: this handbook runs, and answers later starts unless another process holds the lock: that
    // one is alive, so what stands under the socket's name is its own to keep.
    if (lock != Lock::Busy)
        listen();
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

SingleInstance::Lock SingleInstance::takeLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), flags, 0600);
    if (fd < 0 && (errno == EISDIR || errno == ELOOP)) {
        // A directory or a link under the lock's name is no lock; an empty directory or a link goes, and the
        // lock is made in its place. A directory with something in it stays.
        struct stat st;
        if (::lstat(name.constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode))
                ::unlink(name.constData());
            else if (S_ISDIR(st.st_mode))
                ::rmdir(name.constData());
        }
        fd = ::open(name.constData(), flags, 0600);
    }
    if (fd < 0)
        return Lock::Unusable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Lock::Unusable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFd = fd;
        return Lock::Held;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Lock::Busy : Lock::Unusable;
}

bool SingleInstance::askRunningToShow(int connectForMs)
{
    QLocalSocket socket;
    const QDeadlineTimer connectBy(connectForMs);
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(200))
            break;
        socket.abort();
        if (connectBy.hasExpired())
            return false;
        QThread::msleep(100);
    }

    // Only a handbook of this user can answer. The kernel names the process that listens; who made the file
    // under the name says nothing about who answers through it.
    struct ucred peer;
    socklen_t peerSize = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 ||
        peerSize != sizeof peer || peer.uid != ::getuid())
        return false;

    // The answer is awaited with events flowing, so a handbook living in this very process can give it too.
    QByteArray answer;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        answer += socket.read(kAnswer.size() - answer.size());
        if (answer.size() >= kAnswer.size())
            loop.quit();
    });
    if (socket.write(kRequest) != kRequest.size())
        return false;
    deadline.start(kAnswerMs);
    loop.exec();
    answer += socket.read(qMax<qint64>(0, kAnswer.size() - answer.size()));
    socket.abort();
    return answer == kAnswer;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // This process is the live handbook, so a socket left under the name is nobody's.
    QLocalServer::removeServer(m_socketPath);
    // If the socket cannot be made, the program still runs; later starts will not find it.
    m_server->listen(m_socketPath);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection())
            serve(client);
    });
}

void SingleInstance::serve(QLocalSocket *client)
{
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    // A caller that says nothing useful in time is dropped.
    QTimer::singleShot(kAnswerMs, client, [client] { client->abort(); });
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
        if (client->bytesAvailable() < kRequest.size())
            return;
        const QByteArray request = client->read(kRequest.size());
        if (request == kRequest) {
            Q_EMIT showRequested();
            client->write(kAnswer);
            client->flush();
        }
        client->disconnectFromServer();
    });
}

bool SingleInstance::makePrivateDirectory(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Whatever stood there already must be a directory (not a link to one) of this user's.
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 0777) == 0700 || ::chmod(name.constData(), 0700) == 0;
}

QString SingleInstance::defaultLockDir()
{
    // Never the shared temporary directory: the runtime directory the session gives this user, else one of this
    // user's own in the cache.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && makePrivateDirectory(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (QDir::isAbsolutePath(cache)) {
        const QString dir = cache + QLatin1String("/brelk-instance");
        if (makePrivateDirectory(dir))
            return dir;
    }
    return {};
}
