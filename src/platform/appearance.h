#pragma once

class QApplication;

namespace Appearance {
// The program-wide look: Qt's own texts in Russian and the 8-point face the windows are laid out for.
void apply(QApplication &app);
} // namespace Appearance
