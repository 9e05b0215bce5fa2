#include "platform/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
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

} // namespace

void install(QApplication &app)
{
    app.installEventFilter(new Namer(&app));
}

} // namespace Accessibility
