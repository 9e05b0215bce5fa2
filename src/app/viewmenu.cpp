/*
 * Builds the "Вид" menu's stay-on-top item and keeps its choice in the settings as "1" or "0".
 * add() checks the item from the stored value, and each toggle both applies and stores the choice.
 * restore() applies the stored choice at start-up. Where StaysOnTop is not supported, the choice
 * always counts as off.
 */
#include "app/viewmenu.h"

#include "platform/staysontop.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ViewMenu {

namespace {
bool remembered(const Settings::Root &root)
{
    // Any other value, including a missing one, reads as off.
    return Settings::ReadSetting(root, Settings::kKeyPath, Settings::kStayOnTop).toString() ==
           QLatin1String("1");
}
} // namespace

QMenu *add(QMenuBar *bar, QAction *before, const Settings::Root &root)
{
    auto *view = new QMenu(QStringLiteral("&Вид"), bar);
    view->setObjectName(QStringLiteral("mnu_View"));
    view->setToolTipsVisible(true);
    bar->insertMenu(before, view);

    QAction *onTop = view->addAction(QStringLiteral("&Поверх всех окон"));
    onTop->setObjectName(QStringLiteral("mnu_OnTop"));
    onTop->setCheckable(true);
    onTop->setChecked(StaysOnTop::isSupported() && remembered(root));
    // The item is still shown, but greyed out with a tooltip saying why.
    if (!StaysOnTop::isSupported()) {
        onTop->setEnabled(false);
        onTop->setToolTip(QStringLiteral("В сеансе Wayland окна поверх других держит сам рабочий стол"));
    }
    // This is connected after setChecked, so setting the starting state neither writes the setting
    // nor applies it.
    QObject::connect(onTop, &QAction::toggled, view, [root](bool on) {
        StaysOnTop::setOn(on);
        Settings::WriteSetting(root, Settings::kKeyPath, Settings::kStayOnTop,
                               on ? QStringLiteral("1") : QStringLiteral("0"), Settings::TypeString);
    });
    return view;
}

void restore(const Settings::Root &root)
{
    StaysOnTop::setOn(StaysOnTop::isSupported() && remembered(root));
}

} // namespace ViewMenu
