#include "platform/singleinstance.h"

#include "support/testregistry.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class SingleInstanceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theSecondFindsTheFirstUntilItEnds()
    {
        QTemporaryDir dir;
        {
            SingleInstance first(dir.path());
            QVERIFY(!first.anotherIsRunning());
            SingleInstance second(dir.path());
            QVERIFY(second.anotherIsRunning());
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
};

BRELK_TEST(SingleInstanceTest)
#include "singleinstancetest.moc"
