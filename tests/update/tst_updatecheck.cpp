/*
 * Drives the update service through UpdateTestKit, which serves files from an HTTP fixture,
 * records message boxes and their answers, and exposes settings and the program directory. init
 * pins today to 2024-03-20 and the Russian locale, so stored dates and version labels with a
 * decimal comma come out fixed, and cleanup undoes both. window checks the labels, tooltips and
 * twip-based layout of the update window for each kind of manifest. failures checks the error box
 * reached both from a direct check and from the reminder. The remaining tests cover left-over
 * files, a read-only program directory, window replacement and the reminder's timing.
 */
#include "platform/clock.h"
#include "platform/twips.h"
#include "support/testregistry.h"
#include "update/form_update.h"
#include "updatetestkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <unistd.h>

namespace {
// A tooltip as the player reads it.
QString tipText(const QWidget *w)
{
    QTextDocument doc;
    // Tooltips are HTML; the document turns them into the plain text the player sees, and an empty
    // tooltip gives an empty string.
    doc.setHtml(w->toolTip());
    return w->toolTip().isEmpty() ? QString() : doc.toPlainText();
}

const QString kErrorText =
    QStringLiteral("Произошла ошибка при проверке обновления! Возможно, компьютер не подключен "
                   "к Интернету.\r\nИли не удаётся соединиться с сервером. Попробуйте позже.");
} // namespace

// The reminder two seconds after start and the check that shows the update window.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Clock::setTodayForTest(QDate(2024, 3, 20));
        // The Russian locale writes 1.3 as "1,3", which is the form the labels and the kVersion
        // setting are compared against.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }
    void cleanup()
    {
        Clock::setTodayForTest(QDate());
        QLocale::setDefault(QLocale::c());
    }

    void window_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("programTip");
        QTest::addColumn<QString>("dataTip");
        QTest::addColumn<QString>("serverVersion"); // Label3 without its caption
        QTest::addColumn<QString>("carried");       // Label10, Label12
        QTest::addColumn<int>("notices");           // 1 = Label6, 2 = Label11

        // Reading the rows against each other: field 1 is the program version, 2 the data version,
        // 4 and 5 the size and unit, 7 and 8 the program and data change texts, and 10 and 11 the
        // two notice flags. Installed versions are 1,3 and 16, so equal versions leave Command1
        // disabled and both tooltips empty.
        QTest::newRow("equal versions") << QByteArray("h,1.3,16,h,0,КБ,h,prog,data,h,0,0") << false << ""
                                        << ""
                                        << "1,3"
                                        << "1,3 16" << 0;
        // Only the data version is ahead, so only Label4 gets a tooltip, which holds the data
        // change text padded with a blank on each side.
        QTest::newRow("data newer") << QByteArray("h,1.3,17,h,2100,КБ,h,prog,data,h,0,0") << true << ""
                                    << " data "
                                    << "1,3"
                                    << "1,3 17" << 0;
        QTest::newRow("program newer")
            << QByteArray("h,1.4,16,h,2100,КБ,h,prog,data,h,0,0") << true << " prog "
            << ""
            << "1,4"
            << "1,4 16" << 0;
        // Quoted fields keep their commas, and CRLF row breaks count as field separators, so the
        // fields sit at the same positions as in the one-line rows.
        QTest::newRow("both newer, quoted field with a comma")
            << QByteArray("\"Версия\",1.4,17\r\n\"Размер\",2100,\"КБ\"\r\n"
                          "\"Изменения\",\"окна, карта\",\"бункер, шахта\"\r\n\"Пауза\",0,0\r\n")
            << true << " окна, карта "
            << " бункер, шахта "
            << "1,4"
            << "1,4 17" << 0;
        // An older server is never offered: the button stays disabled.
        QTest::newRow("older server") << QByteArray("h,1.2,15,h,0,КБ,h,prog,data,h,0,0") << false << ""
                                      << ""
                                      << "1,2"
                                      << "1,2 15" << 0;
        QTest::newRow("paused") << QByteArray("h,1.3,16,h,0,КБ,h,,,h,1,0") << false << ""
                                << ""
                                << "1,3"
                                << "1,3 16" << 1;
        // Both flags set gives mask 3, both notice labels shown.
        QTest::newRow("both notices") << QByteArray("h,1.3,16,h,0,КБ,h,,,h,1,1") << false << ""
                                      << ""
                                      << "1,3"
                                      << "1,3 16" << 3;
    }
    void window()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, enabled);
        QFETCH(QString, programTip);
        QFETCH(QString, dataTip);
        QFETCH(QString, serverVersion);
        QFETCH(QString, carried);
        QFETCH(int, notices);
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"), manifest);
        kit.check();

        Form_Update *w = kit.service->window();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(kit.boxes.shown.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Обновление"));
        QCOMPARE(w->Label1->text(), QStringLiteral("Версия программы: 1,3"));
        QCOMPARE(w->Label2->text(), QStringLiteral("Версия данных: 16"));
        QCOMPARE(w->Label3->text(), QStringLiteral("Версия программы: ") + serverVersion);
        QCOMPARE(w->Label10->text() + QLatin1Char(' ') + w->Label12->text(), carried);
        QVERIFY(w->Label5->text().startsWith(QStringLiteral("Размер обновления: ")));
        QVERIFY(w->Label5->text().endsWith(QStringLiteral(" КБ")));
        QCOMPARE(w->Command1->isEnabled(), enabled);
        QCOMPARE(tipText(w->Label3), programTip);
        QCOMPARE(tipText(w->Label4), dataTip);
        QVERIFY(w->Label9->isHidden() && w->Label10->isHidden() && w->Label12->isHidden());
        QCOMPARE(w->Label6->isVisible(), bool(notices & 1));
        QCOMPARE(w->Label11->isVisible(), bool(notices & 2));
        // The notices take the room below the frames and push the buttons down.
        const int height = notices ? 4770 - 480 : 3615;
        const int buttons = notices ? 3720 : 3000;
        QCOMPARE(w->size(), QSize(Twips::toPixels(6435), Twips::toPixels(height)));
        QCOMPARE(w->Command1->y(), Twips::toPixels(buttons));
        QCOMPARE(w->Command2->y(), Twips::toPixels(buttons));
        if (notices)
            QVERIFY(w->rect().contains(w->Label6->geometry()) && w->rect().contains(w->Command2->geometry()));
        // With both, the last notice covers the first rather than mixing with it.
        if (notices == 3) {
            QVERIFY(w->Label11->autoFillBackground());
            // childAt at Label6's centre returns Label11, so Label11 lies on top, and its filled
            // background hides Label6.
            QCOMPARE(w->childAt(w->Label6->geometry().center()), w->Label11);
        }
        // A check leaves the program's directory alone.
        QCOMPARE(kit.files().keys(),
                 QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Readme.txt")}));
        // Even a check that offers nothing records today as the check day and stores the installed
        // version in locale form.
        QCOMPARE(kit.setting(Settings::kUpDate), QStringLiteral("2024-03-20"));
        QCOMPARE(kit.setting(Settings::kVersion), QStringLiteral("1,3"));
    }

    void emptyStoreReadsAsZero()
    {
        UpdateTestKit kit;
        // An empty version and a non-numeric data version both read as 0, so the served 1.3 and 16
        // count as newer and the button is enabled.
        kit.setSetting(Settings::kVersion, QString());
        kit.setSetting(Settings::kDataVersion, QStringLiteral("мусор"));
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.3,16,h,0,КБ,h,p,d,h,0,0"));
        kit.check();
        QVERIFY(kit.service->window());
        QCOMPARE(kit.service->window()->Label1->text(), QStringLiteral("Версия программы: 0"));
        QCOMPARE(kit.service->window()->Label2->text(), QStringLiteral("Версия данных: 0"));
        QVERIFY(kit.service->window()->Command1->isEnabled());
    }

    void failures_data()
    {
        QTest::addColumn<HttpFixture::Route>("route");
        QTest::addColumn<QString>("text");
        const QString unreadable =
            QStringLiteral("Произошла ошибка при проверке обновления! Сервер прислал "
                           "сведения об обновлении, которые программа не может прочитать.");
        QTest::newRow("no manifest") << HttpFixture::Route(404, "not found") << kErrorText;
        QTest::newRow("server stalls") << HttpFixture::Route(200, "h,1.4", HttpFixture::Stall) << kErrorText;
        QTest::newRow("closed mid-body")
            << HttpFixture::Route(200, "h,1.4,17,h,0,КБ,h,p,d,h,0,0", HttpFixture::CloseMidBody)
            << kErrorText;
        // 10 << 20 is 10,485,760 bytes; a body this large gets the connection error text, not the
        // unreadable one.
        QTest::newRow("ten megabytes") << HttpFixture::Route(200, QByteArray(10 << 20, ',')) << kErrorText;
        // Signed, so it came from the publisher, but not something the program can read.
        QTest::newRow("ends early") << HttpFixture::Route(200, "h,1.4,17,h,0,КБ,h,p,d") << unreadable;
        QTest::newRow("does not parse")
            << HttpFixture::Route(200, "h,новая,17,h,0,КБ,h,p,d,h,0,0") << unreadable;
        // The explicit size keeps the NUL bytes that would otherwise end the literal at its first
        // character.
        QTest::newRow("binary") << HttpFixture::Route(200, QByteArray("\0\1\2\3\4,5,6,7,8,9,10,11,12", 25))
                                << unreadable;
        // Each of these version fields is a number of some form, yet each is reported as
        // unreadable rather than offered as an update.
        QTest::newRow("version the program cannot hold")
            << HttpFixture::Route(200, "h,1e7,17,h,0,КБ,h,p,d,h,0,0") << unreadable;
        QTest::newRow("version of eight digits")
            << HttpFixture::Route(200, "h,12345678,17,h,0,КБ,h,p,d,h,0,0") << unreadable;
        QTest::newRow("version past every plausible release")
            << HttpFixture::Route(200, "h,9999,17,h,0,КБ,h,p,d,h,0,0") << unreadable;
        QTest::newRow("version far ahead")
            << HttpFixture::Route(200, "h,99,17,h,0,КБ,h,p,d,h,0,0") << unreadable;
    }
    // Whatever the check meets, it shows its error, and the reminder's check does so too, exactly as the menu's.
    void failures()
    {
        QFETCH(HttpFixture::Route, route);
        QFETCH(QString, text);
        // A fresh kit for each path keeps the reminder's question and the menu check's boxes
        // apart.
        for (const bool fromReminder : {false, true}) {
            UpdateTestKit kit;
            kit.serve(QStringLiteral("update.txt"), route);
            QString dayWhenFetched;
            // Records kUpDate at the first request, to show that the day was stored before any
            // response arrived.
            kit.server.onRequest = [&](const QString &) {
                if (dayWhenFetched.isEmpty())
                    dayWhenFetched = kit.setting(Settings::kUpDate);
            };
            if (fromReminder) {
                // The last check on 2024-01-01 is more than 14 days back, so the reminder asks,
                // and the queued Yes makes it run the check; that is why two boxes are expected on
                // this path.
                kit.boxes.answerNext(MessageBox::AnswerYes);
                kit.service->reminder(QDate(2024, 1, 1));
            } else {
                kit.service->check();
            }
            // The fetch finishes asynchronously, so the test waits until it ends with no update
            // window.
            QTRY_VERIFY(!kit.service->window());

            QCOMPARE(kit.server.requests.value(0), UpdateTestKit::folder() + QStringLiteral("update.txt"));
            // The day was recorded before the fetch, whatever came of it.
            QCOMPARE(dayWhenFetched, QStringLiteral("2024-03-20"));
            QCOMPARE(kit.files().keys(),
                     QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Readme.txt")}));
            QCOMPARE(kit.boxes.shown.size(), fromReminder ? 2 : 1);
            const MessageBox::Shown &box = kit.boxes.shown.last();
            QCOMPARE(box.title, QStringLiteral("Ошибка проверки"));
            QCOMPARE(box.text, text);
            QCOMPARE(box.icon, MessageBox::Critical);
            QCOMPARE(box.buttons, MessageBox::Ok);
        }
    }

    // A manifest left in the program's directory by some earlier run is never read: only what this check fetched.
    void leftoverManifestIgnored()
    {
        UpdateTestKit kit;
        // A far newer manifest sits on disk, but no route serves update.txt, so only a connection
        // error can result if the file is ignored.
        kit.write(QStringLiteral("Update.temp"), "h,9.9,99,h,0,КБ,h,p,d,h,0,0");
        kit.check();
        QVERIFY(!kit.service->window());
        QCOMPARE(kit.boxes.shown.size(), 1);
        QCOMPARE(kit.boxes.shown[0].text, kErrorText);
    }

    // A program directory nobody may write to: the check still works; only the update says it cannot be done.
    void readOnlyProgramDirectory()
    {
        UpdateTestKit kit;
        // The effective user id 0 is the superuser.
        if (::geteuid() == 0) {
            // Permissions do not hold the superuser back; sysfs takes no new files from anyone.
            kit.t.env.programDir = QStringLiteral("/sys");
            kit.t.env.programPath = QStringLiteral("/sys/Brelk.exe");
        } else {
            // Owner read and execute only, so nothing can be created in the directory.
            QFile::setPermissions(kit.t.env.programDir, QFile::ReadOwner | QFile::ExeOwner);
        }
        kit.restart(kit.serverSettings);
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,16,h,0,КБ,h,p,d,h,0,0"));
        kit.check();
        Form_Update *w = kit.service->window();
        QVERIFY(w && w->isVisible());
        QVERIFY(kit.boxes.shown.isEmpty());
        // The update starts from the button and reports its failure asynchronously, hence the wait
        // for the box.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTRY_COMPARE(kit.boxes.shown.size(), 1);
        // Write permission comes back before any comparison can end the test early, so the
        // temporary directory can still be removed.
        QFile::setPermissions(kit.t.path(QStringLiteral("program")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Ошибка обновления"));
        QVERIFY(kit.boxes.shown[0].text.contains(QStringLiteral("Не удаётся заменить программу")));
        // The update gives up before downloading the new program.
        QVERIFY(!kit.server.requests.contains(UpdateTestKit::folder() + QStringLiteral("program.exe")));
    }

    void freshWindowEachCheck()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,16,h,0,КБ,h,p,d,h,1,0"));
        kit.check();
        // QPointer becomes null once the first window is deleted, which lets the test see it
        // replaced rather than reused.
        QPointer<Form_Update> first = kit.service->window();
        QVERIFY(first);
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.3,16,h,0,КБ,h,p,d,h,0,0"));
        kit.check();
        QTRY_VERIFY(!first);
        QVERIFY(kit.service->window());
        QCOMPARE(kit.service->window()->Label3->text(), QStringLiteral("Версия программы: 1,3"));
        // The second manifest clears both notice flags, so the new window must not carry over the
        // first one's notice.
        QVERIFY(!kit.service->window()->Label6->isVisibleTo(kit.service->window()));
    }

    void reminder_data()
    {
        QTest::addColumn<QDate>("lastCheck");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("checked");
        // Today is 2024-03-20: 14 days back does not ask, 15 days back does.
        QTest::newRow("14 days") << QDate(2024, 3, 6) << int(MessageBox::AnswerYes) << false << false;
        QTest::newRow("15 days, yes") << QDate(2024, 3, 5) << int(MessageBox::AnswerYes) << true << true;
        QTest::newRow("15 days, no") << QDate(2024, 3, 5) << int(MessageBox::AnswerNo) << true << false;
        // The span crosses 29 February 2024 and is well over the threshold.
        QTest::newRow("a year, across February")
            << QDate(2023, 2, 28) << int(MessageBox::AnswerYes) << true << true;
        // A last check day after today never asks.
        QTest::newRow("in the future") << QDate(2024, 5, 1) << int(MessageBox::AnswerYes) << false << false;
    }
    void reminder()
    {
        QFETCH(QDate, lastCheck);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, checked);
        UpdateTestKit kit;
        kit.setSetting(Settings::kUpDate, lastCheck.toString(Qt::ISODate));
        // A left-over from an earlier update, which the reminder must delete whatever the answer
        // or timing.
        kit.write(QStringLiteral("Brelk.exe.temp"), "previous program");
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,16,h,0,КБ,h,p,d,h,0,0"));
        kit.boxes.answerNext(MessageBox::Answer(answer));
        kit.service->reminder(lastCheck);
        kit.service->reminder(lastCheck); // a second tick asks nothing
        // Waits until the check either never started or has shown its window.
        QTRY_VERIFY(!kit.service->window() || kit.service->window()->isVisible());

        QVERIFY(!QFile::exists(kit.path(QStringLiteral("Brelk.exe.temp"))));
        QCOMPARE(kit.boxes.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Проверка обновления"));
            QCOMPARE(kit.boxes.shown[0].text,
                     QStringLiteral("Возможно, данные программы устарели. Проверить обновление?"));
            QCOMPARE(kit.boxes.shown[0].buttons, MessageBox::YesNo);
        }
        QCOMPARE(kit.server.requests.count(UpdateTestKit::folder() + QStringLiteral("update.txt")),
                 checked ? 1 : 0);
        QCOMPARE(bool(kit.service->window()), checked);
        // Only a check moves the day; "No" leaves the question for the next start.
        QCOMPARE(kit.setting(Settings::kUpDate),
                 checked ? QStringLiteral("2024-03-20") : lastCheck.toString(Qt::ISODate));
    }

    // The running program is never deleted, even when it carries the name of a left-over.
    void reminderSparesRunningProgram()
    {
        // The kit runs the program under the left-over's name; with today as the last check the
        // reminder asks nothing, and the file must keep its contents.
        UpdateTestKit kit(QStringLiteral("Brelk.exe.temp"));
        kit.service->reminder(QDate(2024, 3, 20));
        QCOMPARE(kit.read(QStringLiteral("Brelk.exe.temp")), QByteArray("old program"));
    }
};

BRELK_TEST(TestUpdateCheck)
#include "tst_updatecheck.moc"
