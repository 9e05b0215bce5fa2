/*
 * Shrinks a fixed-size window to its screen's free area and makes its controls scroll. fit() takes
 * the design size from the equal minimum and maximum sizes. It gets the fitted size from
 * fittedSize, using the screen's free area, frameOf's margins and the style's scroll bar
 * thickness. When the window must shrink, it moves each direct child control onto a design-sized
 * page inside a QScrollArea, and a layout makes that scroll area fill the window.
 */
#include "platform/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace ScreenFit {

QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // Until the window is shown and framed the two geometries match, so fallback margins of 4 on
    // the sides and bottom and 30 on top are used.
    if (window->isVisible() && outer != inner)
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    return QMargins(4, 30, 4, 4);
}

QSize fittedSize(const QSize &design, const QRect &area, const QMargins &frame, int bar)
{
    // std::max keeps at least one pixel of room even when the frame is wider than the area.
    const int roomWidth = std::max(1, area.width() - frame.left() - frame.right());
    const int roomHeight = std::max(1, area.height() - frame.top() - frame.bottom());
    QSize fitted(std::min(design.width(), roomWidth), std::min(design.height(), roomHeight));
    // Example: design 800x600, area 1024x568, frame (4,30,4,4), bar 16 gives room 1016x534 and a
    // cut to 800x534. The width then grows to min(816, 1016) = 816. When both directions are cut,
    // neither grows.
    if (fitted.height() < design.height() && fitted.width() == design.width())
        fitted.setWidth(std::min(design.width() + bar, roomWidth));
    else if (fitted.width() < design.width() && fitted.height() == design.height())
        fitted.setHeight(std::min(design.height() + bar, roomHeight));
    return fitted;
}

int scrollBarExtent(const QWidget *window)
{
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, a 1024x768 area at the origin is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint keptInside(const QPoint &asked, const QSize &outer, const QRect &area)
{
    const int x = std::max(area.left(), std::min(asked.x(), area.left() + area.width() - outer.width()));
    const int y = std::max(area.top(), std::min(asked.y(), area.top() + area.height() - outer.height()));
    return QPoint(x, y);
}

bool fit(QWidget *window)
{
    const QSize design = window->minimumSize();
    if (design != window->maximumSize() || design.isEmpty())
        return false; // only fixed-size windows are laid out at fixed places
    const QSize fitted = fittedSize(design, availableArea(window), frameOf(window), scrollBarExtent(window));
    // Where the design fits, the window is left untouched.
    if (fitted == design)
        return false;

    // The controls move onto a page that keeps the design size; pointer moves over the page's empty parts go on
    // to the window, as they did before.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("fittedPage"));
    page->setFixedSize(design);
    page->setMouseTracking(true);
    // Only direct children move, and child windows parented here are skipped.
    const QList<QWidget *> controls = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control->isWindow())
            continue;
        // Geometry and hidden state are saved first and restored after setParent, which hides a
        // reparented widget.
        const QRect at = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setGeometry(at);
        control->setHidden(hidden);
    }
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("fittedScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    scroll->viewport()->setMouseTracking(true);
    // A layout built with the window as its parent becomes the window's layout, so the scroll area
    // fills the window.
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The window shrinks to the fitted size while the page keeps the design size, so the scroll
    // area scrolls across the difference.
    window->setFixedSize(fitted);
    return true;
}

} // namespace ScreenFit
