/*
 * Creates a named scroll bar with its place, range, the shared arrow and trough steps, and its
 * value set to the minimum.
 */
#include "platform/scrollbar.h"

#include "platform/twips.h"

#include <QScrollBar>

namespace ScrollBars {

QScrollBar *make(Qt::Orientation orientation, const QString &name, const QRect &geometry, int minimum,
                 int maximum, QWidget *parent)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(kArrowStep);
    bar->setPageStep(kTroughStep);
    bar->setValue(minimum);
    return bar;
}

} // namespace ScrollBars
