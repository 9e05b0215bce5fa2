/*
 * Maps twip positions on the zone map to grid cells and named regions, and builds the readout text
 * the map shows. cellIndex() decides which cell's hot strip a coordinate falls in, and regions()
 * and regionAt() name the area and its monsters. ZoneCursor combines the two and keeps its last
 * column and row while the pointer sits between cells. panValue() and reachingMaximum() give
 * scroll bar values for panning and for reaching the map's far edges.
 */
#include "map/zonegrid.h"

#include "platform/twips.h"

#include <cmath>

namespace ZoneGrid {

int cellIndex(float pos, int count)
{
    // Zero, negative and NaN positions give -1; the negated test also rejects NaN.
    if (!(pos > 0))
        return -1;
    const int k = int(std::floor(pos / float(kPitch)));
    if (k >= count)
        return -1;
    // Only the open span from k * kPitch to k * kPitch + kHot counts, so a position exactly on a
    // cell start, or kHot or more into the cell, gives -1.
    const float offset = pos - float(kPitch * k);
    return offset > 0 && offset < float(kHot) ? k : -1;
}

const QVector<Region> &regions()
{
    // Built once; regionAt() returns the first region in this order that contains the point, so
    // earlier entries win where boxes overlap.
    static const QVector<Region> table = {
        {{{5280, 8620, 16320, 19660}}, QStringLiteral("Кладбище"), QStringLiteral("Мертвяк [7]")},
        {{{9120, 11980, 14400, 15820}},
         zoneName(),
         QStringLiteral("Мутособака [6], Клыкастая мутособака [6]")},
        {{{10560, 12940, 10080, 12460}},
         zoneName(),
         QStringLiteral("Радиоактивный червь [1], Гамма-комарик [1]")},
        {{{20640, 24460, 24960, 27820}}, zoneName(), QStringLiteral("Маленький стубор [10]")},
        {{{24000, 25900, 19200, 22060}}, zoneName(), QStringLiteral("Бандюк [16]")},
        {{{9120, 10540, 12000, 13900}, {11520, 14380, 12480, 13900}},
         zoneName(),
         QStringLiteral("Мутокрыс [2]")},
        {{{15360, 16780, 11040, 12460}}, zoneName(), QStringLiteral("Мутокабанчик [8]")},
        {{{17760, 20620, 12000, 14860}}, zoneName(), QStringLiteral("Здоровый муравей-рабочий [9]")},
        {{{11040, 13900, 7200, 8620}}, zoneName(), QStringLiteral("Большой мутокрыс [3]")},
        // The military area also takes the strip below its last row: its lower bound is a cell start.
        {{{9120, 11020, 0, 1920}}, zoneName(), QStringLiteral("Военный (капрал) [10]")},
        {{{21120, 23500, 29760, 32620}}, zoneName(), QStringLiteral("Стубор [16]")},
        {{{25440, 28300, 29760, 32620}}, zoneName(), QStringLiteral("Большой стубор [17]")},
    };
    return table;
}

QString zoneName()
{
    return QStringLiteral("Зона");
}

const Region *regionAt(float x, float y)
{
    for (const Region &r : regions()) {
        for (const Box &b : r.boxes) {
            if (b.contains(x, y))
                return &r;
        }
    }
    return nullptr;
}

int panValue(float pos, int min, int max, int current)
{
    // Example: pos 3000 gives h 1501, which is returned when it lies strictly between min and max.
    const float h = pos * 0.5f + 1.0f;
    if (float(min) < h && h < float(max))
        return int(std::nearbyint(h));
    if (h > float(max))
        return max;
    if (h < float(min))
        return min;
    // Reached when h equals min or max exactly, or is NaN; the bar then keeps its value.
    return current;
}

int reachingMaximum(int designedMaximum, int contentPixels, int viewportPixels)
{
    // A whole number of pixels in twips, so the picture moves by exactly the pixels that bring its edge in.
    const int needed = int(Twips::fromPixels(qMax(0, contentPixels - viewportPixels)));
    // The designed maximum is never lowered; it is raised only when the picture is wider or taller
    // than the viewport by more than it covers.
    return qMax(designedMaximum, needed);
}

QString readout(const QString &name, qint16 column, qint16 row, const QString &monsters)
{
    return name + QStringLiteral(" (") + QString::number(column) + QLatin1Char(',') + QString::number(row) +
           QStringLiteral(")     ") + monsters;
}

} // namespace ZoneGrid

// A pointer in the gap between two columns keeps the column unchanged, but the area is still
// looked up on every move.
QString ZoneCursor::Picture_Karta_Zona_MouseMove(float X, float Y)
{
    const int k = ZoneGrid::cellIndex(X, ZoneGrid::kColumns);
    if (k >= 0)
        column = qint16(k + ZoneGrid::kFirstColumn);
    const int j = ZoneGrid::cellIndex(Y, ZoneGrid::kRows);
    if (j >= 0)
        row = qint16(j + ZoneGrid::kFirstRow);
    if (const ZoneGrid::Region *r = ZoneGrid::regionAt(X, Y)) {
        areaName = r->name;
        areaMonsters = r->monsters;
    } else {
        areaName = ZoneGrid::zoneName();
        // Outside every region the readout is the zone name with no monsters.
        areaMonsters.clear();
    }
    return ZoneGrid::readout(areaName, column, row, areaMonsters);
}
