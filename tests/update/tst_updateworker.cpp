/*
 * Tests the update started from the window. Pressing Command1 shows Label9 and starts Timer1, and
 * the work runs on the timer's tick. The outcome is seen through the message boxes the kit
 * records, the files in the program directory, the settings file and the readme the kit records as
 * opened. On success the downloaded program takes the name Brelk.exe, the old program stays as
 * Brelk.exe.temp until the next reminder, the versions are stored, and the readme is replaced and
 * opened. Each failure row checks that the directory and the settings are byte for byte unchanged.
 * Declining writes nothing, and a double press runs the update once.
 */
#include "platform/clock.h"
#include "support/testregistry.h"
#include "update/form_update.h"
#include "updatetestkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace {

QByteArray thisProgram()
{
    QFile f(QStringLiteral(BRELK_EXE));
    // Returns an empty array when the binary cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Shows the update window for a manifest and presses "Обновить"; returns once the worker has spoken.
bool pressUpdate(UpdateTestKit &kit, const QByteArray &manifest)
{
    kit.serve(QStringLiteral("update.txt"), manifest);
    kit.check();
    Form_Update *w = kit.service->window();
    // The result is false when the manifest produced no window or no offer.
    if (!w || !w->Command1->isEnabled())
        return false;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // Right after the click the note and the timer must be up and no box may have appeared yet,
    // which shows that the click only schedules the work.
    if (!w->Label9->isVisible() || !w->Timer1->isActive() || !kit.boxes.shown.isEmpty())
        return false; // the work starts on the timer's tick, not on the click
    // Waits up to 10 s for the first box.
    return QTest::qWaitFor([&] { return !kit.boxes.shown.isEmpty(); }, 10000);
}

// Only the program is newer here (1.4 against the local 1.3), and the data stays at 16.
const QByteArray kProgramNewer("h,1.4,16,h,2100,КБ,h,окна,данные,h,0,0");
// Only the data is newer here (17), and the program stays at 1.3.
const QByteArray kDataNewer("h,1.3,17,h,2100,КБ,h,окна,данные,h,0,0");

} // namespace

// "Обновить": the new program downloaded and swapped in, the versions recorded, the readme refreshed.
class TestUpdateWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_program = thisProgram(); }
    void init() { Clock::setTodayForTest(QDate(2024, 3, 20)); }
    void cleanup() { Clock::setTodayForTest(QDate()); }

    void update_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("dataVersion");
        QTest::addColumn<bool>("readme");
        // The running column gives the program's file name to the kit. The second row checks a
        // name other than Brelk.exe, and the checks below expect the same file names in both rows.
        QTest::newRow("program newer, Brelk.exe") << "Brelk.exe" << kProgramNewer << "1,4"
                                                  << "16" << true;
        QTest::newRow("program newer, another name") << "справочник" << kProgramNewer << "1,4"
                                                     << "16" << true;
        // A data-only update keeps version "1,3", leaves the old readme and opens no readme.
        QTest::newRow("data only") << "Brelk.exe" << kDataNewer << "1,3"
                                   << "17" << false;
    }
    void update()
    {
        QFETCH(QString, running);
        QFETCH(QByteArray, manifest);
        QFETCH(QString, version);
        QFETCH(QString, dataVersion);
        QFETCH(bool, readme);
        // The kit's directory starts with the old program and "old readme", as the later
        // comparisons show.
        UpdateTestKit kit(running);
        kit.serve(QStringLiteral("program.exe"), m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        QVERIFY(pressUpdate(kit, manifest));

        QCOMPARE(kit.boxes.shown.size(), 1);
        QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Обновление"));
        QCOMPARE(kit.boxes.shown[0].text, QStringLiteral("Обновлено! Необходимо перезапустить программу."));
        QCOMPARE(kit.boxes.shown[0].icon, MessageBox::Exclamation);
        // The window closes after the success message.
        QVERIFY(!kit.service->window()->isVisible());

        QCOMPARE(kit.read(QStringLiteral("Brelk.exe")), m_program);
        QVERIFY(QFileInfo(kit.path(QStringLiteral("Brelk.exe"))).isExecutable());
        // The old program is kept beside the new one under the ".temp" suffix rather than deleted.
        QCOMPARE(kit.read(QStringLiteral("Brelk.exe.temp")), QByteArray("old program"));
        // Exactly these three files remain, so no leftover download is allowed.
        QCOMPARE(kit.files().keys(),
                 QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Brelk.exe.temp"),
                              QStringLiteral("Readme.txt")}));
        QCOMPARE(kit.setting(Settings::kVersion), version);
        QCOMPARE(kit.setting(Settings::kDataVersion), dataVersion);
        QCOMPARE(kit.read(QStringLiteral("Readme.txt")),
                 readme ? QByteArray("new readme") : QByteArray("old readme"));
        // The readme opens after the message, already the new one.
        QCOMPARE(kit.readmeOpened, readme ? QList<QByteArray>{"new readme"} : QList<QByteArray>{});

        // The next start's reminder clears the old program away.
        kit.service = std::make_unique<UpdateService>(
            kit.t.env, &kit.mainWindow, [] {}, UpdateServer{});
        // A fresh service's reminder on the same day removes Brelk.exe.temp; its callback is empty
        // and the server settings are defaults.
        kit.service->reminder(QDate(2024, 3, 20));
        QCOMPARE(kit.files().keys(),
                 QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Readme.txt")}));
    }

    // Whatever the server sends, a failed update leaves the directory and the settings exactly as they were.
    void failure_data()
    {
        // The rows cover every way the program download or the swap can fail: an HTTP error, a cut
        // or stalled transfer, a body that is not a whole program, a redirect to plain http, an
        // old-program slot that cannot be cleared, and a directory that cannot be written.
        QTest::addColumn<HttpFixture::Route>("program");
        QTest::addColumn<QString>("blocker"); // a directory in the way of this name
        QTest::addColumn<bool>("readOnly");
        const QByteArray p = thisProgram();
        QTest::newRow("404") << HttpFixture::Route(404, "not found") << QString() << false;
        QTest::newRow("closed mid-body")
            << HttpFixture::Route(200, p, HttpFixture::CloseMidBody) << QString() << false;
        QTest::newRow("stall past the timeout")
            << HttpFixture::Route(200, p, HttpFixture::Stall) << QString() << false;
        QTest::newRow("a byte now and then")
            << HttpFixture::Route(200, p, HttpFixture::Trickle) << QString() << false;
        QTest::newRow("empty body") << HttpFixture::Route(200, QByteArray()) << QString() << false;
        QTest::newRow("not an executable")
            << HttpFixture::Route(200, "<html>program</html>") << QString() << false;
        QTest::newRow("truncated executable")
            << HttpFixture::Route(200, p.left(p.size() - 100)) << QString() << false;
        QTest::newRow("redirect to plain http elsewhere")
            << HttpFixture::Route(302, {}, HttpFixture::Redirect, "http://example.org/program.exe")
            << QString() << false;
        // A non-empty directory at Brelk.exe.temp keeps the old program from being moved aside.
        QTest::newRow("old program cannot be cleared")
            << HttpFixture::Route(200, p) << "Brelk.exe.temp" << false;
        QTest::newRow("program directory read-only") << HttpFixture::Route(200, p) << QString() << true;
    }
    void failure()
    {
        QFETCH(HttpFixture::Route, program);
        QFETCH(QString, blocker);
        QFETCH(bool, readOnly);
        // A process running as root ignores the permission bits, so this row could not fail as
        // intended.
        if (readOnly && ::geteuid() == 0)
            QSKIP("permissions do not hold the superuser back");
        UpdateTestKit kit;
        kit.serve(QStringLiteral("program.exe"), program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        if (!blocker.isEmpty())
            QVERIFY(QDir(kit.t.env.programDir).mkpath(blocker + QStringLiteral("/inside")));
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.check();
        // The snapshot is taken after the check and after the blocker is made, so only the press
        // itself is judged.
        const QMap<QString, QByteArray> filesBefore = kit.files();
        const QByteArray settingsBefore = kit.settingsFile();
        // The directory turns read-only only after the snapshot, so the kit could still read and
        // set things up.
        if (readOnly)
            QFile::setPermissions(kit.t.env.programDir, QFile::ReadOwner | QFile::ExeOwner);

        QTest::mouseClick(kit.service->window()->Command1, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !kit.boxes.shown.isEmpty(); }, 10000));
        // Write permission comes back as soon as the box shows, before any of the checks below.
        if (readOnly)
            QFile::setPermissions(kit.t.env.programDir,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(kit.boxes.shown.size(), 1);
        QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Ошибка обновления"));
        QCOMPARE(kit.boxes.shown[0].icon, MessageBox::Critical);
        // Every failure text opens with the same prefix and says that the program stayed as it
        // was.
        QVERIFY(kit.boxes.shown[0].text.startsWith(QStringLiteral("Обновление не выполнено. ")));
        QVERIFY(kit.boxes.shown[0].text.contains(QStringLiteral("Программа осталась прежней.")));
        QCOMPARE(kit.files(), filesBefore);
        QCOMPARE(kit.settingsFile(), settingsBefore);
        QVERIFY(kit.readmeOpened.isEmpty());
        // The window stays, ready to try again or to be closed.
        Form_Update *w = kit.service->window();
        QVERIFY(w && w->isVisible() && w->isEnabled());
        QVERIFY(w->Command1->isEnabled());
        QVERIFY(w->Label9->isHidden());
    }

    // The program is in place, so the update stands; the readme that did not come keeps the old one.
    void readmeMissing()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("program.exe"), m_program);
        // The readme transfer is cut after the program is already in place.
        kit.serve(QStringLiteral("Readme.txt"),
                  HttpFixture::Route(200, "new readme", HttpFixture::CloseMidBody));
        QVERIFY(pressUpdate(kit, kProgramNewer));
        QCOMPARE(kit.boxes.shown[0].text, QStringLiteral("Обновлено! Необходимо перезапустить программу."));
        QCOMPARE(kit.read(QStringLiteral("Brelk.exe")), m_program);
        QCOMPARE(kit.setting(Settings::kVersion), QStringLiteral("1,4"));
        // The old readme is opened, since the new one never arrived whole.
        QCOMPARE(kit.readmeOpened, QList<QByteArray>{"old readme"});
        QCOMPARE(kit.files().keys(),
                 QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Brelk.exe.temp"),
                              QStringLiteral("Readme.txt")}));
    }

    // "Не обновлять" and the close box discard the window and write nothing.
    void declined_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Не обновлять") << false;
        QTest::newRow("close box") << true;
    }
    void declined()
    {
        QFETCH(bool, closeBox);
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.check();
        const QByteArray settingsBefore = kit.settingsFile();
        QPointer<Form_Update> w = kit.service->window();
        QVERIFY(w);
        if (closeBox)
            w->close();
        else
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        QTRY_VERIFY(!w);
        // The 700 ms wait gives any stray timer tick time to write or to ask the server.
        QTest::qWait(700);
        QCOMPARE(kit.settingsFile(), settingsBefore);
        // The manifest is fetched only by the check, so declining causes no second request.
        QCOMPARE(kit.server.requests.count(UpdateTestKit::folder() + QStringLiteral("update.txt")), 1);
        QVERIFY(!kit.server.requests.contains(UpdateTestKit::folder() + QStringLiteral("program.exe")));
        QVERIFY(kit.boxes.shown.isEmpty());
    }

    // Pressing twice before the tick still updates once.
    void runsOnce()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("program.exe"), m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        kit.serve(QStringLiteral("update.txt"), kDataNewer);
        kit.check();
        Form_Update *w = kit.service->window();
        // Both presses come before the event loop runs, so Timer1 has not ticked between them.
        w->Command1_Click();
        w->Command1_Click();
        QVERIFY(QTest::qWaitFor([&] { return !kit.boxes.shown.isEmpty(); }, 10000));
        QTest::qWait(700);
        QCOMPARE(kit.boxes.shown.size(), 1);
        // Even with a data-only manifest the program file is fetched, and only once.
        QCOMPARE(kit.server.requests.count(UpdateTestKit::folder() + QStringLiteral("program.exe")), 1);
    }

private:
    // The binary is read once in initTestCase and shared by every test.
    QByteArray m_program;
};

BRELK_TEST(TestUpdateWorker)
#include "tst_updateworker.moc"
