#include "calc/numberfield.h"

#include "support/testregistry.h"

#include <QTest>

namespace {
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
} // namespace

class NumberFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizesByTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");

        const int any = NumberField::kUnlimited;
        QTest::newRow("plain") << "120" << any << 120.0 << "120"
                               << "120";
        QTest::newRow("trailing letters") << "120abc" << any << 120.0 << "120"
                                          << "120";
        QTest::newRow("blanks inside") << "1 2 0" << any << 120.0 << "120"
                                       << "120";
        QTest::newRow("tab and line feed") << "\t1\n2 0\n"
                                           << any << 120.0 << "120"
                                           << "120";
        QTest::newRow("carriage return stops") << "12\r0" << any << 12.0 << "12"
                                               << "12";
        QTest::newRow("no number") << "abc" << any << 0.0 << "0"
                                   << "0";
        QTest::newRow("empty") << "" << any << 0.0 << "0"
                               << "0";
        QTest::newRow("sign alone") << "-" << any << 0.0 << "0"
                                    << "0";
        QTest::newRow("negative") << "-3" << any << -3.0 << "-3"
                                  << "-3";
        QTest::newRow("explicit plus") << "+7" << any << 7.0 << "7"
                                       << "7";
        QTest::newRow("minus zero") << "-0" << any << 0.0 << "0"
                                    << "0";
        QTest::newRow("point fraction") << "1.5" << any << 1.5 << "1,5"
                                        << "1.5";
        QTest::newRow("comma is no point") << "1,5" << any << 1.0 << "1"
                                           << "1";
        QTest::newRow("fraction only") << ".5" << any << 0.5 << "0,5"
                                       << "0.5";
        QTest::newRow("trailing point") << "5." << any << 5.0 << "5"
                                        << "5";
        QTest::newRow("trailing zeros") << "2.500" << any << 2.5 << "2,5"
                                        << "2.5";
        QTest::newRow("exponent") << "1e9" << any << 1e9 << "1000000000"
                                  << "1000000000";
        QTest::newRow("D exponent") << "25d-1" << any << 2.5 << "2,5"
                                    << "2.5";
        QTest::newRow("exponent without digits") << "7e" << any << 7.0 << "7"
                                                 << "7";
        QTest::newRow("exponent sign only") << "7e+x" << any << 7.0 << "7"
                                            << "7";
        QTest::newRow("E form large") << "1e15" << any << 1e15 << "1E+15"
                                      << "1E+15";
        QTest::newRow("E form small") << "1e-5" << any << 1e-5 << "1E-05"
                                      << "1E-05";
        QTest::newRow("fifteen digits")
            << "1234567890123456" << any << 1234567890123456.0 << "1,23456789012346E+15"
            << "1.23456789012346E+15";
        QTest::newRow("hex 16-bit") << "&HFFFF" << any << -1.0 << "-1"
                                    << "-1";
        QTest::newRow("hex lower case") << "&h7f" << any << 127.0 << "127"
                                        << "127";
        QTest::newRow("hex 32-bit") << "&H10000" << any << 65536.0 << "65536"
                                    << "65536";
        QTest::newRow("hex 32-bit negative") << "&HFFFFFFFF" << any << -1.0 << "-1"
                                             << "-1";
        QTest::newRow("hex stops at non-digit") << "&H1G" << any << 1.0 << "1"
                                                << "1";
        QTest::newRow("hex wider than 32 bits") << "&H100000000" << any << 0.0 << "0"
                                                << "0";
        QTest::newRow("hex without digits") << "&H" << any << 0.0 << "0"
                                            << "0";
        QTest::newRow("octal") << "&O17" << any << 15.0 << "15"
                               << "15";
        QTest::newRow("octal 16-bit") << "&O177777" << any << -1.0 << "-1"
                                      << "-1";
        QTest::newRow("octal stops at 8") << "&O78" << any << 7.0 << "7"
                                          << "7";
        QTest::newRow("other ampersand") << "&12" << any << 0.0 << "0"
                                         << "0";
        QTest::newRow("beyond double range") << "1e999" << any << 0.0 << "0"
                                             << "0";
        QTest::newRow("below double range") << "1e-999" << any << 0.0 << "0"
                                            << "0";
        QTest::newRow("words of no number") << "inf" << any << 0.0 << "0"
                                            << "0";
        QTest::newRow("non-ASCII digits") << "٣" << any << 0.0 << "0"
                                          << "0";
        // The field cannot show these forms, so they count as no number.
        QTest::newRow("level field 1e9") << "1e9" << 3 << 0.0 << "0"
                                         << "0";
        QTest::newRow("level field 1e3") << "1e3" << 3 << 0.0 << "0"
                                         << "0";
        QTest::newRow("level field 1e2") << "1e2" << 3 << 100.0 << "100"
                                         << "100";
        QTest::newRow("mastery field 1e8") << "1e8" << 8 << 0.0 << "0"
                                           << "0";
        QTest::newRow("mastery field 1e7") << "1e7" << 8 << 1e7 << "10000000"
                                           << "10000000";
    }
    void normalizesByTheLeadingNumber()
    {
        QFETCH(QString, input);
        QFETCH(int, maxLength);
        QFETCH(double, value);
        QFETCH(QString, russian);
        QFETCH(QString, english);

        QString field = input;
        QCOMPARE(NormalizeNumberField(field, maxLength, kRussian), value);
        QCOMPARE(field, russian);
        field = input;
        QCOMPARE(NormalizeNumberField(field, maxLength, kEnglish), value);
        QCOMPARE(field, english);
    }

    void aSecondReadingFollowsTheLocaleForm()
    {
        // Under a Russian locale "1.5" is written back as "1,5", which reads as 1 the next time.
        QString field = QStringLiteral("1.5");
        QCOMPARE(NormalizeNumberField(field, 3, kRussian), 1.5);
        QCOMPARE(NormalizeNumberField(field, 3, kRussian), 1.0);
        QCOMPARE(field, QStringLiteral("1"));

        field = QStringLiteral("1.5");
        QCOMPARE(NormalizeNumberField(field, 3, kEnglish), 1.5);
        QCOMPARE(NormalizeNumberField(field, 3, kEnglish), 1.5);
        QCOMPARE(field, QStringLiteral("1.5"));
    }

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
