#include "platform/staysontop.h"

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace StaysOnTop {

namespace {
bool &choice()
{
    static bool on = false;
    return on;
}

QList<QPointer<QWidget>> &windows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}
} // namespace

bool isSupported()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool isOn()
{
    return choice();
}

void setOn(bool on)
{
    choice() = on;
    windows().removeAll(nullptr);
    for (const QPointer<QWidget> &w : windows())
        apply(w, on);
}

void track(QWidget *window)
{
    windows().removeAll(nullptr);
    if (!window || windows().contains(window))
        return;
    windows().append(window);
    apply(window, choice());
}

void apply(QWidget *window, bool on)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow *native = window->windowHandle();
    if (native && window->parentWidget()) {
        // A window owned by another (a place window beside the main one) is told in place and the desktop asked
        // to change its state: made anew, it would be mapped as a new window beside its owner, and a window
        // manager gives such a window no "above" state.
        window->overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    // Changing a shown window's flags makes a new native window and hides it; it comes back where it was.
    const bool shown = window->isVisible();
    const QPoint at = window->pos();
    window->setWindowFlags(flags);
    if (shown) {
        window->move(at);
        window->show();
    }
}

} // namespace StaysOnTop
