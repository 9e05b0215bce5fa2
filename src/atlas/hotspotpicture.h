#pragma once

#include "platform/twips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <cmath>

// A picture with items lying on it front to back, which are not widgets: the zone map with its landmarks, a place's
// picture with its hotspots. The picture finds the item under the pointer (in twips, whole pixels as the designs
// counted them), shows its tooltip over its rectangle and hands pointer moves and double-clicks to the subclass.
template <typename Item> class HotspotPicture : public QWidget
{
public:
    explicit HotspotPicture(QWidget *parent = nullptr) : QWidget(parent) { setMouseTracking(true); }

    // A position in logical pixels of the picture as twips from its corner.
    static QPoint twipsAt(QPointF pos)
    {
        return QPoint(int(std::floor(pos.x())) * Twips::kPerPixel,
                      int(std::floor(pos.y())) * Twips::kPerPixel);
    }

protected:
    // The frontmost item under a point in twips, or nullptr where the picture itself lies.
    virtual const Item *itemAt(QPoint twips) const = 0;
    // An item's rectangle in twips and its tooltip ("" for none).
    virtual QRect rectOf(const Item &item) const = 0;
    virtual QString tooltipOf(const Item &item) const = 0;
    // The item a pointer move goes to; by default the one under the pointer.
    virtual const Item *moveTarget(QPoint twips, Qt::MouseButtons) { return itemAt(twips); }
    // A pointer move over an item, at a point in twips from the item's corner.
    virtual void itemMoved(const Item &item, QPoint twips) = 0;
    // A pointer move over the picture where no item lies, in twips from the picture's corner.
    virtual void pictureMoved(QPoint twips, Qt::MouseButtons buttons) = 0;
    // A left double-click on an item.
    virtual void itemDoubleClicked(const Item &item) = 0;

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        auto *help = static_cast<QHelpEvent *>(event);
        const Item *item = itemAt(twipsAt(help->pos()));
        const QString tip = item ? tooltipOf(*item) : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            const QRect r = rectOf(*item);
            QToolTip::showText(help->globalPos(), tip, this,
                               Twips::rect(r.left(), r.top(), r.width(), r.height()));
        }
        return true;
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint at = twipsAt(event->position());
        if (const Item *item = moveTarget(at, event->buttons()))
            itemMoved(*item, at - rectOf(*item).topLeft());
        else
            pictureMoved(at, event->buttons());
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        if (const Item *item = itemAt(twipsAt(event->position())))
            itemDoubleClicked(*item);
    }
};
