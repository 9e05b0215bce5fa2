#include "platform/clock.h"
#include "support/testregistry.h"
#include "update/programfile.h"
#include "update/updaterun.h"
#include "update/updatewindow.h"
#include "updatetestkit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

QByteArray thisProgram()
{
    QFile f(QStringLiteral(BRELK_EXE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kProgramNewer("h,1.4,17,h,2100,КБ,h,окна,данные,h,0,0");
const QString kBadSignature = QStringLiteral("Обновление не выполнено. Подпись файла не прошла проверку.");

// How a hostile or broken server signs a file.
enum Forgery
{
    Genuine,
    Missing,        // no .minisig at all
    OtherKey,       // a key pair of anyone's making
    OtherFile,      // a genuine signature, but of another file of the release
    OtherVersion,   // a genuine signature of this file for another release
    ChangedByte,    // the file changed after signing
    ChangedComment, // the trusted comment edited after signing
    Garbage,        // not a signature file
    Expired,        // a manifest whose time is over
};

// Applies a forgery to one file of the kit's release.
void forge(UpdateTestKit &kit, const QString &file, const QByteArray &body, Forgery forgery)
{
    const QString stamp = TestSigner::stamp(file, kit.version, kit.dataVersion);
    switch (forgery) {
    case Genuine:
        kit.serve(file, body);
        break;
    case Missing:
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        break;
    case OtherKey:
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        kit.serveSignature(file, TestSigner().sign(body, stamp));
        break;
    case OtherFile: {
        const QString other = file == QLatin1String("Readme.txt") ? QStringLiteral("program.exe")
                                                                  : QStringLiteral("Readme.txt");
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        kit.serveSignature(file,
                           kit.signer.sign(body, TestSigner::stamp(other, kit.version, kit.dataVersion)));
        break;
    }
    case OtherVersion:
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        kit.serveSignature(
            file, kit.signer.sign(body, TestSigner::stamp(file, QStringLiteral("1.3"), kit.dataVersion)));
        break;
    case ChangedByte: {
        QByteArray changed = body;
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 1);
        kit.serveUnsigned(file, HttpFixture::Route(200, changed));
        kit.serveSignature(file, kit.signer.sign(body, stamp));
        break;
    }
    case ChangedComment: {
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        QByteArray sig = kit.signer.sign(body, stamp);
        sig.replace("expires:2099", "expires:2199");
        kit.serveSignature(file, sig);
        break;
    }
    case Garbage:
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        kit.serveSignature(file, "untrusted comment: x\nnot base64\ntrusted comment: y\nzzz\n");
        break;
    case Expired:
        kit.serveUnsigned(file, HttpFixture::Route(200, body));
        kit.serveSignature(file, kit.signer.sign(body, TestSigner::stamp(file, kit.version, kit.dataVersion,
                                                                         QStringLiteral("2024-03-19"))));
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Forgery)

// A hostile server: whatever it sends, the program file, the readme and the settings stay byte for byte as they
// were, and the player is told the truth.
class TestUpdateTrust : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_program = thisProgram(); }
    void init() { Clock::setTodayForTest(QDate(2024, 3, 20)); }
    void cleanup()
    {
        Clock::setTodayForTest(QDate());
        ProgramFile::stopSwapAfterForTest(-1);
    }

    void hostile_data()
    {
        QTest::addColumn<QString>("file"); // the file forged; the others are genuine
        QTest::addColumn<Forgery>("forgery");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString check = QStringLiteral("Ошибка проверки");
        const QString update = QStringLiteral("Ошибка обновления");
        const struct
        {
            const char *name;
            Forgery forgery;
        } forgeries[] = {{"missing", Missing},
                         {"other key", OtherKey},
                         {"other file's", OtherFile},
                         {"other version's", OtherVersion},
                         {"one byte changed", ChangedByte},
                         {"trusted comment edited", ChangedComment},
                         {"garbage", Garbage}};
        for (const QString &file :
             {QStringLiteral("update.txt"), QStringLiteral("program.exe"), QStringLiteral("Readme.txt")}) {
            for (const auto &f : forgeries) {
                if (file == QLatin1String("update.txt") && f.forgery == OtherVersion)
                    continue; // the manifest names its own version
                QTest::addRow("%s: %s signature", qPrintable(file), f.name)
                    << file << f.forgery << (file == QLatin1String("update.txt") ? check : update)
                    << kBadSignature;
            }
        }
        QTest::newRow("update.txt: expired")
            << "update.txt" << Expired << check
            << "Произошла ошибка при проверке обновления! Сведения об обновлении на сервере устарели. "
               "Попробуйте позже.";
        // Signed by the publisher, and still no program: nothing may be installed that cannot run here.
        QTest::newRow("program.exe: signed, but no program")
            << "program.exe" << Genuine << update
            << "Обновление не выполнено. Скачанный файл не является программой для этого компьютера.\r\n"
               "Программа осталась прежней. Попробуйте обновиться позже.";
    }
    void hostile()
    {
        QFETCH(QString, file);
        QFETCH(Forgery, forgery);
        QFETCH(QString, title);
        QFETCH(QString, text);
        UpdateTestKit kit;
        kit.setSetting(Settings::kUpDate, QStringLiteral("2024-03-20"));
        const QMap<QString, QByteArray> filesBefore = kit.files();
        const QByteArray settingsBefore = kit.settingsFile();

        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        const bool noProgram = forgery == Genuine;
        kit.serve(QStringLiteral("program.exe"), noProgram ? QByteArray("\x7f"
                                                                        "ELF not really")
                                                           : m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        if (file == QLatin1String("update.txt"))
            forge(kit, file, kProgramNewer, forgery);
        else if (!noProgram)
            forge(kit, file, file == QLatin1String("Readme.txt") ? QByteArray("new readme") : m_program,
                  forgery);

        kit.check();
        if (file != QLatin1String("update.txt")) {
            UpdateWindow *w = kit.service->window();
            QVERIFY(w && w->isVisible() && w->updateButton->isEnabled());
            QTest::mouseClick(w->updateButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!kit.boxes.shown.isEmpty(), 10000);
            QVERIFY(w->isVisible());
            QVERIFY(w->updatingNote->isHidden());
        }
        QTRY_COMPARE(kit.boxes.shown.size(), 1);
        QCOMPARE(kit.boxes.shown[0].title, title);
        QCOMPARE(kit.boxes.shown[0].text, text);
        QCOMPARE(kit.boxes.shown[0].icon, MessageBox::Critical);
        QCOMPARE(kit.files(), filesBefore);
        QCOMPARE(kit.settingsFile(), settingsBefore);
        QVERIFY(kit.readmeOpened.isEmpty());
    }

    // Texts from the server are shown as they are written, never as markup: no picture is loaded, no file read,
    // no table laid out, no font changed.
    void textsArePlain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("picture from a device") << "<img src=/dev/zero>";
        QTest::newRow("local file") << "<img src=/etc/hostname>";
        QTest::newRow("font") << "<font size=6 color=red>крупно</font>";
        QTest::newRow("nested tables") << QStringLiteral("<table><tr><td>").repeated(20);
    }
    void textsArePlain()
    {
        QFETCH(QString, text);
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"),
                  QStringLiteral("h,1.4,17,h,2100,\"%1\",h,\"%1\",\"%1\",h,0,0").arg(text).toUtf8());
        kit.check();
        UpdateWindow *w = kit.service->window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->updateSize->text(), QStringLiteral("Размер обновления: 2100 ") + text);
        for (QLabel *label : w->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        for (QLabel *label : {w->serverProgramVersion, w->serverDataVersion}) {
            QTextDocument doc;
            doc.setHtml(label->toolTip());
            QCOMPARE(doc.toPlainText(), QLatin1Char(' ') + text + QLatin1Char(' '));
        }
    }

    // A lower version than the one installed, or than the highest ever installed, is never offered.
    void noDowngrade_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("highest"); // the highest version ever installed, data version
        QTest::newRow("older program, newer data") << QByteArray("h,0.5,17,h,0,КБ,h,p,d,h,0,0") << "";
        QTest::newRow("newer program, older data") << QByteArray("h,1.4,15,h,0,КБ,h,p,d,h,0,0") << "";
        QTest::newRow("below the highest ever installed")
            << QByteArray("h,1.4,17,h,0,КБ,h,p,d,h,0,0") << "1,5 17";
        QTest::newRow("data below the highest ever installed")
            << QByteArray("h,1.4,17,h,0,КБ,h,p,d,h,0,0") << "1,3 18";
    }
    void noDowngrade()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, highest);
        UpdateTestKit kit;
        if (!highest.isEmpty()) {
            kit.setSetting(UpdateRun::kHighestVersion, highest.section(QLatin1Char(' '), 0, 0));
            kit.setSetting(UpdateRun::kHighestDataVersion, highest.section(QLatin1Char(' '), 1, 1));
        }
        kit.serve(QStringLiteral("update.txt"), manifest);
        kit.check();
        UpdateWindow *w = kit.service->window();
        QVERIFY(w && w->isVisible());
        QVERIFY(!w->updateButton->isEnabled());
        QVERIFY(w->serverProgramVersion->toolTip().isEmpty() && w->serverDataVersion->toolTip().isEmpty());
        // A forced press does nothing either.
        w->Timer1_Timer();
        QTest::qWait(200);
        QVERIFY(!kit.server.requests.contains(UpdateTestKit::folder() + QStringLiteral("program.exe")));
    }

    // An update records the highest version ever installed, so that no later manifest can go back below it.
    void recordsHighest()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("program.exe"), m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.check();
        QTest::mouseClick(kit.service->window()->updateButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!kit.boxes.shown.isEmpty(), 10000);
        QCOMPARE(kit.boxes.shown[0].text, QStringLiteral("Обновлено! Необходимо перезапустить программу."));
        QCOMPARE(kit.setting(Settings::kVersion), QStringLiteral("1,4"));
        QCOMPARE(kit.setting(UpdateRun::kHighestVersion), QStringLiteral("1,4"));
        QCOMPARE(kit.setting(UpdateRun::kHighestDataVersion), QStringLiteral("17"));
    }

    // The highest version is on record before the new program takes the name: a store that refuses it stops the
    // update with nothing renamed, and a process killed right after the new program is in place has recorded it.
    void highestBeforeSwap_data()
    {
        QTest::addColumn<bool>("storeBlocked");
        QTest::newRow("store refuses the write") << true;
        QTest::newRow("killed once the new program is in place") << false;
    }
    void highestBeforeSwap()
    {
        QFETCH(bool, storeBlocked);
        UpdateTestKit kit;
        kit.serve(QStringLiteral("program.exe"), m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.check();
        const QMap<QString, QByteArray> filesBefore = kit.files();
        // A directory in the way of the settings file refuses every write, the superuser's too.
        const QString store = Settings::Key::filePath(kit.t.env.settingsRoot, Settings::kKeyPath);
        if (storeBlocked)
            QVERIFY(QFile::remove(store) && QDir().mkpath(store));
        else
            ProgramFile::stopSwapAfterForTest(ProgramFile::StepNewPlaced);
        QTest::mouseClick(kit.service->window()->updateButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !kit.boxes.shown.isEmpty(); }, 10000));

        if (storeBlocked) {
            QCOMPARE(kit.boxes.shown.size(), 1);
            QCOMPARE(kit.boxes.shown[0].text,
                     UpdateMessages::notUpdated(
                         QStringLiteral("Не удалось записать номер новой версии в настройки."))
                         .text);
            QCOMPARE(kit.files(), filesBefore);
        } else {
            QCOMPARE(kit.read(QStringLiteral("Brelk.exe")), m_program);
            QCOMPARE(kit.setting(UpdateRun::kHighestVersion), QStringLiteral("1,4"));
            QCOMPARE(kit.setting(UpdateRun::kHighestDataVersion), QStringLiteral("17"));
        }
    }

    // A window left open past the manifest's expiry installs nothing: the expiry is checked again on "Обновить".
    void expiredWhileTheWindowWasOpen()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("program.exe"), m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme"));
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.serveSignature(
            QStringLiteral("update.txt"),
            kit.signer.sign(kProgramNewer, TestSigner::stamp(QStringLiteral("update.txt"), kit.version,
                                                             kit.dataVersion, QStringLiteral("2024-03-20"))));
        kit.check();
        QVERIFY(kit.service->window() && kit.service->window()->updateButton->isEnabled());
        const QMap<QString, QByteArray> filesBefore = kit.files();
        const QByteArray settingsBefore = kit.settingsFile();
        Clock::setTodayForTest(QDate(2024, 3, 21));
        QTest::mouseClick(kit.service->window()->updateButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !kit.boxes.shown.isEmpty(); }, 10000));
        QCOMPARE(kit.boxes.shown[0].title, QStringLiteral("Ошибка обновления"));
        QVERIFY(kit.boxes.shown[0].text.contains(QStringLiteral("Программа осталась прежней.")));
        QVERIFY(!kit.server.requests.contains(UpdateTestKit::folder() + QStringLiteral("program.exe")));
        QCOMPARE(kit.files(), filesBefore);
        QCOMPARE(kit.settingsFile(), settingsBefore);
    }

    // The check does not hold the caller: it returns while the server is still silent, and every window stays
    // usable meanwhile.
    void checkDoesNotBlock()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"), HttpFixture::Route(200, kProgramNewer, HttpFixture::Stall));
        kit.mainWindow.show();
        QElapsedTimer clock;
        clock.start();
        kit.service->check();
        QVERIFY(clock.elapsed() < 200);
        QVERIFY(kit.mainWindow.isEnabled());
        QVERIFY(kit.service->window() && kit.service->window()->isBusy());
        kit.mainWindow.close();
        QVERIFY(!kit.mainWindow.isVisible());
        QTRY_COMPARE(kit.boxes.shown.size(), 1); // the stall ends in the error, later
    }

    // "Отмена" and the close box end a running download at once and leave nothing behind.
    void cancel_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QString>("slowFile"); // the file still coming when the player gives up
        QTest::newRow("Отмена") << false << "program.exe";
        QTest::newRow("close box") << true << "program.exe";
        // The new program is already whole beside the old one by then.
        QTest::newRow("Отмена during the readme") << false << "Readme.txt";
        QTest::newRow("close box during the readme") << true << "Readme.txt";
    }
    void cancel()
    {
        QFETCH(bool, closeBox);
        QFETCH(QString, slowFile);
        UpdateTestKit kit;
        UpdateServer slow = kit.serverSettings;
        slow.transfer.silenceMs = 60000;
        slow.transfer.minBytesPerSecond = 0;
        kit.restart(slow);
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.serve(QStringLiteral("program.exe"), m_program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme ").repeated(1000));
        kit.serve(slowFile, HttpFixture::Route(200, kit.signedBodies.value(slowFile), HttpFixture::Trickle));
        kit.check();
        const QMap<QString, QByteArray> filesBefore = kit.files();
        const QByteArray settingsBefore = kit.settingsFile();
        QPointer<UpdateWindow> w = kit.service->window();
        QTest::mouseClick(w->updateButton, Qt::LeftButton);
        QCOMPARE(w->closeButton->text(), QStringLiteral("Отмена"));
        // Progress: bytes of the total.
        QTRY_VERIFY(w->progressLine->isVisible());
        QTRY_VERIFY(kit.server.requests.contains(UpdateTestKit::folder() + slowFile));
        QTest::qWait(100);
        QVERIFY(w->progressLine->text().startsWith(QStringLiteral("Скачано ")));
        QVERIFY(w->progressLine->text().endsWith(QStringLiteral(" КБ")));
        QVERIFY2(w->isBusy(), qPrintable(kit.boxes.shown.value(0).text));

        QElapsedTimer clock;
        clock.start();
        if (closeBox)
            w->close();
        else
            QTest::mouseClick(w->closeButton, Qt::LeftButton);
        QVERIFY(clock.elapsed() < 200);
        if (closeBox) {
            QTRY_VERIFY(!w);
        } else {
            QVERIFY(w->isVisible() && !w->isBusy());
            QCOMPARE(w->closeButton->text(), QStringLiteral("Не обновлять"));
            QVERIFY(w->updateButton->isEnabled());
            QVERIFY(w->updatingNote->isHidden() && w->progressLine->isHidden());
        }
        QTest::qWait(300);
        QVERIFY(kit.boxes.shown.isEmpty());
        QCOMPARE(kit.files(), filesBefore);
        QCOMPARE(kit.settingsFile(), settingsBefore);
    }

    // A check started while an update downloads (as the reminder may) leaves that window and its work alone, and
    // so does one started while the window's own message box is open.
    void checkDuringUpdate()
    {
        UpdateTestKit kit;
        kit.serve(QStringLiteral("update.txt"), kProgramNewer);
        kit.serve(QStringLiteral("program.exe"), HttpFixture::Route(200, m_program, HttpFixture::Stall));
        kit.check();
        QPointer<UpdateWindow> w = kit.service->window();
        QTest::mouseClick(w->updateButton, Qt::LeftButton);
        QTRY_VERIFY(w->isBusy() && w->updatingNote->isVisible() && !w->updateTimer->isActive());
        kit.service->check();
        QVERIFY(w);
        QCOMPARE(kit.service->window(), w.data());
        QVERIFY(w->isBusy());

        // The stall ends in the failure box; a new check is asked for from inside it.
        bool checkedInside = false;
        MessageBox::setHandler([&](const MessageBox::Shown &box) {
            kit.boxes.shown.append(box);
            if (!checkedInside) {
                checkedInside = true;
                kit.service->check();
                QTest::qWait(50);
            }
            return MessageBox::AnswerOk;
        });
        QTRY_VERIFY_WITH_TIMEOUT(checkedInside, 10000);
        QTest::qWait(100);
        QVERIFY(w && w->isVisible() && !w->isBusy());
        QCOMPARE(kit.service->window(), w.data());
        QVERIFY(w->updateButton->isEnabled());
        QCOMPARE(kit.boxes.shown.size(), 1);
    }

private:
    QByteArray m_program;
};

BRELK_TEST(TestUpdateTrust)
#include "tst_updatetrust.moc"
