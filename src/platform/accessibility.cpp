#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

namespace Accessibility {

namespace {

class Namer : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            name(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void name(QWidget *w)
    {
        if (!w->accessibleName().isEmpty() || w->objectName().isEmpty())
            return;
        // A text label that is empty for now (a result line, an information label) speaks the text it is
        // given later; a fixed name would hide that text for good. Only a label showing a picture is named.
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (label->pixmap().isNull())
                return;
        }
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || !iface->text(QAccessible::Name).isEmpty())
            return; // a label or a button already speaks its text
        const QString tip = w->toolTip().trimmed();
        w->setAccessibleName(tip.isEmpty() ? w->objectName() : tip);
    }
};

// A plain widget made a window of its own (a place's window, the stat window) would reach a screen reader as a
// "filler" inside nothing; it is a window, named by its caption, as dialogs and the main window are.
QAccessibleInterface *windowFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w || qobject_cast<QDialog *>(w) || qobject_cast<QMainWindow *>(w))
        return nullptr;
    // Place windows are tool windows of the main window; menus, tooltips and the like keep their own roles.
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Tool && type != Qt::Dialog)
        return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

} // namespace

void install(QApplication &app)
{
    app.installEventFilter(new Namer(&app));
    QAccessible::installFactory(windowFactory);
}

} // namespace Accessibility
