#pragma once

class QApplication;

namespace Accessibility {
// Gives every widget that shows no text of its own (the map picture, a location picture, an emblem) an
// accessible name from its tooltip or its control name, so that a screen reader can name it.
void install(QApplication &app);
} // namespace Accessibility
