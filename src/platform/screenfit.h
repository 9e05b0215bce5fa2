#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Windows are drawn at a fixed design size. On a screen whose free area (less panels) is smaller, a window is
// cut to that area and its controls scroll inside it, so every control stays reachable; where the design fits,
// nothing changes.
namespace ScreenFit {

// The frame a window manager adds around a client area, as far as it is known: the window's own once it is
// framed, before that a usual title bar and border, so the first placement already leaves room for them.
QMargins frameOf(const QWidget *window);

// The client size a window of the given design client size gets in an area, its frame counted: the design size
// where it fits, otherwise cut to the area in the direction that does not fit. A cut in one direction brings a
// scroll bar (`bar` pixels thick) across the other, which grows by that much where there is room.
QSize fittedSize(const QSize &design, const QRect &area, const QMargins &frame, int bar = 0);

// How thick a scroll bar is in the window's style.
int scrollBarExtent(const QWidget *window);

// The free area of the screen the window is on (or will open on).
QRect availableArea(const QWidget *window);

// The top-left corner, frame included, that keeps a window's outer rectangle inside the area, moving it as
// little as possible from where it was asked to be; a window larger than the area keeps its top-left visible.
QPoint keptInside(const QPoint &asked, const QSize &outer, const QRect &area);

// For a window whose controls lie at fixed places on it: when its fixed size does not fit the free area of its
// screen, moves the controls onto a page of the design size inside a scroll area that fills the window, and cuts
// the window's fixed size to the area. Returns whether the window scrolls now. Called once, before the window is
// first shown.
bool fit(QWidget *window);

} // namespace ScreenFit
