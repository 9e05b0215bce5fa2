#pragma once

#include <QCache>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The zone map as the tiles it is compiled in as (cut at build time, 256 logical pixels a side, each an 8-bit
// palette picture with a twice-as-large drawing beside it). A paint reads the tiles it covers; only as many
// decoded tiles stay in memory as the part of the map on screen needs, so the whole map never lives decoded.
class MapTiles
{
public:
    explicit MapTiles(const QString &folder = QStringLiteral(":/map/zona"));

    // The map's size in logical pixels; empty if the tiles are missing.
    QSize size() const { return m_size; }

    // Draws the part of the map inside area (logical pixels of the map) at the same place of the painter, from the
    // tiles drawn for ratio (the twice-as-large ones above 1).
    void paint(QPainter &painter, const QRect &area, qreal ratio);

    // Keeps between paints as many decoded tiles as a paint of visible needs, and no more.
    void keepFor(const QRect &visible);
    int kept() const { return int(m_cache.size()); }

    // One tile as an image with its device pixel ratio set; null outside the map.
    QImage tile(int row, int col, qreal ratio);

private:
    // Turns the source part of an 8-bit tile into 32-bit pixels of the strip buffer, from the point at.
    void copyInto(const QImage &tile, const QRect &source, const QPoint &at);
    static constexpr int kStripRows = 32;

    QString m_folder;
    QSize m_size;
    int m_side = 0;
    QCache<quint64, QImage> m_cache;
    QImage m_buffer; // 32-bit pixels of the strip being drawn
};
