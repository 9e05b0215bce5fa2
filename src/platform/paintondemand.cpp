#include "platform/paintondemand.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace PaintOnDemand {

namespace {

const char *const kEnabled = "brelkPaintOnDemand";

// Gives the window's pixel copy back. An empty size is what Qt's repaint manager takes for "repaint everything"
// at its next paint, where it makes the copy again at the window's size.
void release(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    if (store && !store->size().isEmpty())
        store->resize(QSize(0, 0));
}

// Sits on the widget (its update requests) and on its native window (its exposures).
class Releaser : public QObject
{
public:
    explicit Releaser(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_window && type == QEvent::Show)
            watchNativeWindow();
        if (type != QEvent::UpdateRequest && type != QEvent::Expose)
            return false;
        if (watched != m_window && watched != m_native)
            return false;
        // An exposure of a window without its copy has nothing to show from: the whole window is painted anew.
        if (type == QEvent::Expose && isReleased(m_window))
            m_window->update();
        // The event is handled here, so that the copy is given back as soon as the paint has reached the screen.
        const bool handled = static_cast<QObject *>(watched)->event(event);
        if (m_window->isVisible())
            release(m_window);
        return handled;
    }

    void watchNativeWindow()
    {
        QWindow *native = m_window->windowHandle();
        if (!native || native == m_native)
            return;
        if (m_native)
            m_native->removeEventFilter(this);
        m_native = native;
        native->installEventFilter(this);
    }

private:
    QWidget *m_window;
    QPointer<QWindow> m_native;
};

} // namespace

void enable(QWidget *window)
{
    if (!window || window->property(kEnabled).toBool())
        return;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    window->setProperty(kEnabled, true);
    auto *releaser = new Releaser(window);
    window->installEventFilter(releaser);
    releaser->watchNativeWindow();
}

bool isReleased(const QWidget *window)
{
    QBackingStore *store = window->backingStore();
    return !store || store->size().isEmpty();
}

} // namespace PaintOnDemand
