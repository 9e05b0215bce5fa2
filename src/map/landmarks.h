#pragma once

#include "atlas/locationspec.h"
#include "map/zonegrid.h"

#include <QRect>
#include <QString>
#include <QVector>

// The 43 landmarks lying on the zone map: invisible images Image1 … Image43 over the cells of houses, crypts,
// the bunker, the ant hill, the stalkers' camp and the rest. Rectangles are twips in the map picture's
// coordinates; a one-cell landmark is 495 twips square, so it overhangs the next cells by 15 twips.
namespace Landmarks {

// How a landmark's readout is made: a fixed text, or one of the camp's and the bandit village's rules that name
// the cell under the pointer.
enum class Hover
{
    Fixed,
    BanditVillage, // Image15: 5 × 5 cells from (-21,-6)
    CampWide,      // Image29: 6 × 4 cells from (19,18)
    CampSquare,    // Image30: 2 × 2 cells from (17,19)
    CampColumn,    // Image31: the column 18, rows 17 and 18
    CampRow        // Image33: the row 22, columns 19 to 22
};

enum class Action
{
    None,
    OpenWindow,
    Message
};

// An information box: the one the places' windows show.
using Message = Atlas::Message;

struct Landmark
{
    int number; // ImageN
    int left, top, width, height;
    Hover hover;
    QString text;     // the fixed readout
    Action action;    // the double-click
    QString formName; // the window it opens
    int message;      // 1 … 9 for the boxes M1 … M9
    int runs;         // the landmark whose double-click this one runs, or 0

    QString name() const { return QStringLiteral("Image") + QString::number(number); }
    QRect rect() const { return QRect(left, top, width, height); }
};

// Image1 … Image43, by number (element 0 is Image1).
const QVector<Landmark> &all();
const Landmark *byNumber(int number);

// The landmark numbers front to back: the one-cell landmarks that lie on a multi-cell one come first, then the
// order in which the rest meet along their overhangs.
const QVector<int> &stacking();

// The topmost landmark at a picture point, or nullptr where the map picture itself receives the pointer.
const Landmark *at(float x, float y);

// The information boxes M1 … M9.
const Message &message(int number);

// The double-click a landmark performs, following a landmark that runs another's.
const Landmark &dblClickOf(const Landmark &l);

// The tooltip of a landmark (only the town has one).
QString tooltip(const Landmark &l);

// A landmark's pointer move at (X, Y) twips from its own top-left corner: the readout it writes. The computed
// rules write the cursor's column and row the way the map does.
QString mouseMove(const Landmark &l, float X, float Y, ZoneCursor &cursor);

} // namespace Landmarks
