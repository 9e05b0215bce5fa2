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

int reachingMaximum(int designedMaximum, int contentPixels, int viewportPixels)
{
    // A whole number of pixels in twips, so the content moves by exactly the pixels that bring its edge in.
    const int needed = int(Twips::fromPixels(qMax(0, contentPixels - viewportPixels)));
    return qMax(designedMaximum, needed);
}

} // namespace ScrollBars
