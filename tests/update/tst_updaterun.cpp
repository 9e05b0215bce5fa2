/*
 * Tests the update decision and a full update run with no window. The plan rows feed a server
 * manifest and the highest version on record into UpdatePlan::decide and check the verdict and
 * both "newer" flags. The run test serves a manifest, the program and the readme through the kit,
 * then drives UpdateRun by check() and update() and observes it only through its signals.
 */
#include "platform/clock.h"
#include "support/testregistry.h"
#include "update/updateplan.h"
#include "update/updaterun.h"
#include "updatetestkit.h"

#include <QSignalSpy>
#include <QTest>

// The macro lets the enum travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(UpdatePlan::Verdict)

// The decision and the run of steps, with no window at all.
class TestUpdateRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every test sees the same fixed day; cleanup hands a null QDate back to the clock so that
    // this day does not carry over.
    void init() { Clock::setTodayForTest(QDate(2024, 3, 20)); }
    void cleanup() { Clock::setTodayForTest(QDate()); }

    void plan_data()
    {
        QTest::addColumn<float>("server");
        QTest::addColumn<int>("serverData");
        QTest::addColumn<float>(
            "highest"); // highest program version ever installed; the local one is 1.3 / 16
        QTest::addColumn<int>("highestData");
        QTest::addColumn<UpdatePlan::Verdict>("verdict");
        QTest::addColumn<bool>("programNewer");
        QTest::addColumn<bool>("dataNewer");
        QTest::newRow("same") << 1.3f << 16 << 0.0f << 0 << UpdatePlan::NothingNewer << false << false;
        QTest::newRow("older") << 1.2f << 15 << 0.0f << 0 << UpdatePlan::NothingNewer << false << false;
        // A single newer part is enough for an offer, and the flags report which part it is.
        QTest::newRow("data newer") << 1.3f << 17 << 0.0f << 0 << UpdatePlan::Offered << false << true;
        QTest::newRow("program newer") << 1.4f << 16 << 0.0f << 0 << UpdatePlan::Offered << true << false;
        // A highest record equal to the local 1.3 / 16 does not block the offer.
        QTest::newRow("both newer") << 1.4f << 17 << 1.3f << 16 << UpdatePlan::Offered << true << true;
        // A mixed manifest, with one part newer and one older, is a Downgrade, yet the flags still
        // mark the newer part.
        QTest::newRow("data newer, program older")
            << 0.5f << 17 << 0.0f << 0 << UpdatePlan::Downgrade << false << true;
        QTest::newRow("program newer, data older")
            << 1.4f << 15 << 0.0f << 0 << UpdatePlan::Downgrade << true << false;
        // This row is newer than the local program but below the recorded 1.5, so the record alone
        // turns it into a Downgrade.
        QTest::newRow("newer here, below the highest installed")
            << 1.4f << 17 << 1.5f << 17 << UpdatePlan::Downgrade << true << true;
        // Together with the next row, this brackets the upper limit: 11.3 against the local 1.3 is
        // still offered, while 11.4 is TooFarAhead.
        QTest::newRow("ten above the highest")
            << 11.3f << 16 << 0.0f << 0 << UpdatePlan::Offered << true << false;
        QTest::newRow("past any plausible release")
            << 11.4f << 16 << 0.0f << 0 << UpdatePlan::TooFarAhead << true << false;
    }
    void plan()
    {
        QFETCH(float, server);
        QFETCH(int, serverData);
        QFETCH(float, highest);
        QFETCH(int, highestData);
        QFETCH(UpdatePlan::Verdict, verdict);
        QFETCH(bool, programNewer);
        QFETCH(bool, dataNewer);
        Manifest m;
        m.ServerVersion = server;
        m.ServerDataVersion = quint8(serverData);
        // The data versions are cast to quint8, the type the manifest and the local record hold.
        const UpdatePlan p = UpdatePlan::decide(m, {1.3f, 16, highest, quint8(highestData)});
        QCOMPARE(p.verdict, verdict);
        QCOMPARE(p.programNewer, programNewer);
        QCOMPARE(p.dataNewer, dataNewer);
    }

    // A check and an update driven from their signals alone.
    void runWithoutWindow()
    {
        UpdateTestKit kit;
        // The test's own binary is served as the program, so the downloaded file is a real
        // executable for this machine.
        QFile self(QStringLiteral(BRELK_EXE));
        QVERIFY(self.open(QIODevice::ReadOnly));
        const QByteArray program = self.readAll();
        // The manifest offers program 1.4 and data 17, both above the local 1.3 / 16.
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,17,h,2100,КБ,h,p,d,h,0,0"));
        kit.serve(QStringLiteral("program.exe"), program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));

        UpdateRun run(kit.t.env, kit.service->source());
        QSignalSpy checked(&run, &UpdateRun::checked);
        QSignalSpy updated(&run, &UpdateRun::updated);
        QSignalSpy failed(&run, &UpdateRun::failed);
        QSignalSpy progress(&run, &UpdateRun::progress);
        // update() before any check has no plan to act on, so the run never becomes busy.
        run.update(); // nothing is offered before a check
        QVERIFY(!run.isBusy());
        run.check();
        QVERIFY(run.isBusy());
        QVERIFY(checked.wait(5000));
        QVERIFY(run.plan().offered() && run.plan().programNewer && run.plan().dataNewer);
        QCOMPARE(run.manifest().versionText, QStringLiteral("1.4"));

        run.update();
        QVERIFY(updated.wait(10000));
        QVERIFY(failed.isEmpty());
        // The updated signal carries an empty string on success.
        QCOMPARE(updated[0][0].toString(), QString());
        QVERIFY(!progress.isEmpty());
        // The last progress report has its two arguments equal, which the assertion compares as
        // done against total.
        QCOMPARE(progress.last()[0].toLongLong(), progress.last()[1].toLongLong());
        QCOMPARE(kit.read(QStringLiteral("Brelk.exe")), program);
        QCOMPARE(kit.read(QStringLiteral("Readme.txt")), QByteArray("new readme"));
        // The version is written with a comma, as "1,4".
        QCOMPARE(kit.setting(Settings::kVersion), QStringLiteral("1,4"));
        QCOMPARE(kit.setting(Settings::kDataVersion), QStringLiteral("17"));
    }
};

BRELK_TEST(TestUpdateRun)
#include "tst_updaterun.moc"
