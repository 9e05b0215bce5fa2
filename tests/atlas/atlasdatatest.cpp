// A review aid for the place tables: every hotspot of every built-in place is held to the rules the game's cell
// grid follows, so a mistyped number in a data file fails here. A row that the game itself has off the rules is
// listed below as a known exception with its reason.
#include "atlas/registry.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QTest>

using namespace Atlas;

namespace {

struct Exception
{
    const char *form;
    const char *hotspot;
    const char *reason;
};

// Rows the game's own tables have off the rules.
const Exception kExceptions[] = {
    {"", "", ""}, // keeps the list non-empty; ignored
    {"Form_Angar", "Image13", "the cave's way up names its own cell, not the hangar's entrance"},
    {"Form_Saxta", "Image2", "the mine's decoration is its 161 × 162 picture, not a block of cells"},
    {"Form_Sklep2", "Image1",
     "the crypt's wall is exactly its 256-pixel picture, without the 15-twip overhang"},
};

// The cell written at the end of a head: "Лестница (-2,-23)", "Лаборатория 17 (6,25) ".
bool cellOfHead(const QString &head, int &column, int &row)
{
    static const QRegularExpression cell(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)\\s*$"));
    const QRegularExpressionMatch m = cell.match(head);
    if (!m.hasMatch())
        return false;
    column = m.captured(1).toInt();
    row = m.captured(2).toInt();
    return true;
}

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

QString where(const LocationSpec &s, const Hotspot &h)
{
    return s.formName + QLatin1Char('/') + h.name;
}

// What is wrong with one hotspot, in words; empty when it keeps every rule.
QStringList faultsOf(const LocationSpec &s, const PictureSpec &p, const Hotspot &h)
{
    QStringList faults;
    const QRect r = h.rect;
    const bool raisedWall = h.kind == HotspotKind::Wall && r.top() == -240;
    if (!raisedWall) {
        if (r.left() % 480 != 0 || r.top() % 480 != 0)
            faults << QStringLiteral("corner (%1,%2) is off the 480-twip grid").arg(r.left()).arg(r.top());
        if (r.width() % 480 != 15 || r.height() % 480 != 15)
            faults << QStringLiteral("size %1 × %2 is not 480·n + 15").arg(r.width()).arg(r.height());
    }
    if (h.kind == HotspotKind::Wall || h.kind == HotspotKind::Silent)
        return faults;

    const Area *area = p.areaAt(r.topLeft());
    if (!area) {
        faults << QStringLiteral("lies in no area of %1").arg(p.name);
        return faults;
    }
    const int firstColumn = area->column + floorDiv(r.left() - area->rect.left(), 480);
    const int firstRow = area->row + floorDiv(r.top() - area->rect.top(), 480);

    if (h.kind == HotspotKind::CellRange) {
        const auto checkSource = [&](const Source &source, int first, const char *axis) {
            if (source.isFixed) {
                if (source.value != first)
                    faults << QStringLiteral("fixed %1 %2, the cell says %3")
                                  .arg(axis)
                                  .arg(source.value)
                                  .arg(first);
                return;
            }
            for (const Band &b : source.bands) {
                // A band belongs to the cell its hot part starts in; the irregular bands start 20 twips early.
                const int expected = first + (b.low + 20) / 480;
                if (b.value != expected)
                    faults << QStringLiteral("%1 band (%2,%3) names %4, the cell is %5")
                                  .arg(axis)
                                  .arg(b.low)
                                  .arg(b.high)
                                  .arg(b.value)
                                  .arg(expected);
            }
        };
        checkSource(h.column, firstColumn, "column");
        checkSource(h.row, firstRow, "row");
        return faults;
    }

    // A spot names its own cell; an exit names the zone-map cell the place is entered by, as the caption does.
    int column = 0, row = 0;
    if (!cellOfHead(h.head, column, row)) {
        faults << QStringLiteral("head \"%1\" names no cell").arg(h.head);
        return faults;
    }
    if (h.head.startsWith(QStringLiteral("Выход"))) {
        int captionColumn = 0, captionRow = 0;
        if (!cellOfHead(s.caption, captionColumn, captionRow) || captionColumn != column || captionRow != row)
            faults << QStringLiteral("exit names (%1,%2), the caption \"%3\"")
                          .arg(column)
                          .arg(row)
                          .arg(s.caption);
    } else if (column != firstColumn || row != firstRow) {
        faults << QStringLiteral("head names (%1,%2), the spot lies on (%3,%4)")
                      .arg(column)
                      .arg(row)
                      .arg(firstColumn)
                      .arg(firstRow);
    }
    return faults;
}

} // namespace

class AtlasDataTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyHotspotKeepsTheGridAndItsCells()
    {
        QMap<QString, QString> exceptions;
        for (const Exception &e : kExceptions) {
            if (*e.form)
                exceptions.insert(QString::fromUtf8(e.form) + QLatin1Char('/') + QString::fromUtf8(e.hotspot),
                                  QString::fromUtf8(e.reason));
        }
        QStringList faults;
        QSet<QString> excused;
        for (const QString &form : builtInForms()) {
            const LocationSpec &s = *builtInSpec(form);
            if (s.kind != Kind::Map)
                continue;
            for (const PictureSpec &p : s.pictures) {
                for (const Hotspot &h : p.hotspots) {
                    const QStringList found = faultsOf(s, p, h);
                    if (found.isEmpty())
                        continue;
                    if (exceptions.contains(where(s, h))) {
                        excused.insert(where(s, h));
                        continue;
                    }
                    for (const QString &f : found)
                        faults << where(s, h) + QStringLiteral(": ") + f;
                }
            }
        }
        for (auto it = exceptions.cbegin(); it != exceptions.cend(); ++it) {
            if (!excused.contains(it.key()))
                faults << it.key() +
                              QStringLiteral(": listed as an exception but keeps every rule (or is gone)");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    void theRulesCatchAMistypedNumber()
    {
        // The bath house with one band and one spot head off by one: both are reported.
        LocationSpec s = *builtInSpec(QStringLiteral("Form_Bana"));
        PictureSpec &p = s.pictures[0];
        Hotspot &range = p.hotspots[1];
        range.row.bands[1].value += 1;
        QCOMPARE(faultsOf(s, p, range).size(), 1);
        Hotspot exit = p.hotspots[0];
        exit.head = QStringLiteral("Выход на улицу (-7,-2)");
        QCOMPARE(faultsOf(s, p, exit).size(), 1);
        Hotspot inside = exit;
        inside.head = QStringLiteral("Баня (-8,-2)");
        QCOMPARE(faultsOf(s, p, inside).size(), 1);
        inside.head = QStringLiteral("Баня (-7,-1)");
        QVERIFY(faultsOf(s, p, inside).isEmpty());
        Hotspot wide = builtInSpec(QStringLiteral("Form_Bana"))->pictures[0].hotspots[1];
        wide.rect.setWidth(1440);
        QCOMPARE(faultsOf(s, p, wide).size(), 1);
    }
};

BRELK_TEST(AtlasDataTest)
#include "atlasdatatest.moc"
