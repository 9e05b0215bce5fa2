#pragma once

class QWidget;

// A window that keeps no copy of its pixels between paints. Qt keeps a full-size, four-bytes-a-pixel copy of each
// shown window to repaint from; for the place windows, seventeen of them open beside the map, those copies are
// most of the program's memory. A window registered here gives its copy back to the system after every paint and
// is painted whole again when the desktop needs its pixels (shown, uncovered) or its content changes. It applies
// on X11, where the X server asks the program to repaint what it lost; elsewhere the window is left as it is.
namespace PaintOnDemand {

// Harmless to call twice. The window must be a top-level one.
void enable(QWidget *window);

// Whether the window holds no copy of its pixels now.
bool isReleased(const QWidget *window);

} // namespace PaintOnDemand
