#include "platform/labelfit.h"

#include "support/testregistry.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <cmath>

namespace {
const QString kLong = QStringLiteral("Справочник Дреммарской Зоны, версия 1.3 для всех игроков");

// The room a label's text has: its contents less the margin on both sides.
double room(const QLabel &label)
{
    return label.contentsRect().width() - 2 * label.margin();
}
double advance(const QLabel &label, double pointSize)
{
    QFont font = label.font();
    font.setPointSizeF(pointSize);
    return QFontMetricsF(font).horizontalAdvance(label.text());
}
} // namespace

class LabelFitTest : public QObject
{
    Q_OBJECT

    static void setUp(QLabel &label, const QString &text, int width, int margin)
    {
        QFont font = label.font();
        font.setPointSizeF(8.25);
        label.setFont(font);
        label.setText(text);
        label.setMargin(margin);
        label.setFixedWidth(width);
    }

private Q_SLOTS:
    // A text that fits keeps the font; one that cannot fit even at the minimum gets the minimum.
    void keepsOrStopsAtTheMinimum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("pointSize");
        QTest::newRow("fits as it is") << QStringLiteral("Да") << 200 << 7.0 << 8.25;
        QTest::newRow("empty text") << QString() << 1 << 7.0 << 8.25;
        QTest::newRow("never fits: the minimum") << kLong << 20 << 7.0 << 7.0;
        QTest::newRow("never fits: a lower minimum") << kLong << 20 << 5.5 << 5.5;
        QTest::newRow("minimum above the font: kept") << kLong << 20 << 9.0 << 8.25;
    }
    void keepsOrStopsAtTheMinimum()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(double, minimum);
        QFETCH(double, pointSize);
        QLabel label;
        setUp(label, text, width, 0);
        fitLabelFont(&label, minimum);
        QCOMPARE(label.font().pointSizeF(), pointSize);
    }

    // A text a little too long shrinks in quarter points to the largest size at which it fits; a margin leaves
    // less room.
    void shrinksToTheLargestSizeThatFits_data()
    {
        QTest::addColumn<int>("margin");
        QTest::newRow("no margin") << 0;
        QTest::newRow("margin 6") << 6;
    }
    void shrinksToTheLargestSizeThatFits()
    {
        QFETCH(int, margin);
        QLabel label;
        // Room for the text at 7.5 points, not at 8.25.
        setUp(label, kLong, 0, margin);
        const int width = int(advance(label, 7.5)) + 1 + 2 * margin;
        label.setFixedWidth(width);
        QVERIFY(advance(label, 8.25) > room(label));
        fitLabelFont(&label);
        const double size = label.font().pointSizeF();
        QVERIFY2(size < 8.25 && size >= 7.5, qPrintable(QString::number(size)));
        QCOMPARE(std::fmod(size * 4, 1.0), 0.0);
        QVERIFY(advance(label, size) <= room(label));
        QVERIFY(advance(label, size + 0.25) > room(label));
    }
};

BRELK_TEST(LabelFitTest)
#include "labelfittest.moc"
