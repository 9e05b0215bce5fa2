#include "map/maptiles.h"

#include "platform/sharppicture.h"

#include <QFile>
#include <QPainter>

namespace {

// The tiles a rectangle of the map touches, as first and last rows and columns.
struct Span
{
    int firstRow, lastRow, firstCol, lastCol;
    int count() const { return (lastRow - firstRow + 1) * (lastCol - firstCol + 1); }
};

Span spanOf(const QRect &area, int side)
{
    return {area.top() / side, area.bottom() / side, area.left() / side, area.right() / side};
}

} // namespace

MapTiles::MapTiles(const QString &folder) : m_folder(folder)
{
    // grid.txt, written by the cutter: "width height side".
    QFile grid(folder + QStringLiteral("/grid.txt"));
    if (grid.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = grid.readAll().simplified().split(' ');
        if (fields.size() == 3) {
            const QSize size(fields.at(0).toInt(), fields.at(1).toInt());
            const int side = fields.at(2).toInt();
            if (!size.isEmpty() && side > 0) {
                m_size = size;
                m_side = side;
            }
        }
    }
    m_cache.setMaxCost(1);
}

QImage MapTiles::tile(int row, int col, qreal ratio)
{
    if (m_side <= 0 || row < 0 || col < 0 || row * m_side >= m_size.height() ||
        col * m_side >= m_size.width())
        return QImage();
    const bool sharp = ratio > 1.0;
    const quint64 key = (quint64(sharp) << 62) | (quint64(row) << 31) | quint64(col);
    if (const QImage *kept = m_cache.object(key))
        return *kept;
    const QString file = QStringLiteral("%1/r%2c%3.png").arg(m_folder).arg(row).arg(col);
    const QImage read = SharpPicture::image(file, ratio);
    if (!read.isNull())
        m_cache.insert(key, new QImage(read));
    return read;
}

void MapTiles::keepFor(const QRect &visible)
{
    const QRect onMap = visible & QRect(QPoint(), m_size);
    if (m_side > 0 && !onMap.isEmpty())
        m_cache.setMaxCost(spanOf(onMap, m_side).count());
}

void MapTiles::paint(QPainter &painter, const QRect &area, qreal ratio)
{
    const QRect onMap = area & QRect(QPoint(), m_size);
    if (m_side <= 0 || onMap.isEmpty())
        return;
    const Span span = spanOf(onMap, m_side);
    // A paint larger than what is kept (the window grew) keeps more from now on, so its tiles are not read twice.
    if (span.count() > m_cache.maxCost())
        m_cache.setMaxCost(span.count());
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int col = span.firstCol; col <= span.lastCol; ++col) {
            const QImage image = tile(row, col, ratio);
            if (image.isNull())
                continue;
            const QPoint corner(col * m_side, row * m_side);
            const QRect target = QRect(corner, image.deviceIndependentSize().toSize()) & onMap;
            const qreal k = image.devicePixelRatio();
            const QRectF source((target.x() - corner.x()) * k, (target.y() - corner.y()) * k,
                                target.width() * k, target.height() * k);
            painter.drawImage(QRectF(target), image, source);
        }
    }
}
