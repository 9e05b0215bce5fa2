#pragma once

#include <QColor>

class QApplication;
class QWidget;

namespace Appearance {
// The program-wide look: Qt's own texts in Russian, the 8-point face the windows are laid out for, and an
// accessible name for every control.
void apply(QApplication &app);

// Follows the desktop's light or dark preference from now on (the program does; the tests choose for
// themselves).
void followDesktop(QApplication &app);

// Switches the whole program between its light look and its dark one. Pictures stay as drawn.
void setDark(bool dark);
bool isDark();

// A text colour the windows' designs give (a blue link, a grey note, a red highlight) as it reads on the current
// background: as designed on the light look, lifted to a light tone of the same hue on the dark one.
QColor readable(const QColor &designed);

// Gives a control's text the designed colour, kept readable whenever the look changes. An invalid colour
// returns the control to the palette's own text colour.
void setTextColour(QWidget *control, const QColor &designed);
} // namespace Appearance
