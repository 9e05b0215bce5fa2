#include "map/maptiles.h"

#include "platform/sharppicture.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <array>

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
    // The 8-bit tiles are turned into 32-bit pixels here, a strip of the paint at a time, through one buffer kept
    // for it, and each strip is drawn in one go. Handed to the painter tile by tile, every tile would be converted
    // whole into a new image and blended on the painter's threads, and a paint of the whole map page would take
    // longer than the map drawn in one piece did.
    const qreal k = ratio > 1.0 ? 2.0 : 1.0;
    const QSize stripPixels(qCeil(onMap.width() * k), qCeil(kStripRows * k));
    if (m_buffer.width() < stripPixels.width() || m_buffer.height() < stripPixels.height())
        m_buffer = QImage(stripPixels.expandedTo(m_buffer.size()), QImage::Format_ARGB32_Premultiplied);
    for (int top = onMap.top(); top <= onMap.bottom(); top += kStripRows) {
        const QRect strip(onMap.left(), top, onMap.width(), qMin(kStripRows, onMap.bottom() + 1 - top));
        const Span tiles = spanOf(strip, m_side);
        for (int row = tiles.firstRow; row <= tiles.lastRow; ++row) {
            for (int col = tiles.firstCol; col <= tiles.lastCol; ++col) {
                const QPoint corner(col * m_side, row * m_side);
                const QRect part = QRect(corner, QSize(m_side, m_side)) & strip;
                copyInto(tile(row, col, ratio), QRect((part.topLeft() - corner) * k, part.size() * k),
                         (part.topLeft() - strip.topLeft()) * k);
            }
        }
        m_buffer.setDevicePixelRatio(k);
        painter.drawImage(QRectF(strip), m_buffer, QRectF(0, 0, strip.width() * k, strip.height() * k));
        m_buffer.setDevicePixelRatio(1.0);
    }
}

void MapTiles::copyInto(const QImage &tile, const QRect &source, const QPoint &at)
{
    // A tile that is missing or not drawn for this ratio leaves its part clear: the map's ground colour shows.
    const bool usable = tile.format() == QImage::Format_Indexed8 && tile.rect().contains(source);
    std::array<QRgb, 256> colours{};
    if (usable) {
        const QList<QRgb> table = tile.colorTable();
        for (int i = 0; i < table.size() && i < 256; ++i)
            colours[std::size_t(i)] = qPremultiply(table.at(i));
    }
    for (int y = 0; y < source.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(m_buffer.scanLine(at.y() + y)) + at.x();
        if (!usable) {
            std::fill(out, out + source.width(), QRgb(0));
            continue;
        }
        const uchar *in = tile.constScanLine(source.y() + y) + source.x();
        for (int x = 0; x < source.width(); ++x)
            out[x] = colours[in[x]];
    }
}
