// The real program, started as a player starts it.
#include "platform/settingsstore.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ProgramTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // Each child gets HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR inside the one m_home, so every
    // start within a test sees the same settings and runtime files; the QProcess is parented to
    // the test object, and the call returns before the child has started.
    QProcess *start()
    {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program open its window with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("run")));
        p->setProcessEnvironment(env);
        // The child's standard error goes straight to the test's output, while standard output
        // stays with the QProcess.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(BRELK_EXE), {});
        return p;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The runtime directory must exist before any start, with owner-only permissions as the
        // XDG base-directory rules ask of it.
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aSecondStartEndsAtOnceWhileTheFirstRuns()
    {
        QProcess *first = start();
        QVERIFY(first->waitForStarted());
        // The first run's settings are written before the window shows.
        const QString settings = m_home.filePath(QStringLiteral("config/Vossik/Brelk.json"));
        // Waits up to 10 s for a non-empty settings file whose data version reads 16, so the
        // second start meets a first run that is already past its start-up writes.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(settings).size() > 0 &&
                                     Settings::ReadSetting(m_home.filePath(QStringLiteral("config")),
                                                           Settings::kKeyPath,
                                                           Settings::kDataVersion) == QStringLiteral("16"),
                                 10000);

        QProcess *second = start();
        // The second run must end by itself within 10 s, with a normal exit and code 0, while the
        // first stays running.
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        first->kill();
        first->waitForFinished();
        // Once the first is gone, even killed, the next start runs.
        QProcess *third = start();
        QVERIFY(third->waitForStarted());
        // Still running after 1.5 s counts as a real start rather than the early exit the second
        // run took.
        QVERIFY(!third->waitForFinished(1500));
        third->kill();
        third->waitForFinished();
    }

    void theReadmeStandsBesideTheProgramAndInsideIt()
    {
        QFile beside(QFileInfo(QStringLiteral(BRELK_EXE)).dir().filePath(QStringLiteral("Readme.txt")));
        QFile inside(QStringLiteral(":/Readme.txt"));
        QVERIFY(beside.open(QIODevice::ReadOnly));
        QVERIFY(inside.open(QIODevice::ReadOnly));
        QCOMPARE(beside.readAll(), inside.readAll());
        QCOMPARE(QFileInfo(QStringLiteral(BRELK_EXE)).fileName(), QStringLiteral("Brelk.exe"));
    }
};

BRELK_TEST(ProgramTest)
#include "programtest.moc"
