/*
 * Tests the settings store, which keeps one JSON file per key under a root directory. The key path
 * maps to a file below the root, and nothing is written until the key is created. Each case starts
 * from an empty key directory inside a temporary directory. The cases cover text and number
 * values, files left by other writers, and damaged or unreadable files. Unreadable files are kept
 * aside, and a write that fails leaves the file whole with no leftover copies.
 */
#include "platform/settingsstore.h"

#include "support/seams.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Settings;

// Reads and writes go through the store's free functions. The helpers touch the file directly, to
// plant content or inspect what remains.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The temporary directory serves as the settings root for every case.
    Root root() const { return m_dir.path(); }
    QString file() const { return Key::filePath(root(), kKeyPath); }
    // Truncates and writes raw bytes, so a case can plant any content, valid or not, behind the
    // store's back.
    void writeFile(const QByteArray &bytes)
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // A file that cannot be opened reads as an empty array.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden and system entries are listed too, so leftover temporary or aside files are counted.
    QStringList keyDirEntries() const
    {
        return QDir(QFileInfo(file()).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private Q_SLOTS:
    // Removes every file in the key directory, so each case begins as a first run with no key
    // file.
    void init()
    {
        for (const QString &name : keyDirEntries())
            QFile::remove(QFileInfo(file()).dir().filePath(name));
    }

    void keyLivesInTheUsersConfigDirectory()
    {
        // The key path maps to a folder and a .json file under the root. A path with .. or with an
        // empty segment from a doubled backslash maps to nothing, and so does an empty root.
        QCOMPARE(Key::filePath(QStringLiteral("/home/u/.config"), kKeyPath),
                 QStringLiteral("/home/u/.config/Vossik/Brelk.json"));
        QVERIFY(Key::filePath(root(), QStringLiteral("SOFTWARE\\..\\x")).isEmpty());
        QVERIFY(Key::filePath(root(), QStringLiteral("SOFTWARE\\a\\\\b")).isEmpty());
        QVERIFY(Key::filePath(QString(), kKeyPath).isEmpty());
    }

    void firstRunReadsEmptyAndWritesNothingBeforeTheKeyExists()
    {
        // Before the key exists, a read gives null and a write creates no file.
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
        // A date is stored as ISO text and a number as its digits, while blanks and CR LF survive
        // unchanged.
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
        // ReadValue returns a status and fills the out parameter only on success.
        QCOMPARE(ReadValue(Key(root(), kKeyPath), kVersion, read), qint32(StatusSuccess));
        QCOMPARE(read.toString(), stored);
        QCOMPARE(read.toString().size(), stored.size());
    }

    void numbersAndOtherTypes()
    {
        CreateSettingsKey(root(), kKeyPath);
        const Key key(root(), kKeyPath);
        QCOMPARE(WriteValue(key, QStringLiteral("n"), TypeNumber, 2.5), qint32(StatusSuccess));
        // 2.5 is written as 2: numbers are rounded to qint32 with halves going to even.
        QCOMPARE(ReadSetting(root(), kKeyPath, QStringLiteral("n")), QVariant(qint32(2))); // half to even
        QCOMPARE(WriteValue(key, QStringLiteral("n"), TypeNumber, QStringLiteral("abc")),
                 qint32(StatusInvalidParameter));
        // Text that is not a number, and a value beyond qint32, are refused with InvalidParameter,
        // and the stored 2 is kept.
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
        // A terminating zero inside the stored text is read back as part of the string.
        QTest::newRow("terminating zero kept")
            << QByteArray(R"({"Version": "1,3\u0000"})") << qint32(StatusSuccess)
            << QVariant(QString(QStringLiteral("1,3") + QChar(0)));
        QTest::newRow("number") << QByteArray(R"({"Version": 7})") << qint32(StatusSuccess)
                                << QVariant(qint32(7));
        // Only text and whole numbers read successfully. Fractions, lists, missing values and
        // files that are empty, corrupted, binary or not an object all give WrongType with a null
        // value.
        QTest::newRow("fraction is another type")
            << QByteArray(R"({"Version": 1.5})") << qint32(StatusWrongType) << QVariant();
        QTest::newRow("list is another type")
            << QByteArray(R"({"Version": [1]})") << qint32(StatusWrongType) << QVariant();
        QTest::newRow("missing value")
            << QByteArray(R"({"Other": "x"})") << qint32(StatusWrongType) << QVariant();
        QTest::newRow("empty file") << QByteArray() << qint32(StatusWrongType) << QVariant();
        QTest::newRow("corrupted") << QByteArray("{\"Version\": \"1,") << qint32(StatusWrongType)
                                   << QVariant();
        // The explicit length keeps the leading zero byte from ending the array.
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
        // A file that is not JSON does not block writing: the next writes replace it, and both
        // values read back.
        writeFile("not json at all");
        WriteSetting(root(), kKeyPath, kUpDate, QStringLiteral("2026-12-12"), TypeString);
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,3"), TypeString);
        QCOMPARE(ReadSetting(root(), kKeyPath, kUpDate).toString(), QStringLiteral("2026-12-12"));
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion).toString(), QStringLiteral("1,3"));
    }

    // A disk that fills up while the store writes leaves the file as it was, whole, and no half-written copy.
    void aFailedWriteKeepsTheFileAsItWas()
    {
        CreateSettingsKey(root(), kKeyPath);
        WriteSetting(root(), kKeyPath, kUpDate, QStringLiteral("2026-12-01"), TypeString);
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,4"), TypeString);
        const QByteArray before = readFile(file());
        QVERIFY(before.contains("1,4"));
        qint32 status = StatusSuccess;
        {
            // While this object lives, writes run out of disk, so the write of the new date fails.
            DiskFullAfter full(16);
            status = WriteValue(Key(root(), kKeyPath), kUpDate, TypeString, QStringLiteral("2026-12-13"));
        }
        QVERIFY(status != StatusSuccess);
        // The file is byte for byte what it was before, and the directory holds only the key file,
        // so no partial copy is left.
        QCOMPARE(readFile(file()), before);
        QCOMPARE(keyDirEntries(), QStringList(QStringLiteral("Brelk.json")));
    }

    // Settings grow (other values may join the three); a valid file is read whatever its plausible size.
    void aLargeValidFileIsReadAndKept()
    {
        CreateSettingsKey(root(), kKeyPath);
        QJsonObject values;
        values.insert(kVersion, QStringLiteral("1,4"));
        // The note is 3 << 20, that is 3,145,728 characters, long.
        values.insert(QStringLiteral("Notes"), QString(3 << 20, QLatin1Char('x')));
        writeFile(QJsonDocument(values).toJson());
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion), QVariant(QStringLiteral("1,4")));
        // A write into the large file keeps the other values, the 3 MiB note included.
        WriteSetting(root(), kKeyPath, kUpDate, QStringLiteral("2026-12-13"), TypeString);
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion), QVariant(QStringLiteral("1,4")));
        QCOMPARE(ReadSetting(root(), kKeyPath, QStringLiteral("Notes")).toString().size(), 3 << 20);
        QCOMPARE(keyDirEntries(), QStringList(QStringLiteral("Brelk.json")));
    }

    // A file the store cannot read is never overwritten: it is kept aside before new values are written, and a
    // file kept aside earlier is not overwritten by a later one.
    void anUnreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keptAside");
        QTest::newRow("corrupted") << QByteArray("{\"Version\": \"1,") << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12) << true;
        QTest::newRow("not an object") << QByteArray(R"(["Version"])") << true;
        // An empty file holds nothing worth keeping, so no aside copy is made.
        QTest::newRow("empty: nothing to keep") << QByteArray() << false;
    }
    void anUnreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAside);
        // The first unreadable file is moved to the key file's name with .unreadable appended.
        const QString aside = file() + QStringLiteral(".unreadable");
        CreateSettingsKey(root(), kKeyPath);
        writeFile(content);
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,3"), TypeString);
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion), QVariant(QStringLiteral("1,3")));
        QCOMPARE(QFile::exists(aside), keptAside);
        if (!keptAside)
            return;
        QCOMPARE(readFile(aside), content);

        // A second unreadable file goes to another aside name, so the first aside copy keeps its
        // content. That leaves three entries: the key file and two aside files.
        writeFile("second damage");
        WriteSetting(root(), kKeyPath, kVersion, QStringLiteral("1,4"), TypeString);
        QCOMPARE(ReadSetting(root(), kKeyPath, kVersion), QVariant(QStringLiteral("1,4")));
        QCOMPARE(readFile(aside), content);
        QCOMPARE(keyDirEntries().size(), 3);
        QVERIFY(keyDirEntries().filter(QStringLiteral("unreadable")).size() == 2);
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
        // Create, write and read all fail without effect, and the read gives null.
        QVERIFY(ReadSetting(blocked, kKeyPath, kVersion).isNull());
    }
};

BRELK_TEST(SettingsStoreTest)
#include "settingsstoretest.moc"
