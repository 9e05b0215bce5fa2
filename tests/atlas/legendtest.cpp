// Every plan explains its marks in a legend beside it, and the legend fits the window without covering anything.
#include "atlas/locationwindow.h"
#include "atlas/registry.h"
#include "platform/appearance.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QTest>

using namespace Atlas;

namespace {

// The marks the pictures draw for a spot, by its head, as the art generator tells them apart.
QString markOf(const Hotspot &h)
{
    if (h.kind != HotspotKind::Spot)
        return QString();
    if (h.head.startsWith(QStringLiteral("Выход")))
        return QStringLiteral("exit");
    if (h.head.startsWith(QStringLiteral("Лестница")) || h.head.startsWith(QStringLiteral("Спуск")) ||
        h.head.startsWith(QStringLiteral("Проход")))
        return QStringLiteral("stairs");
    if (h.head.startsWith(QStringLiteral("Дыра")))
        return h.head.contains(QStringLiteral("потолк")) ? QStringLiteral("ceiling hole")
                                                         : QStringLiteral("hole");
    if (!h.message.isEmpty() || !h.messageOf.isEmpty())
        return h.tooltip.contains(QStringLiteral("ящик")) || h.message.title == QStringLiteral("Ящик") ||
                       !h.messageOf.isEmpty()
                   ? QStringLiteral("box")
                   : QStringLiteral("glow");
    return QString();
}

// Whether a legend meaning explains a mark.
bool explains(const QString &meaning, const QString &mark)
{
    if (mark == QLatin1String("exit"))
        return meaning.startsWith(QStringLiteral("Выход"));
    if (mark == QLatin1String("stairs"))
        return meaning.startsWith(QStringLiteral("Лестница")) ||
               meaning.startsWith(QStringLiteral("Спуск")) || meaning.startsWith(QStringLiteral("Проход"));
    if (mark == QLatin1String("hole"))
        return meaning == QStringLiteral("Дыра в полу");
    if (mark == QLatin1String("ceiling hole"))
        return meaning == QStringLiteral("Дыра в потолке");
    if (mark == QLatin1String("box"))
        return meaning.startsWith(QStringLiteral("Ящик")) || meaning.contains(QStringLiteral("ящик"));
    for (const char *glow : {"сияние", "свечение", "мерцание", "закоулок"})
        if (meaning.contains(QString::fromUtf8(glow), Qt::CaseInsensitive))
            return true;
    return false;
}

// A corner of a three-by-three house as its legend names it.
QString cornerOf(const Hotspot &h)
{
    return h.rect.top() > 960 ? QStringLiteral("справа внизу") : QStringLiteral("слева вверху");
}

QStringList legendTexts(const LocationSpec &s)
{
    QStringList texts;
    for (const LabelSpec &l : s.labels)
        texts << l.caption;
    return texts;
}

} // namespace

class LegendTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyMarkIsExplained_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &form : builtInForms())
            if (builtInSpec(form)->kind == Kind::Map)
                QTest::newRow(qPrintable(form)) << form;
    }
    void everyMarkIsExplained()
    {
        QFETCH(QString, form);
        const LocationSpec &s = *builtInSpec(form);
        // A house shows its neighbour's picture: the marks are those drawn from that house's table.
        const LocationSpec &drawn = s.pictureOf.isEmpty() ? s : *builtInSpec(s.pictureOf);
        const QStringList texts = legendTexts(s);
        QVERIFY2(texts.contains(QStringLiteral("Обозначения")), "no legend");
        QVERIFY(texts.contains(QStringLiteral("Стена")));
        for (const PictureSpec &p : drawn.pictures)
            for (const Hotspot &h : p.hotspots) {
                const QString mark = markOf(h);
                if (mark.isEmpty())
                    continue;
                const bool found = std::any_of(texts.cbegin(), texts.cend(),
                                               [&](const QString &t) { return explains(t, mark); });
                QVERIFY2(found, qPrintable(QStringLiteral("%1 (%2) is not in the legend").arg(h.name, mark)));
            }
    }

    // Each house's corner sign says where its own exit and box are.
    void theHousesLegendsReadRightForTheirOwnCorners_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("house 1") << QStringLiteral("Form_Dom1");
        QTest::newRow("house 2") << QStringLiteral("Form_Dom2");
    }
    void theHousesLegendsReadRightForTheirOwnCorners()
    {
        QFETCH(QString, form);
        const LocationSpec &s = *builtInSpec(form);
        QString exitCorner, boxCorner;
        for (const Hotspot &h : s.pictures.first().hotspots) {
            if (markOf(h) == QLatin1String("exit"))
                exitCorner = cornerOf(h);
            else if (markOf(h) == QLatin1String("box"))
                boxCorner = cornerOf(h);
        }
        QVERIFY(!exitCorner.isEmpty() && !boxCorner.isEmpty() && exitCorner != boxCorner);
        const QStringList texts = legendTexts(s);
        const auto sign = std::find_if(texts.cbegin(), texts.cend(), [](const QString &t) {
            return t.startsWith(QStringLiteral("Выход или ящик"));
        });
        QVERIFY(sign != texts.cend());
        QVERIFY2(sign->contains(QStringLiteral("выход ") + exitCorner), qPrintable(*sign));
        QVERIFY2(sign->contains(QStringLiteral("ящик ") + boxCorner), qPrintable(*sign));
    }

    // A legend's signs show the colours the plan is drawn in, which stay as drawn on the dark look too: lifted to
    // light tones like the texts, a dark wall and a light floor would read the same.
    void signsKeepThePlansColoursOnTheDarkLook_data() { everyMarkIsExplained_data(); }
    void signsKeepThePlansColoursOnTheDarkLook()
    {
        QFETCH(QString, form);
        const LocationSpec &s = *builtInSpec(form);
        LocationWindow window(s, nullptr);
        Appearance::setDark(true);
        int signs = 0;
        for (const LabelSpec &l : s.labels) {
            if (!l.colour.isValid() || l.caption.size() != 1) // a sign: one coloured character
                continue;
            const QLabel *sign = window.findChild<QLabel *>(l.name);
            QVERIFY(sign);
            const QColor shown = sign->palette().color(QPalette::WindowText);
            Appearance::setDark(false);
            QCOMPARE(sign->palette().color(QPalette::WindowText), l.colour);
            Appearance::setDark(true);
            QVERIFY2(shown == l.colour,
                     qPrintable(QStringLiteral("%1 %2 shows %3 on the dark look, drawn %4")
                                    .arg(l.name, l.caption, shown.name(), l.colour.name())));
            ++signs;
        }
        Appearance::setDark(false);
        QVERIFY(signs >= 2); // at least a floor and a wall
    }

    // The legend lies inside the window and covers neither a picture, nor the information frame, nor another label.
    void legendsFitTheirWindows_data() { everyMarkIsExplained_data(); }
    void legendsFitTheirWindows()
    {
        QFETCH(QString, form);
        const LocationSpec &s = *builtInSpec(form);
        const QRect window(QPoint(0, 0), s.size);
        QList<QPair<QString, QRect>> taken{{QStringLiteral("Frame1"), s.frame}};
        for (const PictureSpec &p : s.pictures)
            taken.append({p.name, p.rect});
        for (const LabelSpec &l : s.labels) {
            QVERIFY2(window.contains(l.rect), qPrintable(l.name + QStringLiteral(" leaves the window")));
            for (const auto &[name, rect] : taken)
                QVERIFY2(!l.rect.intersects(rect), qPrintable(l.name + QStringLiteral(" covers ") + name));
            taken.append({l.name, l.rect});
        }
    }
};

BRELK_TEST(LegendTest)
#include "legendtest.moc"
