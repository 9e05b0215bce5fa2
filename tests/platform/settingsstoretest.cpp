#include "platform/settingsstore.h"

#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Settings;

class SettingsStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Root root() const { return m_dir.path(); }
    QString file() const { return Key::filePath(root(), kKeyPath); }
    void writeFile(const QByteArray &bytes)
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private Q_SLOTS:
    void init() { QFile::remove(file()); }

    void keyLivesInTheUsersConfigDirectory()
    {
        QCOMPARE(Key::filePath(QStringLiteral("/home/u/.config"), kKeyPath),
                 QStringLiteral("/home/u/.config/Vossik/Brelk.json"));
        QVERIFY(Key::filePath(root(), QStringLiteral("SOFTWARE\\..\\x")).isEmpty());
        QVERIFY(Key::filePath(root(), QStringLiteral("SOFTWARE\\a\\\\b")).isEmpty());
        QVERIFY(Key::filePath(QString(), kKeyPath).isEmpty());
    }

    void firstRunReadsEmptyAndWritesNothingBeforeTheKeyExists()
    {
        QVERIFY(ReadSetting(root(), kKeyPath, kUpDate).isNull());
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,3"), TypeString);
        QVERIFY(!QFile::exists(file()));
        QVERIFY(ReadSetting(root(), kKeyPath, kVersion).isNull());

        CreateSettingsKey(root(), kKeyPath);
        QVERIFY(QFile::exists(file()));
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,3"), TypeString);
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion), QVariant(QStringLiteral("1,3")));
        // Creating an existing key keeps its values.
        CreateSettingsKey(root(), kKeyPath);
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion), QVariant(QStringLiteral("1,3")));
    }

    void writesStoreTheTextExactly_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("decimal comma") << QVariant(QStringLiteral("1,4")) << QStringLiteral("1,4");
        QTest::newRow("date") << QVariant(QDate(2026, 12, 12)) << QStringLiteral("2026-12-12");
        QTest::newRow("number as text") << QVariant(16) << QStringLiteral("16");
        QTest::newRow("blanks and CR LF")
            << QVariant(QStringLiteral(" a\r\nb ")) << QStringLiteral(" a\r\nb ");
        QTest::newRow("empty") << QVariant(QString()) << QString();
    }
    void writesStoreTheTextExactly()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        CreateSettingsKey(root(), kKeyPath);
        WriteSetting(root(), kKeyPath, kVersion, value, TypeString);
        QVariant read;
        QCOMPARE(ReadValue(Key(root(), kKeyPath), kVersion, read), qint32(StatusSuccess));
        QCOMPARE(read.toString(), stored);
        QCOMPARE(read.toString().size(), stored.size());
    }

    void numbersAndOtherTypes()
    {
        CreateSettingsKey(root(), kKeyPath);
        const Key key(root(), kKeyPath);
        QCOMPARE(WriteValue(key, QStringLiteral("n"), TypeNumber, 2.5), qint32(StatusSuccess));
        QCOMPARE(ReadSetting(root(), kKeyPath, QStringLiteral("n")), QVariant(qint32(2))); // half to even
        QCOMPARE(WriteValue(key, QStringLiteral("n"), TypeNumber, QStringLiteral("abc")),
                 qint32(StatusInvalidParameter));
        QCOMPARE(WriteValue(key, QStringLiteral("n"), TypeNumber, 1e12), qint32(StatusInvalidParameter));
        QCOMPARE(ReadSetting(root(), kKeyPath, QStringLiteral("n")), QVariant(qint32(2)));
        // Any other type writes nothing and reports success.
        QCOMPARE(WriteValue(key, QStringLiteral("x"), 3, QStringLiteral("abc")), qint32(StatusSuccess));
        QVariant read;
        QCOMPARE(ReadValue(key, QStringLiteral("x"), read), qint32(StatusWrongType));
        QVERIFY(read.isNull());
    }

    void readsWhatOtherWritersLeft_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint32>("status");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("terminating zero kept")
            << QByteArray(R"({"Version": "1,3\u0000"})") << qint32(StatusSuccess)
            << QVariant(QString(QStringLiteral("1,3") + QChar(0)));
        QTest::newRow("number") << QByteArray(R"({"Version": 7})") << qint32(StatusSuccess)
                                << QVariant(qint32(7));
        QTest::newRow("fraction is another type")
            << QByteArray(R"({"Version": 1.5})") << qint32(StatusWrongType) << QVariant();
        QTest::newRow("list is another type")
            << QByteArray(R"({"Version": [1]})") << qint32(StatusWrongType) << QVariant();
        QTest::newRow("missing value")
            << QByteArray(R"({"Other": "x"})") << qint32(StatusWrongType) << QVariant();
        QTest::newRow("empty file") << QByteArray() << qint32(StatusWrongType) << QVariant();
        QTest::newRow("corrupted") << QByteArray("{\"Version\": \"1,") << qint32(StatusWrongType)
                                   << QVariant();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12) << qint32(StatusWrongType)
                                << QVariant();
        QTest::newRow("not an object")
            << QByteArray(R"(["Version"])") << qint32(StatusWrongType) << QVariant();
    }
    void readsWhatOtherWritersLeft()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint32, status);
        QFETCH(QVariant, value);
        CreateSettingsKey(root(), kKeyPath);
        writeFile(file);
        QVariant read;
        QCOMPARE(ReadValue(Key(root(), kKeyPath), kVersion, read), status);
        QCOMPARE(read, value);
    }

    void aDamagedFileIsRepairedByTheNextWrite()
    {
        CreateSettingsKey(root(), kKeyPath);
        writeFile("not json at all");
        WriteSetting(root(), kKeyPath, kUpDate, QStringLiteral("2026-12-12"), TypeString);
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,3"), TypeString);
        QCOMPARE(ReadSetting(root(), kKeyPath, kUpDate).toString(), QStringLiteral("2026-12-12"));
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion).toString(), QStringLiteral("1,3"));
    }

    void aKeyThatCannotBeCreatedLeavesEverythingQuiet()
    {
        // The root is a file, so no key can be made beneath it.
        const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        CreateSettingsKey(blocked, kKeyPath);
        WriteSetting(blocked, kKeyPath, kVersion, QStringLiteral("1,3"), TypeString);
        QVERIFY(ReadSetting(blocked, kKeyPath, kVersion).isNull());
    }
};

BRELK_TEST(SettingsStoreTest)
#include "settingsstoretest.moc"
