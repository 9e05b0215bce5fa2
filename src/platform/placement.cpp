/*
 * Picks screen corners for window frames. inside() clamps a corner into an area. beside() builds
 * candidate left and top edges from the anchor, the rectangles to keep clear and the area. It
 * tries every left and top pair and keeps the one nearest the anchor, first clear of the anchor as
 * well, then clear of keepClear only.
 */
#include "platform/placement.h"

#include <limits>

namespace Placement {

QPoint inside(const QPoint &topLeft, const QSize &frame, const QRect &area)
{
    // Example: area x 0..99 with a frame 40 wide and x asked at 80 gives min(80, 60) = 60. With a
    // frame 150 wide, min(80, -50) = -50 is raised to 0, so the left edge stays inside.
    const int x = qMax(area.left(), qMin(topLeft.x(), area.right() + 1 - frame.width()));
    const int y = qMax(area.top(), qMin(topLeft.y(), area.bottom() + 1 - frame.height()));
    return QPoint(x, y);
}

namespace {

bool clearOf(const QRect &r, const QList<QRect> &rects)
{
    for (const QRect &k : rects) {
        if (r.intersects(k))
            return false;
    }
    return true;
}

// The squared distance between the centres of two rectangles, doubled to stay in whole numbers.
qint64 distance(const QRect &a, const QRect &b)
{
    const qint64 dx = qint64(a.left()) + a.right() - b.left() - b.right();
    const qint64 dy = qint64(a.top()) + a.bottom() - b.top() - b.bottom();
    return dx * dx + dy * dy;
}

} // namespace

QPoint beside(const QSize &frame, const QRect &anchor, const QList<QRect> &keepClear, const QRect &area)
{
    // Every edge a frame can stand against: the anchor's, each rectangle's to keep clear, and the area's.
    QList<int> lefts{anchor.right() + 1 + kGap,
                     anchor.left() - kGap - frame.width(),
                     anchor.left(),
                     anchor.center().x() - frame.width() / 2,
                     area.left(),
                     area.right() + 1 - frame.width()};
    // The tops are the anchor's top, just below it, just above it, centred on it, and flush with
    // the area's top and bottom.
    QList<int> tops{anchor.top(),
                    anchor.bottom() + 1 + kGap,
                    anchor.top() - kGap - frame.height(),
                    anchor.center().y() - frame.height() / 2,
                    area.top(),
                    area.bottom() + 1 - frame.height()};
    // Each rectangle to keep clear adds positions just past each of its sides, with the gap, so a
    // frame can stand next to an obstacle.
    for (const QRect &k : keepClear) {
        lefts << k.right() + 1 + kGap << k.left() - kGap - frame.width();
        tops << k.bottom() + 1 + kGap << k.top() - kGap - frame.height();
    }

    const QList<QRect> withAnchor = QList<QRect>(keepClear) << anchor;
    // The first pass also avoids the anchor. The second pass runs only when the first found
    // nothing, and it may cover the anchor.
    for (const QList<QRect> *avoid : {&withAnchor, &keepClear}) {
        bool found = false;
        QRect best;
        qint64 bestDistance = std::numeric_limits<qint64>::max();
        for (const int left : lefts) {
            for (const int top : tops) {
                const QRect r(QPoint(left, top), frame);
                // A candidate must lie wholly inside area and touch nothing in the current avoid
                // list.
                if (!area.contains(r) || !clearOf(r, *avoid))
                    continue;
                const qint64 d = distance(r, anchor);
                // The strict comparison keeps the first of equally near candidates, so the order
                // of lefts, then tops, breaks ties.
                if (d < bestDistance) {
                    found = true;
                    best = r;
                    bestDistance = d;
                }
            }
        }
        if (found)
            return best.topLeft();
    }
    // No candidate fits even over the anchor. The right-of-anchor corner is only clamped into the
    // area and may overlap the rectangles to keep clear.
    return inside(QPoint(anchor.right() + 1 + kGap, anchor.top()), frame, area);
}

} // namespace Placement
