#pragma once

#include <QString>
#include <QVector>

// The zone map's cell grid, its areas and the readout above it. Positions are twips from the top-left corner of
// the map picture, in single precision as the pointer reports them.
namespace ZoneGrid {

constexpr int kPitch = 480; // one cell, 32 pixels of the map image
constexpr int kHot = 460; // the part of a cell that names it; the 20-twip strip after it keeps the last value
constexpr int kColumns = 65;
constexpr int kRows = 74;
constexpr int kFirstColumn = -24; // game column of grid column 0
constexpr int kFirstRow = -23;    // game row of grid row 0

// The grid index k with 480·k < pos < 480·k + 460 (both strict) for k < count, or -1 in a gap strip, at 0 and
// below, and beyond the last cell.
int cellIndex(float pos, int count);

// An area of the map: one rectangle, or two for the area whose cells form an L. Every bound is exclusive.
struct Box
{
    int left, right, top, bottom;
    bool contains(float x, float y) const { return left < x && x < right && top < y && y < bottom; }
};

struct Region
{
    QVector<Box> boxes;
    QString name;
    QString monsters;
};

// The areas in the order they are tested; the first that holds the point names it.
const QVector<Region> &regions();

// The area at a point, or nullptr where the plain Zone is.
const Region *regionAt(float x, float y);

// The plain Zone's name, used wherever no area holds the point.
QString zoneName();

// The scroll value a left-button drag asks for at position pos: pos·0.5 + 1 in single precision, rounded half to
// even inside (min, max), clamped beyond them, and the current value kept when it lands exactly on a bound.
int panValue(float pos, int min, int max, int current);

// The scroll maximum that lets a picture of contentPixels scroll through a viewport of viewportPixels to its far
// edge: the designed maximum where that already gets there, or exactly the value that puts the edge at the
// viewport's edge where it does not.
int reachingMaximum(int designedMaximum, int contentPixels, int viewportPixels);

// "<name> (<column>,<row>)     <monsters>".
QString readout(const QString &name, qint16 column, qint16 row, const QString &monsters);

} // namespace ZoneGrid

// The main window's cell state: the last cell hit and the area of the last pointer position. The map picture and
// the multi-cell landmarks both write it; whichever ran last leaves its values.
struct ZoneCursor
{
    qint16 column = 0;    // Koord_X in the design
    qint16 row = 0;       // Koord_Y
    QString areaName;     // Mesto_Name
    QString areaMonsters; // Mesto_Monstry

    // The map picture's pointer move (without the pan): updates the cell and the area and returns the readout.
    QString Picture_Karta_Zona_MouseMove(float X, float Y);
};
