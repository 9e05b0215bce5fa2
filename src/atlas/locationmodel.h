#pragma once

#include "atlas/locationspec.h"

#include <QPoint>
#include <optional>

// What a location window says: the texts of its hotspots and the cell state they share. No widgets here.
namespace Atlas {

QString wallText();   // "Здесь нельзя пройти"
QString promptText(); // the action menu's prompt

// The current column and row of a map window, shared by all its hotspots and changed only by band hits.
struct CellState
{
    qint16 column = 0;
    qint16 row = 0;
};

// The band value under offset pos, or nothing in a dead strip or exactly on a bound.
std::optional<qint16> bandAt(const QVector<Band> &bands, int pos);

// A hotspot's text for the pointer at (x, y) twips from the hotspot's top-left corner. A cell range stores the
// column and row its bands name; the other kinds leave the state alone.
QString hotspotText(const Hotspot &hotspot, int x, int y, CellState &state);

// The topmost hotspot of a picture at a point in the picture's twips, or nullptr.
const Hotspot *hotspotAt(const PictureSpec &picture, int x, int y);

// The text a picture itself sets at a point no hotspot covers, or nothing when it does not react.
std::optional<QString> pictureText(const PictureSpec &picture, int x, int y);

// The text a label, the frame or the background sets, or nothing when it does not react. MenuReset sets the
// empty text; resetting the items is the window's part.
std::optional<QString> reactionText(Reaction reaction, const QString &sentence = QString());

// The first cell "(x,y)" written in a text, and a cell written that way.
std::optional<QPoint> cellIn(const QString &text);
QString cellText(QPoint cell);

// The message a double-click on the hotspot shows, following a hotspot that runs another's; nullptr for none.
const Message *messageFor(const LocationSpec &spec, const Hotspot &hotspot);

} // namespace Atlas
