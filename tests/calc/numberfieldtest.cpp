/*
 * Checks NormalizeNumberField, which reads the leading number from field text, returns it and
 * rewrites the field in the locale's form, along with NumberField::leadingNumber and
 * NumberField::singleForm. Each input row runs under a Russian locale, which uses a comma
 * separator, and an English one, which uses a point. The returned value must be the same under
 * both, and only the written-back text differs.
 */
#include "calc/numberfield.h"

#include "support/testregistry.h"

#include <QTest>

namespace {
// The Russian locale writes a comma and the English one a point, and that is the only difference
// between the two expected text columns.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
} // namespace

class NumberFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the input, the number it returns and the text written back under each locale.
    void normalizesByTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        QTest::newRow("plain") << "120" << 120.0 << "120"
                               << "120";
        QTest::newRow("trailing letters") << "120abc" << 120.0 << "120"
                                          << "120";
        // Spaces, tabs and line feeds inside the number are skipped, but a carriage return ends
        // it, so "12\r0" reads as 12.
        QTest::newRow("blanks inside") << "1 2 0" << 120.0 << "120"
                                       << "120";
        QTest::newRow("tab and line feed") << "\t1\n2 0\n"
                                           << 120.0 << "120"
                                           << "120";
        QTest::newRow("carriage return stops") << "12\r0" << 12.0 << "12"
                                               << "12";
        // Empty, letter-only and sign-only inputs all return 0 and write "0", and -0 is also
        // written as "0" with no sign.
        QTest::newRow("no number") << "abc" << 0.0 << "0"
                                   << "0";
        QTest::newRow("empty") << "" << 0.0 << "0"
                               << "0";
        QTest::newRow("sign alone") << "-" << 0.0 << "0"
                                    << "0";
        QTest::newRow("negative") << "-3" << -3.0 << "-3"
                                  << "-3";
        QTest::newRow("explicit plus") << "+7" << 7.0 << "7"
                                       << "7";
        QTest::newRow("minus zero") << "-0" << 0.0 << "0"
                                    << "0";
        // Either separator is read as the decimal point under either locale; only the written form
        // follows the locale.
        QTest::newRow("point fraction") << "1.5" << 1.5 << "1,5"
                                        << "1.5";
        QTest::newRow("comma fraction") << "1,5" << 1.5 << "1,5"
                                        << "1.5";
        // The first separator starts the fraction and the next one ends the number, so "62,75.5"
        // gives 62.75.
        QTest::newRow("comma then point") << "62,75.5" << 62.75 << "62,75"
                                          << "62.75";
        QTest::newRow("fraction only") << ".5" << 0.5 << "0,5"
                                       << "0.5";
        QTest::newRow("trailing point") << "5." << 5.0 << "5"
                                        << "5";
        QTest::newRow("trailing zeros") << "2.500" << 2.5 << "2,5"
                                        << "2.5";
        QTest::newRow("exponent") << "1e9" << 1e9 << "1000000000"
                                  << "1000000000";
        // D works as an exponent marker like E, so "25d-1" is 2.5.
        QTest::newRow("D exponent") << "25d-1" << 2.5 << "2,5"
                                    << "2.5";
        // An exponent marker with no digits after it, even when a sign follows, is ignored and the
        // mantissa stands.
        QTest::newRow("exponent without digits") << "7e" << 7.0 << "7"
                                                 << "7";
        QTest::newRow("exponent sign only") << "7e+x" << 7.0 << "7"
                                            << "7";
        // From 1e15 up, and for 1e-5, the text switches to E form with a signed two-digit
        // exponent, while 1e9 still prints in full.
        QTest::newRow("E form large") << "1e15" << 1e15 << "1E+15"
                                      << "1E+15";
        QTest::newRow("E form small") << "1e-5" << 1e-5 << "1E-05"
                                      << "1E-05";
        // Sixteen digits print as 15 significant digits in E form, so the shown text rounds the
        // input's last digit away.
        QTest::newRow("fifteen digits") << "1234567890123456" << 1234567890123456.0 << "1,23456789012346E+15"
                                        << "1.23456789012346E+15";
        // &H reads hex and &O octal. A value that fits 16 bits is read as signed 16-bit, so FFFF
        // is -1. A wider one is read as signed 32-bit, so 10000 is 65536 and FFFFFFFF is -1, and
        // anything wider than 32 bits gives 0.
        QTest::newRow("hex 16-bit") << "&HFFFF" << -1.0 << "-1"
                                    << "-1";
        QTest::newRow("hex lower case") << "&h7f" << 127.0 << "127"
                                        << "127";
        QTest::newRow("hex 32-bit") << "&H10000" << 65536.0 << "65536"
                                    << "65536";
        QTest::newRow("hex 32-bit negative") << "&HFFFFFFFF" << -1.0 << "-1"
                                             << "-1";
        QTest::newRow("hex stops at non-digit") << "&H1G" << 1.0 << "1"
                                                << "1";
        QTest::newRow("hex wider than 32 bits") << "&H100000000" << 0.0 << "0"
                                                << "0";
        QTest::newRow("hex without digits") << "&H" << 0.0 << "0"
                                            << "0";
        QTest::newRow("octal") << "&O17" << 15.0 << "15"
                               << "15";
        QTest::newRow("octal 16-bit") << "&O177777" << -1.0 << "-1"
                                      << "-1";
        // Reading stops at the first digit that is not valid for the base: 8 in octal, G in hex.
        QTest::newRow("octal stops at 8") << "&O78" << 7.0 << "7"
                                          << "7";
        // "&12" gives 0, because the digits after an ampersand without H or O are not read.
        QTest::newRow("other ampersand") << "&12" << 0.0 << "0"
                                         << "0";
        // Exponents past the double range in either direction give 0, as do "inf" and non-ASCII
        // digits.
        QTest::newRow("beyond double range") << "1e999" << 0.0 << "0"
                                             << "0";
        QTest::newRow("below double range") << "1e-999" << 0.0 << "0"
                                            << "0";
        QTest::newRow("words of no number") << "inf" << 0.0 << "0"
                                            << "0";
        QTest::newRow("non-ASCII digits") << "٣" << 0.0 << "0"
                                          << "0";
        // A form longer than a field's typing limit is written back whole.
        QTest::newRow("nine digits") << "1e8" << 1e8 << "100000000"
                                     << "100000000";
    }
    // Each locale run starts from a fresh copy of the input, because NormalizeNumberField rewrites
    // its argument.
    void normalizesByTheLeadingNumber()
    {
        QFETCH(QString, input);
        QFETCH(double, value);
        QFETCH(QString, russian);
        QFETCH(QString, english);

        QString field = input;
        QCOMPARE(NormalizeNumberField(field, kRussian), value);
        QCOMPARE(field, russian);
        field = input;
        QCOMPARE(NormalizeNumberField(field, kEnglish), value);
        QCOMPARE(field, english);
    }

    // What a field writes back reads as the same number: a second calculation gives the same answer.
    void aWrittenBackNumberReadsAsItself_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("point") << "62.75";
        QTest::newRow("comma") << "62,75";
        QTest::newRow("E form") << "1,5e-7";
        QTest::newRow("sixteen digits") << "1234567890123456";
    }
    // The test normalizes once, reads the shown text back with leadingNumber, then normalizes
    // again; the second call must return that value and leave the text unchanged. For sixteen
    // digits the value read back is the rounded E form, not the original input.
    void aWrittenBackNumberReadsAsItself()
    {
        QFETCH(QString, input);
        for (const QLocale &locale : {kRussian, kEnglish}) {
            QString field = input;
            NormalizeNumberField(field, locale);
            const QString shown = field;
            const double value = NumberField::leadingNumber(shown);
            QCOMPARE(NormalizeNumberField(field, locale), value);
            QCOMPARE(field, shown);
        }
    }

    // singleForm prints a float with up to seven significant digits and drops a zero fraction, so
    // 20.8f shows as 20.8 and 1/3 as 0.3333333.
    void printsSinglesWithSevenDigits_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("whole") << 35.0f << "35"
                               << "35";
        QTest::newRow("tenths") << 20.8f << "20,8"
                                << "20.8";
        QTest::newRow("seven digits") << 1.0f / 3.0f << "0,3333333"
                                      << "0.3333333";
        QTest::newRow("hundred") << 100.0f << "100"
                                 << "100";
        QTest::newRow("zero") << 0.0f << "0"
                              << "0";
    }
    void printsSinglesWithSevenDigits()
    {
        QFETCH(float, value);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QCOMPARE(NumberField::singleForm(value, kRussian), russian);
        QCOMPARE(NumberField::singleForm(value, kEnglish), english);
    }
};

BRELK_TEST(NumberFieldTest)
#include "numberfieldtest.moc"
