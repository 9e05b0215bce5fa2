#pragma once

class QWidget;

// "Поверх всех окон": the main window and the place windows stay above other programs' windows while the choice
// is on. Windows register themselves once; the choice is applied to each as it registers and again to all of
// them when it changes.
namespace StaysOnTop {

// Whether the desktop lets a program keep its windows above others. A Wayland compositor decides stacking
// itself and ignores the request.
bool isSupported();

bool isOn();
void setOn(bool on);

// Registers a window and gives it the current choice. Harmless to call twice.
void track(QWidget *window);

// Sets or clears the hint on one window, keeping where it is and whether it shows.
void apply(QWidget *window, bool on);

} // namespace StaysOnTop
