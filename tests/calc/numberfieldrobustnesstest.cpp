// Hostile input for the number fields: a bounded run of random texts (fixed seed, so a failure repeats) that must
// never crash, never hang and always leave a field the calculators can work with.
#include "calc/numberfield.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

namespace {

// Pieces a player, a paste or a fuzzer might put into a field, weighted towards the ones the reader cares about.
QString randomText(QRandomGenerator &random)
{
    static const QStringList pieces = {
        QStringLiteral("0"),
        QStringLiteral("7"),
        QStringLiteral("9"),
        QStringLiteral("123456789"),
        QStringLiteral("."),
        QStringLiteral(","),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("E"),
        QStringLiteral("e"),
        QStringLiteral("D"),
        QStringLiteral("d"),
        QStringLiteral("&H"),
        QStringLiteral("&O"),
        QStringLiteral("&h"),
        QStringLiteral("FFFF"),
        QStringLiteral("7"),
        QStringLiteral(" "),
        QStringLiteral("\t"),
        QStringLiteral("\n"),
        QStringLiteral("\r"),
        QStringLiteral("abc"),
        QStringLiteral("я"),
        QStringLiteral("e999"),
        QStringLiteral("E-999"),
        QString(QChar(0)),
        QStringLiteral("∞"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("\u00A0"),
        QStringLiteral("99999999999999999999"),
    };
    QString text;
    const int count = random.bounded(12);
    for (int i = 0; i < count; ++i) {
        if (random.bounded(10) == 0)
            text += QChar(char16_t(random.bounded(1, 0xD7FF)));
        else
            text += pieces.at(random.bounded(pieces.size()));
    }
    return text;
}

} // namespace

class NumberFieldRobustnessTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void randomTextsAlwaysLeaveAUsableField()
    {
        QRandomGenerator random(20261212);
        const QLocale locales[] = {QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()};
        QElapsedTimer clock;
        clock.start();
        int runs = 0;
        for (; runs < 200000 && clock.elapsed() < 3000; ++runs) {
            const QString original = randomText(random);
            const QLocale &locale = locales[runs % 2];
            QString text = original;
            NormalizeNumberField(text, locale);
            const QByteArray context = "input \"" + original.toUtf8() + "\" gave \"" + text.toUtf8() + '"';
            QVERIFY2(!text.isEmpty(), context.constData());
            // What the field shows reads back as itself, under either separator: a second click changes nothing.
            const double shown = NumberField::leadingNumber(text);
            QVERIFY2(std::isfinite(shown), context.constData());
            QString again = text;
            QVERIFY2(NormalizeNumberField(again, locale) == shown, context.constData());
            QVERIFY2(again == text, context.constData());
        }
        QVERIFY(runs > 1000);
    }
};

BRELK_TEST(NumberFieldRobustnessTest)
#include "numberfieldrobustnesstest.moc"
