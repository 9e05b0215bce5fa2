/*
 * Keeps a process-wide list of guarded window pointers; windows that were destroyed drop out as
 * null before each add and each hide, and adding the same window twice is ignored.
 */
#include "platform/companions.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace TrayCompanions {

namespace {
QList<QPointer<QWidget>> &windows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}
} // namespace

void add(QWidget *window)
{
    windows().removeAll(nullptr);
    if (window && !windows().contains(window))
        windows().append(window);
}

void hideAll()
{
    windows().removeAll(nullptr);
    for (const QPointer<QWidget> &w : windows()) {
        if (w->isVisible())
            w->hide();
    }
}

} // namespace TrayCompanions
