#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>
#include <QWidget>

class MapPage;
class QScrollBar;

namespace Find {

// An outline around a cell or a hotspot: the search's mark, or the keyboard's cell cursor. It lets the pointer
// through to what lies below and names itself to a screen reader.
class CellMark : public QWidget
{
    Q_OBJECT
public:
    enum Style
    {
        Mark,
        Cursor
    };
    CellMark(QWidget *parent, const QString &objectName, Style style);
    // Outlines a rectangle of the parent (pixels) and names it.
    void outline(const QRect &rect, const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Style m_style;
};

// The hunting grounds: the shaded cells of the zone map, drawn over the picture.
class ShadeOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit ShadeOverlay(QWidget *picture);
    void setCells(const QVector<QPoint> &cells); // game coordinates; none hides the overlay
    const QVector<QRect> &rects() const { return m_rects; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<QRect> m_rects; // pixels of the picture, by rows
};

// The zone map driven by keyboard and search: the current cell, the mark, the cell cursor, going to a cell and
// copying its coordinates. It works on the map page's own controls and handlers, so a cell it goes to reads
// exactly as it does under the pointer.
class MapNavigator : public QObject
{
    Q_OBJECT
public:
    explicit MapNavigator(MapPage *page);

    // The cell the map stands on: under the pointer's last move, the keyboard cursor's or the last one gone to.
    QPoint cell() const { return m_cell; }
    // Centres the cell in the viewport, reads it as a pointer at its centre would, marks it when asked and gives
    // the map the keyboard focus. A cell off the map does nothing and answers false.
    bool goTo(QPoint cell, bool mark);
    void clearMark();
    bool hasMark() const;
    void copyCell() const;
    // Shades the cells (game coordinates); an empty list takes the shading away.
    void setShading(const QVector<QPoint> &cells);

    QWidget *picture() const { return m_picture; }

Q_SIGNALS:
    void markCleared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveBy(int columns, int rows);
    void place(QPoint cell);
    void readAsPointer(QPoint cell);
    void ensureVisible(QPoint cell);
    void showCursor(bool on);
    void contextMenu(QPoint globalPos);
    static QRect pixelsOf(QPoint cell);

    MapPage *m_page;
    QWidget *m_picture;
    QScrollBar *m_h;
    QScrollBar *m_v;
    CellMark *m_mark;
    CellMark *m_cursor;
    ShadeOverlay *m_shade;
    QPoint m_cell;
};

} // namespace Find
