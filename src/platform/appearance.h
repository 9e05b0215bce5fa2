#pragma once

class QApplication;

namespace Appearance {
// The program-wide look: Qt's own texts in Russian, the 8-point face the windows are laid out for, and an
// accessible name for every control.
void apply(QApplication &app);
} // namespace Appearance
