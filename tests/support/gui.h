#pragma once

// Gestures and look-ups the widget tests share.
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

namespace Gui {

// A double-click as the pointer makes it: Qt Test's widget double-click leaves the button down.
inline void doubleClick(QWidget *w, QPoint pos)
{
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, pos);
}

// The pixel that holds a point given in twips (15 to the pixel): where the pointer lands for it.
inline QPoint px(QPoint twips)
{
    return QPoint(twips.x() / 15, twips.y() / 15);
}
inline QPoint px(int twipsX, int twipsY)
{
    return px(QPoint(twipsX, twipsY));
}

// A named control inside a window; nullptr when there is none.
template <typename T = QWidget> T *child(const QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}

} // namespace Gui
