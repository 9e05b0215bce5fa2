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

} // namespace ScrollBars
