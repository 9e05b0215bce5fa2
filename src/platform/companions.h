#pragma once

class QWidget;

// Windows that vanish with the main window when it goes into the tray (the update window and the weapon stat
// window). Each registers itself while it exists; the main window hides whichever are open, and a window that
// was never opened is neither created nor touched.
namespace TrayCompanions {
void add(QWidget *window);
void hideAll();
} // namespace TrayCompanions
