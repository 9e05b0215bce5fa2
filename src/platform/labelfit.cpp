/*
 * Shrinks a label's font in quarter-point steps until its text fits the content width less a
 * margin on each side.
 */
#include "platform/labelfit.h"

#include <QFontMetricsF>
#include <QLabel>

void fitLabelFont(QLabel *label, double minimumPointSize)
{
    QFont font = label->font();
    const double available = label->contentsRect().width() - 2 * label->margin();
    // A step that would go below minimumPointSize is never taken.
    while (QFontMetricsF(font).horizontalAdvance(label->text()) > available &&
           font.pointSizeF() - 0.25 >= minimumPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}
