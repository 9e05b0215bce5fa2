#include "platform/singleinstance.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

class SingleInstanceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The second start asks the first to show itself and ends; once the first has ended, the next one runs.
    void theSecondFindsTheFirstUntilItEnds()
    {
        QTemporaryDir dir;
        {
            SingleInstance first(dir.path());
            QVERIFY(!first.anotherIsRunning());
            QSignalSpy asked(&first, &SingleInstance::showRequested);
            SingleInstance second(dir.path());
            QVERIFY(second.anotherIsRunning());
            QCOMPARE(asked.count(), 1);
            SingleInstance third(dir.path());
            QVERIFY(third.anotherIsRunning());
            QCOMPARE(asked.count(), 2);
        }
        SingleInstance later(dir.path());
        QVERIFY(!later.anotherIsRunning());
    }

    void aLockLeftByACrashedRunDoesNotBlock()
    {
        QTemporaryDir dir;
        QFile lock(dir.filePath(QStringLiteral("Brelk.lock")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The kernel hands out process ids below pid_max, so no live process has that one.
        QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
        QVERIFY(pidMax.open(QIODevice::ReadOnly));
        lock.write(pidMax.readAll().trimmed() + "\nBrelk.exe\n" + QSysInfo::machineHostName().toUtf8() +
                   "\n");
        lock.close();
        SingleInstance next(dir.path());
        QVERIFY(!next.anotherIsRunning());
    }

    // Whatever stands under the lock's name, a lock no live handbook holds never keeps the program from starting.
    void aLockNoHandbookHoldsDoesNotBlock_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << QByteArray() << "file";
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x00 not a lock", 14) << "file";
        QTest::newRow("another host's lock, a live process id")
            << QByteArray::number(qint64(::getpid())) + "\nBrelk.exe\nelsewhere.example\n"
            << "file";
        QTest::newRow("this host's lock, a live process id that is no handbook")
            << QByteArray::number(qint64(::getppid())) + "\nBrelk.exe\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n"
            << "file";
        QTest::newRow("empty directory") << QByteArray() << "directory";
        QTest::newRow("directory with files") << QByteArray() << "full directory";
        QTest::newRow("link to nowhere") << QByteArray() << "link";
    }
    void aLockNoHandbookHoldsDoesNotBlock()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("Brelk.lock"));
        const QString linkTarget = dir.filePath(QStringLiteral("elsewhere"));
        if (kind == QLatin1String("file")) {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(linkTarget, lockPath));
        } else {
            QVERIFY(QDir().mkpath(lockPath));
            if (kind == QLatin1String("full directory"))
                QVERIFY(QDir().mkpath(lockPath + QStringLiteral("/inside")));
        }
        {
            SingleInstance next(dir.path());
            QVERIFY(!next.anotherIsRunning());
            // And it is the live handbook from now on.
            SingleInstance after(dir.path());
            QVERIFY(after.anotherIsRunning());
        }
        // Nothing is made through a link.
        QVERIFY(!QFileInfo::exists(linkTarget));
    }

    // A process of another user that answers as a handbook would is not trusted, even under a socket file of
    // this user's (what counts is who listens, not who made the file): the start goes on.
    void anotherUsersAnswerIsNotTrusted()
    {
        if (::geteuid() != 0)
            QSKIP("only the superuser can listen as another user");
        QTemporaryDir dir;
        const QByteArray lockPath = QFile::encodeName(dir.filePath(QStringLiteral("Brelk.lock")));
        const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(dir.filePath(QStringLiteral("Brelk.socket")));
        QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listener >= 0);
        QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        const pid_t impostor = ::fork();
        QVERIFY(impostor >= 0);
        if (impostor == 0) {
            // The socket file stays root's; the process that listens and answers is nobody's.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::listen(listener, 1) != 0)
                ::_exit(1);
            const int client = ::accept(listener, nullptr, nullptr);
            char request[5];
            if (client >= 0 && ::read(client, request, sizeof request) > 0 &&
                ::write(client, "shown\n", 6) == 6)
                ::_exit(0);
            ::_exit(1);
        }
        ::close(listener);
        {
            SingleInstance next(dir.path());
            QVERIFY(!next.anotherIsRunning());
        }
        ::kill(impostor, SIGKILL);
        ::waitpid(impostor, nullptr, 0);
        ::close(fd);
    }

    // The lock and the socket live only in a directory of this user's that nobody else may enter; a directory
    // that cannot be made so is not used at all.
    void privateDirectory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("usable");
        QTest::newRow("made afresh") << "new" << true;
        QTest::newRow("ours, open to others") << "open" << true;
        QTest::newRow("a link to a directory") << "link" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("another user's") << "foreign" << false;
    }
    void privateDirectory()
    {
        QFETCH(QString, kind);
        QFETCH(bool, usable);
        if (kind == QLatin1String("foreign") && ::geteuid() != 0)
            QSKIP("only the superuser can give a directory to another user");
        QTemporaryDir top;
        const QString elsewhere = top.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString dir = top.filePath(QStringLiteral("run/brelk"));
        const QByteArray name = QFile::encodeName(dir);
        if (kind != QLatin1String("new"))
            QVERIFY(QDir().mkpath(top.filePath(QStringLiteral("run"))));
        if (kind == QLatin1String("open") || kind == QLatin1String("foreign"))
            QCOMPARE(::mkdir(name.constData(), 0755), 0);
        if (kind == QLatin1String("foreign"))
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, dir));
        if (kind == QLatin1String("file")) {
            QFile f(dir);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SingleInstance::makePrivateDirectory(dir), usable);
        struct stat st;
        if (usable) {
            QCOMPARE(::lstat(name.constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
        // A start given that directory makes nothing anywhere but there.
        {
            SingleInstance instance(dir);
            QVERIFY(!instance.anotherIsRunning());
        }
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        if (!usable && kind != QLatin1String("link") && kind != QLatin1String("file"))
            QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A lock held by a process that does not answer as a handbook is no live handbook either; but that process
    // is alive, so what stands under the socket's name is its own and stays.
    void aHeldLockNobodyAnswersForDoesNotBlock()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("Brelk.lock")));
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QFile socket(dir.filePath(QStringLiteral("Brelk.socket")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.write("the holder's");
        socket.close();
        SingleInstance next(dir.path());
        QVERIFY(!next.anotherIsRunning());
        QVERIFY(socket.open(QIODevice::ReadOnly));
        QCOMPARE(socket.readAll(), QByteArray("the holder's"));
        ::close(fd);
    }
};

BRELK_TEST(SingleInstanceTest)
#include "singleinstancetest.moc"
