#include "httpfixture.h"
#include "platform/downloader.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWidget>

// One transfer from the local test server: the file appears whole or not at all.
class TestDownloader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fetch_data()
    {
        QTest::addColumn<HttpFixture::Route>("route");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("status");
        const QByteArray body = QByteArray("manifest body ").repeated(1000);
        QTest::newRow("whole body") << HttpFixture::Route{200, body} << qint64(-1) << int(Downloader::Ok);
        QTest::newRow("404") << HttpFixture::Route{404, "not here"} << qint64(-1)
                             << int(Downloader::HttpError);
        QTest::newRow("500") << HttpFixture::Route{500, "oops"} << qint64(-1) << int(Downloader::HttpError);
        QTest::newRow("closed mid-body") << HttpFixture::Route{200, body, HttpFixture::CloseMidBody}
                                         << qint64(-1) << int(Downloader::NetworkError);
        QTest::newRow("stall past the timeout")
            << HttpFixture::Route{200, body, HttpFixture::Stall} << qint64(-1) << int(Downloader::Timeout);
        QTest::newRow("empty body") << HttpFixture::Route{200, QByteArray()} << qint64(-1)
                                    << int(Downloader::Empty);
        QTest::newRow("past the size limit")
            << HttpFixture::Route{200, body} << qint64(1000) << int(Downloader::TooLarge);
        QTest::newRow("redirect on the same server")
            << HttpFixture::Route{302, {}, HttpFixture::Redirect, "/moved/file"} << qint64(-1)
            << int(Downloader::Ok);
        QTest::newRow("redirect to plain http elsewhere")
            << HttpFixture::Route{302, {}, HttpFixture::Redirect, "http://example.org/file"} << qint64(-1)
            << int(Downloader::InsecureAddress);
    }
    void fetch()
    {
        QFETCH(HttpFixture::Route, route);
        QFETCH(qint64, limit);
        QFETCH(int, status);
        const QByteArray body = QByteArray("manifest body ").repeated(1000);
        HttpFixture server;
        server.serve(QStringLiteral("/file"), route);
        server.serve(QStringLiteral("/moved/file"), body);
        TempEnvironment t;
        const QString target = t.path(QStringLiteral("program/Update.temp"));
        QWidget window;
        bool disabledMeanwhile = false;
        server.onRequest = [&](const QString &) { disabledMeanwhile = !window.isEnabled(); };

        QElapsedTimer clock;
        clock.start();
        const Downloader::Status result =
            Downloader::fetch(&window, server.url(QStringLiteral("/file")), target, {300, limit});
        QCOMPARE(int(result), status);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(disabledMeanwhile);
        QVERIFY(window.isEnabled());
        const QStringList left = QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (status == Downloader::Ok) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), body);
            QCOMPARE(left, QStringList(QStringLiteral("Update.temp")));
        } else {
            QCOMPARE(left, QStringList());
        }
    }

    // A failed transfer leaves a file that was there before as it was.
    void failureKeepsPreviousFile()
    {
        HttpFixture server;
        server.serve(QStringLiteral("/Readme.txt"), {200, "new readme", HttpFixture::CloseMidBody});
        TempEnvironment t;
        const QString target = t.env.readmePath();
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old readme");
        f.close();
        QCOMPARE(Downloader::fetch(nullptr, server.url(QStringLiteral("/Readme.txt")), target, {300, -1}),
                 Downloader::NetworkError);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old readme"));
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://brelk.example.org/projects/brelk/sprav/update.txt" << true;
        QTest::newRow("http elsewhere") << "http://brelk.example.org/update.txt" << false;
        QTest::newRow("http on the loopback") << "http://127.0.0.1:8080/update.txt" << true;
        QTest::newRow("ftp") << "ftp://brelk.example.org/update.txt" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
    }
    void addresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(Downloader::isAllowedAddress(QUrl(url)), allowed);
    }
};

BRELK_TEST(TestDownloader)
#include "tst_downloader.moc"
