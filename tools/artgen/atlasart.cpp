// The pictures of the location windows, painted from the places' own hotspot tables: floor wherever a hotspot
// lets the player stand, walls everywhere else, and a sign for each special spot (exit, stairs, hole, box, glow).
// Also writes assets/atlas.qrc, the list of every picture the places name.
#include "artgen.h"
#include "atlas/locationmodel.h"
#include "atlas/registry.h"
#include "platform/twips.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRegion>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cmath>

using namespace Atlas;

namespace {

// How a place is built: its floor, its walls and their joints.
struct Style
{
    QColor floor, floorLine, wall, wallLine, shade;
    enum Floor
    {
        Planks,
        Flags,
        Earth,
        Concrete,
        Sewer
    } pattern;
};

// The style of a place, or of one area of its picture when the areas are built differently.
Style styleOf(const QString &form, int area = 0)
{
    static const Style wood{QColor(0xb8, 0x8a, 0x55), QColor(0x8a, 0x60, 0x35), QColor(0x6b, 0x45, 0x26),
                            QColor(0x4a, 0x2e, 0x18), QColor(0x2a, 0x1a, 0x0e), Style::Planks};
    static const Style stone{QColor(0x9a, 0x96, 0x8c), QColor(0x74, 0x70, 0x68), QColor(0x4c, 0x4a, 0x48),
                             QColor(0x33, 0x31, 0x30), QColor(0x1c, 0x1b, 0x1a), Style::Flags};
    static const Style earth{QColor(0x8c, 0x74, 0x52), QColor(0x6e, 0x58, 0x3c), QColor(0x45, 0x38, 0x2a),
                             QColor(0x2e, 0x25, 0x1b), QColor(0x18, 0x13, 0x0e), Style::Earth};
    static const Style concrete{QColor(0xa4, 0xa8, 0xa0), QColor(0x84, 0x88, 0x80), QColor(0x50, 0x55, 0x52),
                                QColor(0x36, 0x3a, 0x38), QColor(0x1d, 0x20, 0x1f), Style::Concrete};
    static const Style sewer{QColor(0x86, 0x8c, 0x7c), QColor(0x66, 0x6c, 0x5e), QColor(0x48, 0x4e, 0x46),
                             QColor(0x30, 0x35, 0x2e), QColor(0x1a, 0x1d, 0x18), Style::Sewer};
    static const QMap<QString, Style> styles = {
        {QStringLiteral("Form_Bana"), wood},       {QStringLiteral("Form_Dom1"), wood},
        {QStringLiteral("Form_Dom2"), wood},       {QStringLiteral("Form_Sklep1"), stone},
        {QStringLiteral("Form_Sklep2"), stone},    {QStringLiteral("Form_Katakomb"), stone},
        {QStringLiteral("Form_Bunker"), concrete}, {QStringLiteral("Form_Laborat"), concrete},
        {QStringLiteral("Form_Angar"), concrete},  {QStringLiteral("Form_Kanal"), sewer},
    };
    // The hangar's cave is raw rock.
    if (form == QStringLiteral("Form_Angar") && area == 1)
        return earth;
    return styles.value(form, earth);
}

QRectF px(const QRect &twips)
{
    const double per = Twips::kPerPixel;
    return QRectF(twips.left() / per, twips.top() / per, twips.width() / per, twips.height() / per);
}

// The whole cells a hotspot covers (its 15-twip overhang belongs to the next cell's edge, not to a cell).
QRect cellsOf(const QRect &twips)
{
    return QRect(twips.left() / Twips::kPerPixel, twips.top() / Twips::kPerPixel, (twips.width() / 480) * 32,
                 (twips.height() / 480) * 32);
}

void drawFloor(QPainter &p, const QRect &cell, const Style &s, QRandomGenerator &rng)
{
    p.fillRect(cell, s.floor);
    p.setPen(QPen(s.floorLine, 1));
    switch (s.pattern) {
    case Style::Planks:
        for (int y = cell.top() + 7; y < cell.bottom(); y += 8)
            p.drawLine(cell.left(), y, cell.right(), y);
        for (int row = 0; row < 4; ++row) {
            const int x = cell.left() + 4 + int(rng.bounded(24));
            p.drawLine(x, cell.top() + row * 8, x, cell.top() + row * 8 + 7);
        }
        break;
    case Style::Flags:
        p.drawRect(cell.adjusted(1, 1, -2, -2));
        p.drawLine(cell.center().x(), cell.top() + 1, cell.center().x(), cell.bottom() - 1);
        p.drawLine(cell.left() + 1, cell.center().y(), cell.center().x(), cell.center().y());
        break;
    case Style::Concrete:
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        for (int i = 0; i < 6; ++i)
            p.drawPoint(cell.left() + int(rng.bounded(32)), cell.top() + int(rng.bounded(32)));
        break;
    case Style::Sewer: {
        // Wet slabs: slime along the joints, puddles here and there, now and then a drain grate.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(0x52, 0x6e, 0x3e, 120), 1));
        p.drawLine(cell.left() + 1, cell.bottom() - 1, cell.right() - 1, cell.bottom() - 1);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const quint32 kind = rng.bounded(6);
        if (kind < 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x4e, 0x6e, 0x4a, 160));
            p.drawEllipse(QRectF(cell.left() + 3 + rng.bounded(12), cell.top() + 4 + rng.bounded(16),
                                 10 + rng.bounded(6), 5 + rng.bounded(4)));
        } else if (kind == 2) {
            const QRectF grate(cell.left() + 10, cell.top() + 10, 12, 12);
            p.setPen(QPen(QColor(0x2a, 0x2c, 0x28), 1));
            p.setBrush(QColor(0x3a, 0x3e, 0x38));
            p.drawRect(grate);
            for (int i = 1; i < 4; ++i)
                p.drawLine(QPointF(grate.left() + i * 3, grate.top()),
                           QPointF(grate.left() + i * 3, grate.bottom()));
        }
        p.restore();
        break;
    }
    case Style::Earth:
        for (int i = 0; i < 14; ++i) {
            p.setPen(QPen(i % 2 ? s.floorLine : s.floor.lighter(112), 1));
            p.drawPoint(cell.left() + int(rng.bounded(32)), cell.top() + int(rng.bounded(32)));
        }
        break;
    }
}

// Packed earth: clods and pebbles scattered over the ground colour, no courses.
void drawSoil(QPainter &p, const QRect &area, const Style &s, QRandomGenerator &rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int clods = area.width() * area.height() / 40;
    for (int i = 0; i < clods; ++i) {
        const qreal x = area.left() + rng.bounded(qMax(1, area.width()));
        const qreal y = area.top() + rng.bounded(qMax(1, area.height()));
        const qreal w = 2 + rng.bounded(5), h = 1.5 + rng.bounded(3);
        p.setBrush(i % 3 == 0 ? s.wall.lighter(112) : i % 3 == 1 ? s.wallLine : s.wall.darker(108));
        p.drawEllipse(QRectF(x, y, w, h));
    }
    for (int i = 0; i < clods / 12; ++i) {
        p.setBrush(QColor(0x9a, 0x90, 0x84, 160));
        p.drawEllipse(QRectF(area.left() + rng.bounded(qMax(1, area.width())),
                             area.top() + rng.bounded(qMax(1, area.height())), 2, 2));
    }
    p.restore();
}

// The strip between the floors or levels of one picture: bare rock with a dashed line down its middle.
void drawAreaGaps(QPainter &p, const PictureSpec &picture, const QSize &size, const Style &s)
{
    if (picture.areas.size() < 2)
        return;
    QRegion gap(QRect(QPoint(), size));
    for (const Area &a : picture.areas)
        gap -= px(a.rect).toRect();
    p.save();
    for (const QRect &r : gap) {
        p.fillRect(r, s.shade);
        QPen dash(s.wall.lighter(130), 1, Qt::DashLine);
        p.setPen(dash);
        if (r.width() >= r.height())
            p.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
        else
            p.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    }
    p.restore();
}

void drawWalls(QPainter &p, const QRect &area, const Style &s, QRandomGenerator &rng)
{
    p.fillRect(area, s.wall);
    p.setPen(QPen(s.wallLine, 1));
    if (s.pattern == Style::Earth) {
        drawSoil(p, area, s, rng);
    } else if (s.pattern == Style::Planks) {
        // Logs, one above the other.
        for (int y = area.top(); y < area.bottom(); y += 8) {
            p.drawLine(area.left(), y, area.right(), y);
            p.setPen(QPen(s.wall.lighter(118), 1));
            p.drawLine(area.left(), y + 2, area.right(), y + 2);
            p.setPen(QPen(s.wallLine, 1));
        }
    } else if (s.pattern == Style::Earth) {
        // Raw rock: lumps of stone pressed together, with a few cracks between them.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < area.width() * area.height() / 90; ++i) {
            const qreal x = area.left() + rng.bounded(qMax(1, area.width()));
            const qreal y = area.top() + rng.bounded(qMax(1, area.height()));
            const qreal w = 5 + rng.bounded(9), h = 4 + rng.bounded(6);
            p.setPen(QPen(s.wallLine, 1));
            p.setBrush(rng.bounded(3) ? s.wall.lighter(104 + int(rng.bounded(14))) : s.wall.darker(112));
            p.drawRoundedRect(QRectF(x - w / 2, y - h / 2, w, h), 2.5, 2.5);
        }
        p.setPen(QPen(s.shade, 1));
        for (int i = 0; i < area.width() * area.height() / 1600; ++i) {
            QPointF at(area.left() + rng.bounded(qMax(1, area.width())),
                       area.top() + rng.bounded(qMax(1, area.height())));
            for (int k = 0; k < 3; ++k) {
                const QPointF next = at + QPointF(rng.bounded(9) - 4, 2 + rng.bounded(5));
                p.drawLine(at, next);
                at = next;
            }
        }
        p.restore();
    } else {
        // Courses of stone or block.
        for (int y = area.top(), row = 0; y < area.bottom(); y += 8, ++row) {
            p.drawLine(area.left(), y, area.right(), y);
            for (int x = area.left() + (row % 2) * 8; x < area.right(); x += 16)
                p.drawLine(x, y, x, y + 8);
        }
        for (int i = 0; i < area.width() * area.height() / 60; ++i) {
            p.setPen(QPen(i % 3 ? s.wallLine : s.wall.lighter(120), 1));
            p.drawPoint(area.left() + int(rng.bounded(qMax(1, area.width()))),
                        area.top() + int(rng.bounded(qMax(1, area.height()))));
        }
    }
}

// The marks of special spots, chosen by what their texts say.
// The exit sign every plan uses: a doorway with light falling in and an arrow out.
void drawExitSign(QPainter &p, const QRect &cell, const Style &s)
{
    const QPointF c = QRectF(cell).center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xd9, 0x8c, 170));
    p.drawRect(QRectF(cell).adjusted(4, 4, -4, -4));
    p.setPen(QPen(s.shade, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(cell).adjusted(4, 4, -4, -4));
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(-7, 0));
    arrow.lineTo(c + QPointF(5, 0));
    arrow.moveTo(c + QPointF(1, -5));
    arrow.lineTo(c + QPointF(6, 0));
    arrow.lineTo(c + QPointF(1, 5));
    p.setPen(QPen(QColor(0x3a, 0x5a, 0x1e), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
}

void drawSpot(QPainter &p, const Hotspot &h, const QRect &cell, const Style &s)
{
    const QPointF c = QRectF(cell).center();
    const QString head = h.head;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (head.startsWith(QStringLiteral("Выход"))) {
        drawExitSign(p, cell, s);
    } else if (head.startsWith(QStringLiteral("Лестница")) || head.startsWith(QStringLiteral("Спуск")) ||
               head.startsWith(QStringLiteral("Проход"))) {
        for (int i = 0; i < 5; ++i) {
            p.fillRect(QRectF(cell.left() + 5, cell.top() + 5 + i * 4.6, 22, 4),
                       s.floor.darker(110 + i * 18));
            p.fillRect(QRectF(cell.left() + 5, cell.top() + 5 + i * 4.6, 22, 1), s.floor.lighter(120));
        }
    } else if (head.startsWith(QStringLiteral("Дыра")) && head.contains(QStringLiteral("потолк"))) {
        // A hole in the ceiling, seen from below: a patch of light from the level above on the floor.
        QRadialGradient g(c, 14);
        g.setColorAt(0, QColor(0xff, 0xf4, 0xd0, 220));
        g.setColorAt(0.6, QColor(0xf0, 0xd8, 0x98, 120));
        g.setColorAt(1, QColor(0xf0, 0xd8, 0x98, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 14, 12);
        p.setPen(QPen(QColor(0x2a, 0x20, 0x14, 150), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 10, 8);
    } else if (head.startsWith(QStringLiteral("Дыра"))) {
        QRadialGradient g(c, 13);
        g.setColorAt(0, QColor(0, 0, 0));
        g.setColorAt(0.7, QColor(0x10, 0x0c, 0x08));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 13, 11);
    } else if (!h.message.isEmpty() || !h.messageOf.isEmpty()) {
        if (h.tooltip.contains(QStringLiteral("ящик")) || h.message.title == QStringLiteral("Ящик") ||
            !h.messageOf.isEmpty()) {
            // A crate.
            const QRectF box(c.x() - 9, c.y() - 8, 18, 16);
            p.setPen(QPen(QColor(0x3e, 0x28, 0x12), 1.5));
            p.setBrush(QColor(0xa8, 0x74, 0x3a));
            p.drawRect(box);
            p.drawLine(box.topLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomLeft());
        } else {
            // A glow; its colour is named in its head.
            QColor glow(0xf5, 0xe0, 0x40);
            if (head.contains(QStringLiteral("Зел")))
                glow = QColor(0x6c, 0xf0, 0x5a);
            else if (head.contains(QStringLiteral("Син")))
                glow = QColor(0x5a, 0xa8, 0xff);
            else if (head.contains(QStringLiteral("Темн")))
                glow = QColor(0x20, 0x18, 0x10);
            QRadialGradient g(c, 15);
            g.setColorAt(0, glow.lighter(140));
            g.setColorAt(0.45, glow);
            QColor edge = glow;
            edge.setAlpha(0);
            g.setColorAt(1, edge);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, 15, 15);
        }
    }
    p.restore();
}

// The bath house's own furniture: a stove in the far corner, benches along the walls, a water bucket.
void furnishBathHouse(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Stove of field stones with a glowing firebox, top right.
    p.setPen(QPen(QColor(0x30, 0x2c, 0x28), 1.5));
    p.setBrush(QColor(0x77, 0x72, 0x6a));
    p.drawRoundedRect(QRectF(100, 35, 26, 24), 4, 4);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QRectF(102 + (i % 3) * 8, 37 + (i / 3) * 9, 7, 6));
    p.setBrush(QColor(0xe8, 0x6a, 0x1c));
    p.drawRect(QRectF(107, 50, 12, 6));
    // Benches: the upper shelf along the top wall and one down the left.
    p.setPen(QPen(QColor(0x5a, 0x38, 0x1a), 1));
    p.setBrush(QColor(0xd0, 0xa0, 0x62));
    p.drawRect(QRectF(35, 35, 58, 12));
    p.drawLine(QLineF(35, 41, 93, 41));
    p.drawRect(QRectF(35, 52, 12, 42));
    // A bucket and a ladle.
    p.setBrush(QColor(0x8a, 0x5a, 0x2a));
    p.drawEllipse(QRectF(66, 100, 14, 12));
    p.setBrush(QColor(0x5c, 0x8c, 0xb0));
    p.drawEllipse(QRectF(68, 102, 10, 7));
    p.setPen(QPen(QColor(0x3a, 0x24, 0x10), 1.5));
    p.drawLine(QLineF(78, 104, 88, 96));
    // Steam over the stove.
    p.setPen(QPen(QColor(255, 255, 255, 110), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        steam.moveTo(104 + i * 8, 33);
        steam.cubicTo(100 + i * 8, 28, 110 + i * 8, 25, 104 + i * 8, 19);
        p.drawPath(steam);
    }
}

// The mine's corner picture: the headframe over the shaft as it stands on the surface, with its winding house
// and a cart on the rails, in a plank frame.
QImage paintHeadframe(int widthPx, int heightPx)
{
    QImage img(widthPx * Artgen::scale(), heightPx * Artgen::scale(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(Artgen::scale());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, widthPx, heightPx);
    const qreal ground = heightPx * 0.72;
    QLinearGradient sky(0, 0, 0, ground);
    sky.setColorAt(0, QColor(0x4a, 0x55, 0x5e));
    sky.setColorAt(1, QColor(0x9a, 0x92, 0x7a));
    p.fillRect(QRectF(0, 0, widthPx, ground), sky);
    p.fillRect(QRectF(0, ground, widthPx, heightPx - ground), QColor(0x5a, 0x48, 0x34));
    // Spoil heap on the horizon.
    QPainterPath heap;
    heap.moveTo(0, ground);
    heap.cubicTo(widthPx * 0.10, ground - 30, widthPx * 0.22, ground - 34, widthPx * 0.34, ground);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4c, 0x44, 0x3a));
    p.drawPath(heap);
    // The shaft going down under the rope.
    const qreal cx = widthPx * 0.5;
    p.fillRect(QRectF(cx - 21, ground, 18, heightPx - ground), QColor(0x1a, 0x14, 0x0e));
    // Headframe: two lattice legs and a back strut carrying the wheel.
    const QPointF top(cx, 22);
    const QColor steel(0x2c, 0x2e, 0x30);
    p.setPen(QPen(steel, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 22, ground), top);
    p.drawLine(QPointF(cx + 22, ground), top);
    p.drawLine(QPointF(cx + 52, ground), top + QPointF(4, 6));
    p.setPen(QPen(steel, 1.2));
    for (int i = 1; i < 6; ++i) {
        const qreal t = i / 6.0;
        const QPointF l = QPointF(cx - 22, ground) * (1 - t) + top * t;
        const QPointF r = QPointF(cx + 22, ground) * (1 - t) + top * t;
        p.drawLine(l, r);
        const qreal u = (i + 1) / 6.0;
        p.drawLine(l, QPointF(cx + 22, ground) * (1 - u) + top * u);
    }
    // The wheel and the rope into the shaft.
    p.setPen(QPen(steel, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top, 12, 12);
    p.setPen(QPen(steel, 1));
    for (int a = 0; a < 180; a += 45) {
        const qreal r = qDegreesToRadians(qreal(a));
        p.drawLine(top + QPointF(12 * std::cos(r), 12 * std::sin(r)),
                   top - QPointF(12 * std::cos(r), 12 * std::sin(r)));
    }
    p.setPen(QPen(QColor(0x18, 0x18, 0x18), 1.2));
    p.drawLine(top + QPointF(-12, 0), QPointF(cx - 12, ground + 30));
    p.drawLine(top + QPointF(12, 0), QPointF(cx + 60, ground - 30));
    // The cage hanging in the shaft.
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    p.setBrush(QColor(0x6c, 0x5a, 0x3a));
    p.drawRect(QRectF(cx - 18, ground + 30, 12, 14));
    // Winding house with a lit window.
    const QRectF house(widthPx * 0.70, ground - 34, widthPx * 0.26, 34);
    p.setPen(QPen(QColor(0x2a, 0x20, 0x16), 1));
    p.setBrush(QColor(0x8a, 0x4e, 0x32));
    p.drawRect(house);
    QPolygonF roof;
    roof << house.topLeft() + QPointF(-3, 0) << QPointF(house.center().x(), house.top() - 14)
         << house.topRight() + QPointF(3, 0);
    p.setBrush(QColor(0x4a, 0x3a, 0x30));
    p.drawPolygon(roof);
    p.setBrush(QColor(0xf0, 0xd0, 0x70));
    p.drawRect(QRectF(house.left() + 7, house.top() + 9, 9, 9));
    p.setBrush(QColor(0x3a, 0x2a, 0x1e));
    p.drawRect(QRectF(house.right() - 14, house.top() + 12, 8, 22));
    // Rails and a cart on the left.
    p.setPen(QPen(QColor(0x30, 0x2a, 0x24), 1.5));
    p.drawLine(QPointF(4, ground + 6), QPointF(cx - 24, ground + 6));
    p.setPen(QPen(QColor(0x3a, 0x2e, 0x22), 1));
    for (qreal x = 8; x < cx - 24; x += 7)
        p.drawLine(QPointF(x, ground + 4), QPointF(x, ground + 9));
    const QRectF cart(18, ground - 14, 28, 16);
    QPolygonF tub;
    tub << cart.topLeft() << cart.topRight() << cart.bottomRight() - QPointF(4, 0)
        << cart.bottomLeft() + QPointF(4, 0);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1));
    p.setBrush(QColor(0x5e, 0x62, 0x66));
    p.drawPolygon(tub);
    p.setBrush(QColor(0x2a, 0x26, 0x22));
    p.drawEllipse(QRectF(cart.left() + 2, cart.top() - 5, cart.width() - 4, 9));
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawEllipse(QPointF(cart.left() + 8, cart.bottom() + 2), 3, 3);
    p.drawEllipse(QPointF(cart.right() - 8, cart.bottom() + 2), 3, 3);
    // The plank frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x6b, 0x45, 0x26), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(2.5, 2.5, -3.5, -3.5));
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x0e), 1));
    p.drawRect(all.adjusted(0, 0, -1, -1));
    p.drawRect(all.adjusted(5, 5, -6, -6));
    return img;
}

// A crate seen from above, its boards crossed.
void drawCrate(QPainter &p, const QRectF &box)
{
    p.setPen(QPen(QColor(0x3e, 0x28, 0x12), 1.5));
    p.setBrush(QColor(0xa8, 0x74, 0x3a));
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

// A stone coffin with a cross on its lid, lying along the y axis.
void drawCoffin(QPainter &p, const QRectF &r, const QColor &stone)
{
    p.setPen(QPen(stone.darker(190), 1.2));
    p.setBrush(stone);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(stone.lighter(115));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 1.5, 1.5);
    p.setPen(QPen(stone.darker(160), 1.5));
    const QPointF c = r.center();
    p.drawLine(QPointF(c.x(), r.top() + 5), QPointF(c.x(), r.bottom() - 5));
    p.drawLine(QPointF(c.x() - 4, r.top() + 9), QPointF(c.x() + 4, r.top() + 9));
}

// The two houses share this picture, and one leaves by the corner room where the other keeps its box. Each
// corner room carries one sign for both, the exit sign with a small crate in its corner, which each house's
// legend reads for itself; nothing in the picture claims a door or a box that a house does not have.
void furnishHouse(QPainter &p, const Style &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (const QRect &corner : {QRect(32, 32, 32, 32), QRect(96, 96, 32, 32)}) {
        drawExitSign(p, corner, s);
        drawCrate(p, QRectF(corner.right() - 12, corner.bottom() - 11, 10, 9));
    }
    // A table with two stools in the middle room.
    p.setPen(QPen(QColor(0x5a, 0x38, 0x1a), 1));
    p.setBrush(QColor(0x7e, 0x52, 0x2a));
    p.drawEllipse(QRectF(70, 70, 20, 20));
    p.setBrush(QColor(0x96, 0x66, 0x36));
    p.drawEllipse(QRectF(64, 75, 7, 7));
    p.drawEllipse(QRectF(89, 80, 7, 7));
    // A bed along the top wall, a stove in the bottom-left room.
    p.setBrush(QColor(0x6a, 0x44, 0x22));
    p.drawRect(QRectF(98, 34, 28, 14));
    p.setBrush(QColor(0xd8, 0xd0, 0xb8));
    p.drawRect(QRectF(100, 36, 7, 10));
    p.setBrush(QColor(0x8a, 0x8a, 0x3e));
    p.drawRect(QRectF(108, 36, 16, 10));
    p.setPen(QPen(QColor(0x30, 0x2c, 0x28), 1.2));
    p.setBrush(QColor(0x9c, 0x98, 0x90));
    p.drawRect(QRectF(34, 100, 18, 18));
    p.setBrush(QColor(0x30, 0x2c, 0x28));
    p.drawRect(QRectF(38, 110, 10, 6));
}

// Coffins in the crypts; the far vault of the big crypt keeps the best-kept one.
void furnishCrypt(QPainter &p, const QString &form, const Style &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor stone = s.floor.darker(125);
    if (form == QStringLiteral("Form_Sklep1")) {
        drawCoffin(p, QRectF(73, 36, 14, 24), stone);
        drawCoffin(p, QRectF(105, 36, 14, 24), stone);
        drawCoffin(p, QRectF(105, 100, 14, 24), stone);
    } else {
        for (const QPointF &at : {QPointF(105, 36), QPointF(137, 36), QPointF(169, 36), QPointF(137, 100)})
            drawCoffin(p, QRectF(at, QSizeF(14, 24)), stone);
        drawCoffin(p, QRectF(199, 195, 18, 26), QColor(0x6e, 0x6a, 0x7e));
        // Candles at its head.
        p.setPen(Qt::NoPen);
        for (const qreal x : {197.0, 219.0}) {
            QRadialGradient g(QPointF(x, 196), 5);
            g.setColorAt(0, QColor(0xff, 0xe8, 0x90));
            g.setColorAt(1, QColor(0xff, 0xc0, 0x40, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(x, 196), 5, 5);
        }
    }
}

// Loose stones in the wreckage cave, gnawed bones in the burrow.
void furnishCave(QPainter &p, const QString &form, const Style &s)
{
    p.setRenderHint(QPainter::Antialiasing);
    if (form == QStringLiteral("Form_Oblomki")) {
        p.setPen(QPen(s.wallLine, 1));
        p.setBrush(s.wall.lighter(130));
        p.drawEllipse(QRectF(72, 40, 9, 7));
        p.drawEllipse(QRectF(82, 44, 6, 5));
        p.drawEllipse(QRectF(40, 104, 10, 8));
        p.drawEllipse(QRectF(110, 70, 7, 6));
        // A bent girder fallen in from the wreckage above.
        p.setPen(QPen(QColor(0x6a, 0x5e, 0x56), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(68, 118), QPointF(92, 100));
        p.drawLine(QPointF(92, 100), QPointF(100, 104));
        return;
    }
    p.setPen(QPen(QColor(0xe8, 0xe0, 0xcc), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF &bone : {QLineF(70, 104, 82, 110), QLineF(70, 196, 82, 190), QLineF(140, 198, 150, 206),
                               QLineF(170, 168, 178, 178)}) {
        p.drawLine(bone);
        p.drawPoint(bone.p1() + QPointF(-1, 1));
        p.drawPoint(bone.p2() + QPointF(1, -1));
    }
}

QImage paintPicture(const LocationSpec &spec, const PictureSpec &picture, int widthPx, int heightPx,
                    const QPoint &origin)
{
    const Style s = styleOf(spec.formName);
    // Drawn in logical pixels; at scale 2 every logical pixel is two by two on the image.
    const int k = Artgen::scale();
    const QRect logical(0, 0, widthPx, heightPx);
    QImage img(widthPx * k, heightPx * k, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(k);
    QRandomGenerator rng(qHash(spec.formName + picture.name));
    QPainter p(&img);
    drawWalls(p, logical, s, rng);
    const auto areaAt = [&](const QPoint &pxPoint) {
        const QPoint twips = (pxPoint + origin) * Twips::kPerPixel;
        for (int i = 0; i < picture.areas.size(); ++i) {
            if (picture.areas[i].rect.contains(twips))
                return i;
        }
        return 0;
    };
    for (int i = 1; i < picture.areas.size(); ++i) {
        const Style own = styleOf(spec.formName, i);
        if (own.pattern == s.pattern)
            continue;
        const QRect r = px(picture.areas[i].rect).toAlignedRect().translated(-origin) & logical;
        p.save();
        p.setClipRect(r);
        drawWalls(p, r, own, rng);
        p.restore();
    }

    // Ground no hotspot covers (the strip between two floors drawn side by side) belongs to neither floor.
    if (std::any_of(picture.hotspots.cbegin(), picture.hotspots.cend(),
                    [](const Hotspot &h) { return h.kind == HotspotKind::Wall; })) {
        QRegion covered;
        for (const Hotspot &h : picture.hotspots)
            covered += px(h.rect).toAlignedRect();
        const QRegion gap = QRegion(QRect(origin, logical.size())) - covered;
        for (const QRect &r : gap) {
            // A hotspot a pixel short of the picture's edge leaves no gap worth drawing.
            if (r.width() >= 8 && r.height() >= 8)
                p.fillRect(r.translated(-origin), s.shade);
        }
    }
    // Outside every floor or level (the strip between two levels drawn one above the other): dark rock.
    if (origin.isNull())
        drawAreaGaps(p, picture, logical.size(), s);

    // A cell is floor when the topmost hotspot at its centre lets the player stand there; a wall lying in front
    // of a block keeps its cell rock.
    const auto standsOn = [&](const QRect &cellPx) {
        const QPoint centre = (cellPx.topLeft() + origin + QPoint(16, 16)) * Twips::kPerPixel;
        const Hotspot *top = hotspotAt(picture, centre.x(), centre.y());
        return top && (top->kind == HotspotKind::CellRange || top->kind == HotspotKind::Spot);
    };
    QImage mask(img.size(), QImage::Format_Alpha8);
    mask.setDevicePixelRatio(k);
    mask.fill(0);
    {
        QPainter m(&mask);
        // Floors first, then the marks of the spots on top.
        for (auto it = picture.hotspots.crbegin(); it != picture.hotspots.crend(); ++it) {
            if (it->kind != HotspotKind::CellRange && it->kind != HotspotKind::Spot)
                continue;
            const QRect cells = cellsOf(it->rect).translated(-origin);
            for (int y = cells.top(); y < cells.top() + cells.height(); y += 32)
                for (int x = cells.left(); x < cells.left() + cells.width(); x += 32) {
                    const QRect cell(x, y, 32, 32);
                    if (!standsOn(cell))
                        continue;
                    drawFloor(p, cell, styleOf(spec.formName, areaAt(cell.center())), rng);
                    m.fillRect(cell, Qt::black);
                }
        }
    }
    // A soft shadow where floor meets wall.
    const auto isFloor = [&](int x, int y) { return mask.constScanLine(y)[x] != 0; };
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (!isFloor(x, y))
                continue;
            // Walls to the top and left throw a shadow three (logical) pixels deep.
            int near = 0;
            for (int d = 1; d <= 3 * k; ++d) {
                if ((y - d >= 0 && !isFloor(x, y - d)) || (x - d >= 0 && !isFloor(x - d, y)))
                    near = qMax(near, 4 - (d + k - 1) / k);
            }
            if (near)
                line[x] = QColor::fromRgb(line[x]).darker(100 + near * 12).rgba();
        }
    }
    // A faint cell grid over the floor, so a player can count cells against the coordinates.
    p.setPen(QPen(QColor(0, 0, 0, 34), 1));
    for (int y = 0; y < heightPx; y += 32)
        for (int x = 0; x < widthPx; x += 32)
            if (isFloor(qMin(x + 16, widthPx - 1) * k, qMin(y + 16, heightPx - 1) * k))
                p.drawRect(x, y, 31, 31);
    const bool house = spec.formName == QStringLiteral("Form_Dom1");
    for (const Hotspot &h : picture.hotspots) {
        if (h.kind == HotspotKind::Spot && !house)
            drawSpot(p, h, cellsOf(h.rect).translated(-origin), s);
    }
    if (spec.formName == QStringLiteral("Form_Bana"))
        furnishBathHouse(p);
    else if (house)
        furnishHouse(p, s);
    else if (spec.formName.startsWith(QStringLiteral("Form_Sklep")))
        furnishCrypt(p, spec.formName, s);
    else if (spec.formName == QStringLiteral("Form_Oblomki") || spec.formName == QStringLiteral("Form_Nora"))
        furnishCave(p, spec.formName, s);
    // A dark rim, as the picture box draws it.
    p.setPen(QPen(s.shade, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(logical.adjusted(0, 0, -1, -1));
    return img;
}

void paintAtlas(const QDir &assets)
{
    QStringList files;
    for (const QString &form : builtInForms()) {
        const LocationSpec *spec = builtInSpec(form);
        for (const PictureSpec &picture : spec->pictures) {
            if (!picture.asset.isEmpty()) {
                const QString file = QStringLiteral("atlas/") + picture.asset + QStringLiteral(".png");
                if (!files.contains(file)) {
                    Artgen::save(assets, file,
                                 paintPicture(*spec, picture, picture.imagePx.width(),
                                              picture.imagePx.height(), QPoint()));
                    files.append(file);
                }
            }
            // Pictures carried by hotspots (a crypt drawn on its wall hotspot).
            for (const Hotspot &h : picture.hotspots) {
                if (h.asset.isEmpty())
                    continue;
                const QString file = QStringLiteral("atlas/") + h.asset + QStringLiteral(".png");
                if (!files.contains(file)) {
                    const QRectF r = px(h.rect);
                    // A decoration has a picture of its own; otherwise the hotspot carries its part of the place.
                    const bool decoration = h.kind == HotspotKind::Silent;
                    Artgen::save(assets, file,
                                 decoration ? paintHeadframe(int(r.width()), int(r.height()))
                                            : paintPicture(*spec, picture, int(r.width()), int(r.height()),
                                                           r.topLeft().toPoint()));
                    files.append(file);
                }
            }
        }
    }
    files.sort();
    QFile qrc(assets.filePath(QStringLiteral("atlas.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write atlas.qrc");
    QTextStream out(&qrc);
    out << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const QString &f : files) {
        out << "        <file>" << f << "</file>\n";
        const QString sharp = Artgen::sharpName(f);
        if (QFileInfo::exists(assets.filePath(sharp)))
            out << "        <file>" << sharp << "</file>\n";
    }
    out << "    </qresource>\n</RCC>\n";
}

} // namespace

ARTGEN_PAINTER(atlas, paintAtlas)
