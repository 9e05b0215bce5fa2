/*
 * Checks the Signature verifier and the ReleaseStamp parser from outside. realMinisign runs the
 * minisign executable through QProcess in a temporary directory to make a key pair and sign a CSV
 * manifest. It then reads back the public key line and the .minisig file and confirms that verify
 * and verifyFile return the trusted comment, and that any change makes them fail. malformed feeds
 * mangled copies of a TestSigner signature, and stamp parses trusted comments and checks that they
 * round-trip. The run, write and read helpers wrap the process and file handling.
 */
#include "support/testregistry.h"
#include "testsigner.h"
#include "update/signature.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Detached signatures in minisign's default form, and the stamp the publisher signs with every file.
class TestSignature : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A signature made by Debian's minisign itself, with a key pair it made, holds; any change to the file, the
    // trusted comment or the key breaks it.
    void realMinisign()
    {
        const QString minisign = QStandardPaths::findExecutable(QStringLiteral("minisign"));
        QVERIFY2(!minisign.isEmpty(), "minisign is installed by the test command");
        QTemporaryDir dir;
        const QString pub = dir.filePath(QStringLiteral("key.pub"));
        const QString sec = dir.filePath(QStringLiteral("key.sec"));
        const QString file = dir.filePath(QStringLiteral("update.txt"));
        // -W makes the secret key without a password, so neither minisign run waits for input on
        // standard input, which run closes anyway.
        QVERIFY(run(minisign, {QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), pub,
                               QStringLiteral("-s"), sec}));
        const QByteArray data("\"Версия\",1.4,17\r\n\"Размер\",2100,\"КБ\"\r\n");
        write(file, data);
        const QString comment =
            QStringLiteral("timestamp:1700000000\tfile:update.txt\tversion:1.4\tdata:17\texpires:2099-12-31");
        QVERIFY(run(minisign, {QStringLiteral("-S"), QStringLiteral("-s"), sec, QStringLiteral("-m"), file,
                               QStringLiteral("-t"), comment}));
        // The .pub file starts with an untrusted comment line, so index 1 is the base64 key line
        // that isPublicKey and verify take.
        const QByteArray publicKey = read(pub).split('\n').value(1);
        const QByteArray minisig = read(file + QStringLiteral(".minisig"));
        QVERIFY(Signature::isPublicKey(publicKey));

        // verify yields the trusted comment on success and an empty optional on failure, so
        // comparing with the exact comment checks the signature and the comment's extraction
        // together.
        QCOMPARE(Signature::verify(publicKey, data, minisig), std::optional<QString>(comment));
        QCOMPARE(Signature::verifyFile(publicKey, file, minisig), std::optional<QString>(comment));

        QByteArray changed = data;
        // Flipping the low bit of byte 3 changes one byte of content and keeps the length, so only
        // the hash can tell the difference.
        changed[3] = char(changed[3] ^ 1);
        QVERIFY(!Signature::verify(publicKey, changed, minisig));
        // Even one appended newline must fail: the whole byte range is signed.
        QVERIFY(!Signature::verify(publicKey, data + "\n", minisig));
        QByteArray edited = minisig;
        // The trusted comment is covered by the global signature, so editing it fails even though
        // the file signature still matches.
        edited.replace("version:1.4", "version:9.4");
        QVERIFY(!Signature::verify(publicKey, data, edited));
        QVERIFY(!Signature::verify(TestSigner().publicKey(), data, minisig));
        // A file that cannot be opened fails instead of verifying as empty content.
        QVERIFY(!Signature::verifyFile(publicKey, dir.filePath(QStringLiteral("missing")), minisig));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("minisig");
        TestSigner signer;
        // In minisign's layout, lines[0] is the untrusted comment, lines[1] the base64 signature,
        // lines[2] the trusted comment and lines[3] the global signature; each row below breaks
        // one of them.
        const QByteArray good = signer.sign("data", QStringLiteral("c"));
        const QList<QByteArray> lines = good.split('\n');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("three lines") << QByteArray(lines[0] + '\n' + lines[1] + '\n' + lines[2] + '\n');
        QTest::newRow("no untrusted comment") << QByteArray(good).replace("untrusted comment: ", "");
        QTest::newRow("no trusted comment") << QByteArray(good).replace("trusted comment: c", "c");
        QTest::newRow("signature not base64") << QByteArray(good).replace(lines[1], "!!!!");
        QTest::newRow("signature cut short") << QByteArray(good).replace(lines[1], lines[1].left(40));
        QByteArray pure = QByteArray::fromBase64(lines[1]);
        // In minisign's format, the first two decoded bytes name the algorithm, so the rest still
        // decodes and only the form is wrong.
        pure[1] = 'd'; // the legacy, not prehashed, form
        QTest::newRow("not prehashed") << QByteArray(good).replace(lines[1], pure.toBase64());
        QTest::newRow("global signature missing") << QByteArray(good).replace(lines[3], "");
        // The signature itself is intact; only the trailing blank lines make the input large.
        QTest::newRow("oversized") << QByteArray(good + QByteArray(8192, '\n'));
    }
    void malformed()
    {
        QFETCH(QByteArray, minisig);
        TestSigner signer;
        // Every row uses the signer's own key and the same data, so the mangled field is the only
        // reason to fail.
        QVERIFY(!Signature::verify(signer.publicKey(), "data", minisig));
    }

    void stamp_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as published")
            << "timestamp:1700000000\tfile:program.exe\tversion:1.4\tdata:17\texpires:2024-04-01" << true;
        QTest::newRow("blanks instead of tabs")
            << "timestamp:1700000000 file:program.exe version:1.4 data:17 expires:2024-04-01" << false;
        QTest::newRow("fields out of order")
            << "file:program.exe\ttimestamp:1700000000\tversion:1.4\tdata:17\texpires:2024-04-01" << false;
        QTest::newRow("field missing")
            << "timestamp:1700000000\tfile:program.exe\tversion:1.4\tdata:17" << false;
        QTest::newRow("field added")
            << "timestamp:1700000000\tfile:program.exe\tversion:1.4\tdata:17\texpires:2024-04-01\tx:y"
            << false;
        QTest::newRow("no date")
            << "timestamp:1700000000\tfile:program.exe\tversion:1.4\tdata:17\texpires:never" << false;
        QTest::newRow("timestamp not a number")
            << "timestamp:soon\tfile:program.exe\tversion:1.4\tdata:17\texpires:2024-04-01" << false;
        QTest::newRow("minisign's own default") << "timestamp:1700000000\tfile:program.exe\thashed" << false;
    }
    void stamp()
    {
        QFETCH(QString, comment);
        QFETCH(bool, valid);
        // parse gives an empty optional for any departure from the exact tab-separated field order
        // and formats.
        const std::optional<ReleaseStamp> s = ReleaseStamp::parse(comment);
        QCOMPARE(s.has_value(), valid);
        if (!s)
            return;
        QCOMPARE(s->file, QStringLiteral("program.exe"));
        QCOMPARE(s->version, QStringLiteral("1.4"));
        QCOMPARE(s->data, QStringLiteral("17"));
        QCOMPARE(s->expires, QDate(2024, 4, 1));
        // toString must rebuild the published text byte for byte.
        QCOMPARE(s->toString(), comment);
    }

private:
    static bool run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        p.closeWriteChannel();
        // Closing the write channel sends end of input, so the child cannot block on stdin. A
        // timeout after 20 seconds, a crash or a nonzero exit code all count as failure.
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    static void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A failing QVERIFY or QCOMPARE here only returns from this helper, so the calling test
        // keeps going and fails at its later checks.
        QCOMPARE(f.write(data), data.size());
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        // An unreadable file reads as an empty array, so the caller's later comparisons are the
        // ones that fail.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

BRELK_TEST(TestSignature)
#include "tst_signature.moc"
