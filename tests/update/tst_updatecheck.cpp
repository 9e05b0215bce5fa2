#include "platform/clock.h"
#include "platform/twips.h"
#include "support/testregistry.h"
#include "update/form_update.h"
#include "updatetestkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
const QString kErrorText =
    QStringLiteral("Произошла ошибка при проверке обновления! Возможно, компьютер не подключен "
                   "к Интернету.\r\nИли не удаётся соединиться с сервером. Попробуйте позже.");
}

// The reminder two seconds after start and the check that shows the update window.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Clock::setTodayForTest(QDate(2024, 3, 20));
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

        QTest::newRow("equal versions") << QByteArray("h,1.3,16,h,0,КБ,h,prog,data,h,0,0") << false << ""
                                        << ""
                                        << "1,3"
                                        << "1,3 16" << 0;
        QTest::newRow("data newer") << QByteArray("h,1.3,17,h,2100,КБ,h,prog,data,h,0,0") << true << ""
                                    << " data "
                                    << "1,3"
                                    << "1,3 17" << 0;
        QTest::newRow("program newer")
            << QByteArray("h,1.4,16,h,2100,КБ,h,prog,data,h,0,0") << true << " prog "
            << ""
            << "1,4"
            << "1,4 16" << 0;
        QTest::newRow("both newer, quoted field with a comma")
            << QByteArray("\"Версия\",1.4,17\r\n\"Размер\",2100,\"КБ\"\r\n"
                          "\"Изменения\",\"окна, карта\",\"бункер, шахта\"\r\n\"Пауза\",0,0\r\n")
            << true << " окна, карта "
            << " бункер, шахта "
            << "1,4"
            << "1,4 17" << 0;
        QTest::newRow("older server") << QByteArray("h,1.2,15,h,0,КБ,h,prog,data,h,0,0") << false << ""
                                      << ""
                                      << "1,2"
                                      << "1,2 15" << 0;
        QTest::newRow("paused") << QByteArray("h,1.3,16,h,0,КБ,h,,,h,1,0") << false << ""
                                << ""
                                << "1,3"
                                << "1,3 16" << 1;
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
        kit.service->check();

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
        QCOMPARE(w->Label3->toolTip(), programTip);
        QCOMPARE(w->Label4->toolTip(), dataTip);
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
            QCOMPARE(w->childAt(w->Label6->geometry().center()), w->Label11);
        }
        // The manifest is read once and removed.
        QVERIFY(!QFile::exists(kit.path(QStringLiteral("Update.temp"))));
        QCOMPARE(kit.setting(Settings::kUpDate), QStringLiteral("2024-03-20"));
        QCOMPARE(kit.setting(Settings::kVersion), QStringLiteral("1,3"));
    }

    void emptyStoreReadsAsZero()
    {
        UpdateTestKit kit;
        kit.setSetting(Settings::kVersion, QString());
        kit.setSetting(Settings::kDataVersion, QStringLiteral("мусор"));
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.3,16,h,0,КБ,h,p,d,h,0,0"));
        kit.service->check();
        QVERIFY(kit.service->window());
        QCOMPARE(kit.service->window()->Label1->text(), QStringLiteral("Версия программы: 0"));
        QCOMPARE(kit.service->window()->Label2->text(), QStringLiteral("Версия данных: 0"));
        QVERIFY(kit.service->window()->Command1->isEnabled());
    }

    void failures_data()
    {
        QTest::addColumn<HttpFixture::Route>("route");
        QTest::newRow("no manifest") << HttpFixture::Route(404, "not found");
        QTest::newRow("server stalls") << HttpFixture::Route(200, "h,1.4", HttpFixture::Stall);
        QTest::newRow("closed mid-body")
            << HttpFixture::Route(200, "h,1.4,17,h,0,КБ,h,p,d,h,0,0", HttpFixture::CloseMidBody);
        QTest::newRow("ends early") << HttpFixture::Route(200, "h,1.4,17,h,0,КБ,h,p,d");
        QTest::newRow("does not parse") << HttpFixture::Route(200, "h,новая,17,h,0,КБ,h,p,d,h,0,0");
        QTest::newRow("binary") << HttpFixture::Route(200, QByteArray("\0\1\2\3\4,5,6,7,8,9,10,11,12", 25));
        QTest::newRow("ten megabytes") << HttpFixture::Route(200, QByteArray(10 << 20, ','));
    }
    void failures()
    {
        QFETCH(HttpFixture::Route, route);
        for (const bool silent : {false, true}) {
            UpdateTestKit kit;
            kit.serve(QStringLiteral("update.txt"), route);
            QString dayWhenFetched;
            kit.server.onRequest = [&](const QString &) { dayWhenFetched = kit.setting(Settings::kUpDate); };
            kit.service->check(silent);

            QVERIFY(!kit.service->window());
            QCOMPARE(kit.server.requests,
                     QStringList(UpdateTestKit::folder() + QStringLiteral("update.txt")));
            // The day was recorded before the fetch, whatever came of it.
            QCOMPARE(dayWhenFetched, QStringLiteral("2024-03-20"));
            QVERIFY(!QFile::exists(kit.path(QStringLiteral("Update.temp"))));
            QCOMPARE(kit.files().keys(),
                     QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Readme.txt")}));
            if (silent) {
                QVERIFY(kit.boxes.shown.isEmpty());
                continue;
            }
            QCOMPARE(kit.boxes.shown.size(), 1);
            QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Ошибка проверки"));
            QCOMPARE(kit.boxes.shown[0].text, kErrorText);
            QCOMPARE(kit.boxes.shown[0].icon, MessageBox::Critical);
            QCOMPARE(kit.boxes.shown[0].buttons, MessageBox::Ok);
        }
    }

    void freshWindowEachCheck()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,16,h,0,КБ,h,p,d,h,1,0"));
        kit.service->check();
        QPointer<Form_Update> first = kit.service->window();
        QVERIFY(first);
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.3,16,h,0,КБ,h,p,d,h,0,0"));
        kit.service->check();
        QVERIFY(!first);
        QVERIFY(kit.service->window());
        QCOMPARE(kit.service->window()->Label3->text(), QStringLiteral("Версия программы: 1,3"));
        QVERIFY(!kit.service->window()->Label6->isVisibleTo(kit.service->window()));
    }

    void reminder_data()
    {
        QTest::addColumn<QDate>("lastCheck");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("checked");
        QTest::newRow("14 days") << QDate(2024, 3, 6) << int(MessageBox::AnswerYes) << false << false;
        QTest::newRow("15 days, yes") << QDate(2024, 3, 5) << int(MessageBox::AnswerYes) << true << true;
        QTest::newRow("15 days, no") << QDate(2024, 3, 5) << int(MessageBox::AnswerNo) << true << false;
        QTest::newRow("a year, across February")
            << QDate(2023, 2, 28) << int(MessageBox::AnswerYes) << true << true;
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
        kit.write(QStringLiteral("Brelk.exe.temp"), "previous program");
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,16,h,0,КБ,h,p,d,h,0,0"));
        kit.boxes.answerNext(MessageBox::Answer(answer));
        kit.service->reminder(lastCheck);
        kit.service->reminder(lastCheck); // a second tick asks nothing

        QVERIFY(!QFile::exists(kit.path(QStringLiteral("Brelk.exe.temp"))));
        QCOMPARE(kit.boxes.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Проверка обновления"));
            QCOMPARE(kit.boxes.shown[0].text,
                     QStringLiteral("Возможно, данные программы устарели. Проверить обновление?"));
            QCOMPARE(kit.boxes.shown[0].buttons, MessageBox::YesNo);
        }
        QCOMPARE(kit.server.requests.size(), checked ? 1 : 0);
        QCOMPARE(bool(kit.service->window()), checked);
        // Only a check moves the day; "No" leaves the question for the next start.
        QCOMPARE(kit.setting(Settings::kUpDate),
                 checked ? QStringLiteral("2024-03-20") : lastCheck.toString(Qt::ISODate));
    }

    // A check the reminder started ends quietly when the server is away.
    void reminderCheckFailsSilently()
    {
        UpdateTestKit kit;
        kit.boxes.answerNext(MessageBox::AnswerYes);
        kit.service->reminder(QDate(2024, 1, 1));
        QCOMPARE(kit.server.requests.size(), 1);
        QCOMPARE(kit.boxes.shown.size(), 1); // the question only
        QVERIFY(!kit.service->window());
    }

    // The running program is never deleted, even when it carries the name of a left-over.
    void reminderSparesRunningProgram()
    {
        UpdateTestKit kit(QStringLiteral("Brelk.exe.temp"));
        kit.service->reminder(QDate(2024, 3, 20));
        QCOMPARE(kit.read(QStringLiteral("Brelk.exe.temp")), QByteArray("old program"));
    }
};

BRELK_TEST(TestUpdateCheck)
#include "tst_updatecheck.moc"
