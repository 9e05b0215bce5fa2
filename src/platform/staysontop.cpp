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
    if (!native) {
        // Not made yet: the hint is part of the window when it is.
        window->setWindowFlags(flags);
        return;
    }
    // A window that exists is told in place, and the desktop asked to change its state. Setting the widget's
    // flags instead makes a new native window for it and for the place windows it owns: they are hidden and shown
    // again, a place window lands elsewhere, and the window manager gives it neither the focus on a click nor the
    // "above" state. (Qt makes the native window anew itself, unseen, the next time the window is shown.)
    window->overrideWindowFlags(flags);
    native->setFlags(flags);
}

} // namespace StaysOnTop
