/*
 * Drives Downloader::Transfer against a local HttpFixture server and checks which status each
 * server behaviour ends in and what remains in the program directory afterwards. fetch_data pairs
 * a served route and a size limit with the expected status, and fetch replays each row twice, into
 * a file and into memory. The short timeouts from quick keep even the stalled cases well inside
 * the five-second wait. Further tests cancel or delete running transfers, fill the disk mid-write,
 * and check that a failed transfer leaves an existing target as it was. The address and redirect
 * tables test the static scheme checks without a server.
 */
#include "httpfixture.h"
#include "platform/downloader.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {
// Timeouts scaled down for tests: 300 ms of silence, 3 s overall, and fewer than 100 bytes per
// second measured over one-second windows. The rows pass -1 where the whole 14000-byte body must
// be accepted.
Downloader::Options quick(qint64 limit)
{
    Downloader::Options o;
    o.silenceMs = 300;
    o.deadlineMs = 3000;
    o.rateWindowMs = 1000;
    o.minBytesPerSecond = 100;
    o.maxBytes = limit;
    return o;
}

// A file that was there before a transfer, and its reading afterwards.
const QByteArray kOldReadme("old readme");
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file reads as empty, which never equals the old readme text.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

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
        // 14 bytes repeated 1000 times, 14000 in all; the size-limit rows allow only 1000.
        const QByteArray body = QByteArray("manifest body ").repeated(1000);
        QTest::newRow("whole body") << HttpFixture::Route{200, body} << qint64(-1) << int(Downloader::Ok);
        QTest::newRow("404") << HttpFixture::Route{404, "not here"} << qint64(-1)
                             << int(Downloader::HttpError);
        QTest::newRow("500") << HttpFixture::Route{500, "oops"} << qint64(-1) << int(Downloader::HttpError);
        QTest::newRow("closed mid-body") << HttpFixture::Route{200, body, HttpFixture::CloseMidBody}
                                         << qint64(-1) << int(Downloader::NetworkError);
        QTest::newRow("stall past the timeout")
            << HttpFixture::Route{200, body, HttpFixture::Stall} << qint64(-1) << int(Downloader::Timeout);
        // Never silent for long, but far too slow: the rate and the deadline end it.
        QTest::newRow("a byte now and then")
            << HttpFixture::Route{200, body, HttpFixture::Trickle} << qint64(-1) << int(Downloader::Timeout);
        // A 200 response with no body is its own failure and not a successful empty download.
        QTest::newRow("empty body") << HttpFixture::Route{200, QByteArray()} << qint64(-1)
                                    << int(Downloader::Empty);
        QTest::newRow("past the size limit")
            << HttpFixture::Route{200, body} << qint64(1000) << int(Downloader::TooLarge);
        // Announced too large: refused before a byte is written, not once the limit is reached a byte at a time.
        QTest::newRow("announced past the size limit") << HttpFixture::Route{200, body, HttpFixture::Trickle}
                                                       << qint64(1000) << int(Downloader::TooLarge);
        // The redirect route has no body of its own. fetch serves /moved/file with the full body,
        // so Ok here means the redirect was followed.
        QTest::newRow("redirect on the same server")
            << HttpFixture::Route{302, {}, HttpFixture::Redirect, "/moved/file"} << qint64(-1)
            << int(Downloader::Ok);
        // A redirect from the test server's plain-http loopback address to plain http elsewhere
        // must be refused.
        QTest::newRow("redirect to plain http elsewhere")
            << HttpFixture::Route{302, {}, HttpFixture::Redirect, "http://example.org/file"} << qint64(-1)
            << int(Downloader::InsecureAddress);
    }
    void fetch()
    {
        QFETCH(HttpFixture::Route, route);
        QFETCH(qint64, limit);
        QFETCH(int, status);
        // Must match the body in fetch_data, because Ok rows compare against it and the redirect
        // target serves it.
        const QByteArray body = QByteArray("manifest body ").repeated(1000);
        HttpFixture server;
        server.serve(QStringLiteral("/file"), route);
        server.serve(QStringLiteral("/moved/file"), body);
        TempEnvironment t;
        // The target lies inside the program directory, so a listing of that directory shows any
        // temporary file the transfer left.
        const QString target = t.path(QStringLiteral("program/Update.temp"));

        for (const bool toFile : {true, false}) {
            // Each pass starts with an empty record of requests.
            server.requests.clear();
            QElapsedTimer clock;
            clock.start();
            const Downloader::Options options = quick(limit);
            const QUrl url = server.url(QStringLiteral("/file"));
            // With a target path the body goes to the file and data() stays empty; without one it
            // is kept in data().
            const auto owned = toFile ? std::make_unique<Downloader::Transfer>(url, target, options)
                                      : std::make_unique<Downloader::Transfer>(url, options);
            Downloader::Transfer &transfer = *owned;
            QSignalSpy finished(&transfer, &Downloader::Transfer::finished);
            transfer.start();
            QVERIFY(finished.isEmpty()); // heard from the event loop, never from inside start()
            QVERIFY(finished.wait(5000));
            // Exactly one finished signal, even on failure.
            QCOMPARE(finished.size(), 1);
            // The status is the signal's first argument.
            QCOMPARE(finished[0][0].value<Downloader::Status>(), Downloader::Status(status));
            QVERIFY(clock.elapsed() < 5000);
            // Hidden and system files are listed too, so a dot-named temporary file left by an
            // unfinished write counts.
            const QStringList left =
                QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
            if (status == Downloader::Ok) {
                QCOMPARE(transfer.data(), toFile ? QByteArray() : body);
                if (toFile) {
                    QFile f(target);
                    QVERIFY(f.open(QIODevice::ReadOnly));
                    QCOMPARE(f.readAll(), body);
                    // On success only the target remains, with no temporary file beside it.
                    QCOMPARE(left, QStringList(QStringLiteral("Update.temp")));
                    // Removed so the memory pass starts with an empty directory.
                    QFile::remove(target);
                }
            } else {
                // A failure leaves nothing in memory and no file in the directory, whichever
                // destination was used.
                QVERIFY(transfer.data().isEmpty());
                QCOMPARE(left, QStringList());
            }
        }
    }

    // Cancelling ends the transfer at once and leaves no file; deleting a running transfer does the same.
    void cancel()
    {
        HttpFixture server;
        // 100000 bytes sent a little at a time, so the transfer is still running when it is
        // cancelled.
        server.serve(QStringLiteral("/file"), {200, QByteArray(100000, 'x'), HttpFixture::Trickle});
        TempEnvironment t;
        const QString target = t.path(QStringLiteral("program/program.exe"));
        auto *transfer = new Downloader::Transfer(server.url(QStringLiteral("/file")), target, quick(-1));
        QSignalSpy progress(transfer, &Downloader::Transfer::progress);
        QSignalSpy finished(transfer, &Downloader::Transfer::finished);
        transfer->start();
        QVERIFY(progress.wait(2000));
        // The second progress argument is the total taken from the response header, available
        // before the body has arrived.
        QCOMPARE(progress.last()[1].toLongLong(), qint64(100000)); // the total, as announced
        transfer->cancel();
        // cancel() stops the transfer at once; finished follows later through the event loop.
        QVERIFY(!transfer->isRunning());
        QVERIFY(finished.wait(1000));
        QCOMPARE(finished[0][0].value<Downloader::Status>(), Downloader::Cancelled);
        QCOMPARE(QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        delete transfer;

        // The second transfer is deleted while running, without cancel(); that must also leave the
        // directory empty.
        transfer = new Downloader::Transfer(server.url(QStringLiteral("/file")), target, quick(-1));
        transfer->start();
        QTest::qWait(300);
        delete transfer;
        QCOMPARE(QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // A disk that fills up while the body is written: the transfer fails and the previous file stays whole.
    void fullDiskKeepsPreviousFile()
    {
        HttpFixture server;
        server.serve(QStringLiteral("/Readme.txt"), QByteArray("new readme ").repeated(1000));
        TempEnvironment t;
        const QString target = t.env.readmePath();
        QVERIFY(writeFile(target, kOldReadme));
        Downloader::Transfer transfer(server.url(QStringLiteral("/Readme.txt")), target, quick(-1));
        QSignalSpy finished(&transfer, &Downloader::Transfer::finished);
        {
            // The disk-full condition is scoped to the transfer alone, so the reads and listing
            // that follow work normally.
            DiskFullAfter full(1000);
            transfer.start();
            QVERIFY(finished.wait(5000));
        }
        QCOMPARE(finished[0][0].value<Downloader::Status>(), Downloader::WriteError);
        // The old readme is still whole and no partial or temporary file stands beside it.
        QCOMPARE(readFile(target), kOldReadme);
        QCOMPARE(QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList(QStringLiteral("Readme.txt")));
    }

    // A failed transfer leaves a file that was there before as it was.
    void failureKeepsPreviousFile()
    {
        HttpFixture server;
        // The connection closes before the body is complete.
        server.serve(QStringLiteral("/Readme.txt"), {200, "new readme", HttpFixture::CloseMidBody});
        TempEnvironment t;
        const QString target = t.env.readmePath();
        QVERIFY(writeFile(target, kOldReadme));
        Downloader::Transfer transfer(server.url(QStringLiteral("/Readme.txt")), target, quick(-1));
        QSignalSpy finished(&transfer, &Downloader::Transfer::finished);
        transfer.start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished[0][0].value<Downloader::Status>(), Downloader::NetworkError);
        QCOMPARE(readFile(target), kOldReadme);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        // Plain http is allowed only on the loopback; https is allowed anywhere; other schemes are
        // refused.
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

    // A redirect never leaves https for plain http, not even for this machine's loopback.
    void redirects_data()
    {
        // The verdict depends on both ends: a redirect may never move from https to http, but from
        // loopback http it may go to loopback http or to https.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https to https") << "https://a.example.org/u"
                                        << "https://b.example.org/u" << true;
        QTest::newRow("https to http elsewhere") << "https://a.example.org/u"
                                                 << "http://b.example.org/u" << false;
        QTest::newRow("https to http on the loopback") << "https://a.example.org/u"
                                                       << "http://127.0.0.1:8080/u" << false;
        QTest::newRow("https to http localhost") << "https://a.example.org/u"
                                                 << "http://localhost/u" << false;
        QTest::newRow("loopback http to loopback http") << "http://127.0.0.1:8080/u"
                                                        << "http://localhost:8080/v" << true;
        QTest::newRow("loopback http to https") << "http://127.0.0.1:8080/u"
                                                << "https://b.example.org/u" << true;
        QTest::newRow("loopback http to http elsewhere") << "http://127.0.0.1:8080/u"
                                                         << "http://b.example.org/u" << false;
        QTest::newRow("https to a local file") << "https://a.example.org/u"
                                               << "file:///etc/passwd" << false;
    }
    void redirects()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        // Only the static check is tested here, with no network.
        QCOMPARE(Downloader::isAllowedRedirect(QUrl(from), QUrl(to)), allowed);
    }
};

BRELK_TEST(TestDownloader)
#include "tst_downloader.moc"
