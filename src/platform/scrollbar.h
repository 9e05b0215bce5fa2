#pragma once

#include <QtGlobal>
#include <qnamespace.h>

class QRect;
class QScrollBar;
class QString;
class QWidget;

// The scroll bars of the window designs: values in twips, the arrows move 250, a click in the trough 2500, and
// the value starts at the minimum.
namespace ScrollBars {

constexpr int kArrowStep = 250;
constexpr int kTroughStep = 2500;

QScrollBar *make(Qt::Orientation orientation, const QString &name, const QRect &geometry, int minimum,
                 int maximum, QWidget *parent);

// The maximum that lets content of contentPixels scroll through a viewport of viewportPixels to its far edge:
// the designed maximum where that already gets there, or exactly the value that puts the edge at the viewport's
// edge where it does not.
int reachingMaximum(int designedMaximum, int contentPixels, int viewportPixels);

} // namespace ScrollBars
