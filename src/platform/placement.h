#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window opens on the screen. All rectangles are in screen pixels; a window's rectangle is its outer
// frame, so the corner returned is where the frame's top-left corner goes.
namespace Placement {

// The gap left between a window and what it opens beside.
constexpr int kGap = 8;

// The corner for a frame of the given size beside anchor: the place nearest to the anchor that lies inside area
// and clear of the anchor and of every rectangle in keepClear. Where no such place exists, the nearest that is
// clear of keepClear only (over the anchor); failing that, the anchor's right side moved inside area.
QPoint beside(const QSize &frame, const QRect &anchor, const QList<QRect> &keepClear, const QRect &area);

// The corner moved just far enough that a frame of this size lies inside area; a frame larger than the area
// keeps its top-left corner inside it, so its title bar can always be reached.
QPoint inside(const QPoint &topLeft, const QSize &frame, const QRect &area);

} // namespace Placement
