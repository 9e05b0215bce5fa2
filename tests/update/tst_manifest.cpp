/*
 * Table-driven tests of the Versions helpers and of Manifest::parse. The versions and dataVersions
 * tests set the default QLocale per row and expect 0 for any text that cannot be read.
 * versionTexts checks the stored form against the displayed one and that stored text reads back to
 * the same float. parse_data gives raw manifest bytes with the expected Manifest or a refusal, and
 * parse compares every field and also round-trips the parsed version through versionText. cleanup
 * sets the default locale back to C, so a locale set by one test cannot carry into another.
 */
#include "support/testregistry.h"
#include "update/manifest.h"
#include "update/versions.h"

#include <QLocale>
#include <QStringEncoder>
#include <QTest>

// Needed so Manifest can serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Manifest)

// Reading versions from the store and the manifest's fields from the server.
class TestManifest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void versions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("version");
        // A comma or a period is accepted as the separator whatever the locale; the second column
        // is the locale name for QLocale.
        QTest::newRow("first run, comma") << "ru_RU"
                                          << "1,3" << 1.3f;
        QTest::newRow("comma under a period locale") << "en_US"
                                                     << "1,3" << 1.3f;
        QTest::newRow("period under a comma locale") << "ru_RU"
                                                     << "1.3" << 1.3f;
        QTest::newRow("blanks around") << "C"
                                       << " 1,4 " << 1.4f;
        QTest::newRow("whole number") << "de_DE"
                                      << "2" << 2.0f;
        // Text that cannot be read gives 0 rather than an error.
        QTest::newRow("empty") << "ru_RU"
                               << "" << 0.0f;
        QTest::newRow("not a number") << "ru_RU"
                                      << "один" << 0.0f;
        QTest::newRow("two separators") << "C"
                                        << "1,3.4" << 0.0f;
        // Both separators at once are refused, even though en_US grouping would read 1300.5.
        QTest::newRow("thousands grouping is no version") << "en_US"
                                                          << "1,300.5" << 0.0f;
        // Text that would not read as a finite number gives 0 as well.
        QTest::newRow("infinity") << "C"
                                  << "inf" << 0.0f;
    }
    void versions()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(float, version);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Versions::readVersion(text), version);
    }

    void dataVersions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("version");
        // Only whole numbers from 0 to 255 are read; anything else gives 0.
        QTest::newRow("first run") << "16" << 16;
        QTest::newRow("largest") << "255" << 255;
        QTest::newRow("too large") << "256" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("fraction") << "16,5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "x" << 0;
    }
    void dataVersions()
    {
        QFETCH(QString, text);
        QFETCH(int, version);
        QCOMPARE(int(Versions::readDataVersion(text)), version);
    }

    void versionTexts()
    {
        // Stored always with a comma, shown with the user's separator, and read back to the same number.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The stored form uses a comma even under en_US, and a whole number has no fraction.
        QCOMPARE(Versions::versionText(1.3f), QStringLiteral("1,3"));
        QCOMPARE(Versions::versionText(2.0f), QStringLiteral("2"));
        // The shown form follows the default locale: a period for en_US, a comma for ru_RU.
        QCOMPARE(Versions::versionForDisplay(1.3f), QStringLiteral("1.3"));
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(Versions::versionForDisplay(1.3f), QStringLiteral("1,3"));
        // Values with up to three integer and three decimal digits. The float comparison is exact,
        // so versionText must give text that reads back to the very same float.
        for (const char *text : {"1.3", "1.25", "10.1", "0.7", "999.999", "12.125", "0.001"}) {
            const std::optional<float> v = Versions::parseVersion(QString::fromLatin1(text));
            QVERIFY(v);
            QCOMPARE(Versions::readVersion(Versions::versionText(*v)), *v);
        }
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Manifest>("expected");

        // The expected result of the first row; the other rows copy it and change only the fields
        // that differ.
        Manifest m;
        m.ServerVersion = 1.4f;
        m.ServerDataVersion = 17;
        m.size = 2100;
        m.unit = QStringLiteral("КБ");
        m.programChanges = QStringLiteral("новые окна, исправления");
        m.dataChanges = QStringLiteral("бункер");
        // A quoted field keeps its comma; fields run across CRLF line ends.
        QTest::newRow("several to a line, quoted comma")
            << QByteArray("\"Версия\", 1.4, 17\r\n\"Размер\", 2100, \"КБ\"\r\n"
                          "\"Изменения\", \"новые окна, исправления\", \"бункер\"\r\n\"Пауза\", 0, 0\r\n")
            << true << m;
        Manifest one = m;
        one.programChanges = QStringLiteral("новые окна");
        // One field per line, LF only, and no line end after the last field.
        QTest::newRow("one per line, LF only")
            << QByteArray("Версия\n1.4\n17\nРазмер\n2100\nКБ\nИзменения\nновые окна\nбункер\nПауза\n0\n0")
            << true << one;
        Manifest blanks = m;
        blanks.programChanges = QStringLiteral("окна ");
        // Leading blanks and tabs are dropped and trailing ones kept, so the field reads with its
        // final space; the number with a trailing blank still parses.
        QTest::newRow("leading blanks skipped, trailing kept")
            << QByteArray("  a,\t1.4 ,  17\r\n b, 2100,   КБ\r\nc,   окна , \"бункер\"\r\nd,0,0") << true
            << blanks;
        Manifest empty;
        // Eleven commas give twelve empty fields, which compare equal to a default-constructed
        // Manifest.
        QTest::newRow("empty fields are empty or 0") << QByteArray(",,,,,,,,,,,") << true << empty;
        Manifest emptyLines;
        emptyLines.ServerVersion = 1.3f;
        emptyLines.ServerDataVersion = 16;
        // Three fields, then nine CRLF pairs that each end an empty field: twelve in all.
        QTest::newRow("empty lines are fields")
            << QByteArray("h\r\n1.3\r\n16\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << true << emptyLines;
        Manifest notices = m;
        notices.pausedNotice = 1;
        notices.finishedNotice = 1;
        notices.programChanges = QStringLiteral("окна");
        // The last two fields set both notices, and text after the twelfth field is ignored.
        QTest::newRow("both notices, text after the twelfth ignored")
            << QByteArray("h,1.4,17,h,2100,КБ,h,окна,бункер,h,1,1\r\nлишнее") << true << notices;
        Manifest rounded = m;
        rounded.size = 2100;
        rounded.programChanges = QStringLiteral("окна");
        // 2100.5 rounds to 2100 because halves go to the even neighbour.
        QTest::newRow("whole numbers round half to even")
            << QByteArray("h,1.4,17,h,2100.5,КБ,h,окна,бункер,h,0,0") << true << rounded;
        // The same text in the Windows Cyrillic code page instead of UTF-8 must yield the same
        // fields.
        const QByteArray cp1251 =
            QStringEncoder("windows-1251").encode(QStringLiteral("h,1.4,17,h,2100,КБ,h,окна,бункер,h,0,0"));
        Manifest cyrillic = m;
        cyrillic.programChanges = QStringLiteral("окна");
        QTest::newRow("Windows Cyrillic code page") << cp1251 << true << cyrillic;

        const Manifest none;
        // Eleven fields: one short.
        QTest::newRow("ends early") << QByteArray("h,1.4,17,h,2100,КБ,h,окна,бункер,h,0") << false << none;
        QTest::newRow("nothing") << QByteArray() << false << none;
        QTest::newRow("quote never closes")
            << QByteArray("h,1.4,17,h,2100,КБ,h,\"окна,бункер,h,0,0") << false << none;
        QTest::newRow("text in a number field")
            << QByteArray("h,один,17,h,2100,КБ,h,a,b,h,0,0") << false << none;
        // The decimal comma splits the version into two fields, so "17" lands in the fourth field
        // and "h" in the size field, which is no number.
        QTest::newRow("comma as decimal separator shifts the fields")
            << QByteArray("h,1,4,17,h,2100,КБ,h,a,b,h,0") << false << none;
        QTest::newRow("data version past 255")
            << QByteArray("h,1.4,256,h,2100,КБ,h,a,b,h,0,0") << false << none;
        QTest::newRow("negative data version")
            << QByteArray("h,1.4,-1,h,2100,КБ,h,a,b,h,0,0") << false << none;
        // 40000 is above 32767, the largest signed 16-bit value.
        QTest::newRow("size past 16 bits") << QByteArray("h,1.4,17,h,40000,КБ,h,a,b,h,0,0") << false << none;
        // 1e39 exceeds the largest single-precision float, about 3.4e38.
        QTest::newRow("version past single precision")
            << QByteArray("h,1e39,17,h,2100,КБ,h,a,b,h,0,0") << false << none;
        // One rule for every version: digits, one separator, digits; nothing the stored form cannot give back.
        QTest::newRow("version in exponent form")
            << QByteArray("h,1e7,17,h,2100,КБ,h,a,b,h,0,0") << false << none;
        QTest::newRow("version of eight digits")
            << QByteArray("h,12345678,17,h,2100,КБ,h,a,b,h,0,0") << false << none;
        QTest::newRow("version with four decimals")
            << QByteArray("h,1.4001,17,h,2100,КБ,h,a,b,h,0,0") << false << none;
        QTest::newRow("negative version") << QByteArray("h,-1.4,17,h,2100,КБ,h,a,b,h,0,0") << false << none;
        QTest::newRow("data version with a fraction")
            << QByteArray("h,1.4,17.5,h,2100,КБ,h,a,b,h,0,0") << false << none;
        // A size field of 400 nines.
        QTest::newRow("huge digits") << QByteArray("h,1.4,17,h," + QByteArray(400, '9') + ",КБ,h,a,b,h,0,0")
                                     << false << none;
        // The explicit length of 34 keeps the embedded NULs; the input has twelve comma-separated
        // fields but begins with binary bytes.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0,1,2,3,4,5,6,7,8,9,10,11",
                                              34)
                                << false << none;
        // A 10 MiB change text must be refused.
        QTest::newRow("ten megabytes")
            << QByteArray("h,1.4,17,h,2100,КБ,h,") + QByteArray(10 << 20, 'a') + QByteArray(",b,h,0,0")
            << false << none;
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(Manifest, expected);
        const std::optional<Manifest> m = Manifest::parse(text);
        QCOMPARE(m.has_value(), valid);
        if (!m)
            return;
        QCOMPARE(m->ServerVersion, expected.ServerVersion);
        // Whatever the manifest holds is written and read back as the same version.
        QCOMPARE(Versions::readVersion(Versions::versionText(m->ServerVersion)), m->ServerVersion);
        QCOMPARE(m->ServerDataVersion, expected.ServerDataVersion);
        QCOMPARE(m->size, expected.size);
        QCOMPARE(m->unit, expected.unit);
        QCOMPARE(m->programChanges, expected.programChanges);
        QCOMPARE(m->dataChanges, expected.dataChanges);
        QCOMPARE(m->pausedNotice, expected.pausedNotice);
        QCOMPARE(m->finishedNotice, expected.finishedNotice);
    }
};

BRELK_TEST(TestManifest)
#include "tst_manifest.moc"
