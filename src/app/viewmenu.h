#pragma once

#include "platform/settingsstore.h"

class QMenu;
class QMenuBar;
class QAction;

// The "Вид" menu: "Поверх всех окон", off at first, remembered in the settings.
namespace ViewMenu {

// Adds the menu to the bar before `before` (or at its end) and returns it.
QMenu *add(QMenuBar *bar, QAction *before, const Settings::Root &root);

// Reads the remembered choice and applies it to the windows that stay on top.
void restore(const Settings::Root &root);

} // namespace ViewMenu
