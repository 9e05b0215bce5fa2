#pragma once

#include <QRect>
#include <iterator>
#include <type_traits>

// The hit test of a picture whose items lie on it front to back: the zone map's landmarks and a place's hotspots.
namespace Atlas {

// Whether (x, y) lies in the rectangle: its left and top edges are inside, its right and bottom edges are not.
inline bool covers(const QRect &r, double x, double y)
{
    return r.left() <= x && x < r.left() + r.width() && r.top() <= y && y < r.top() + r.height();
}

// The frontmost item under (x, y), or nullptr. frontToBack lists the items, or entries that item() turns into
// them, the front one first; rect() gives an item's rectangle in the units of x and y.
template <typename FrontToBack, typename ItemOf, typename RectOf>
auto frontmost(const FrontToBack &frontToBack, ItemOf item, RectOf rect, double x, double y)
    -> const std::remove_reference_t<decltype(item(*std::begin(frontToBack)))> *
{
    for (const auto &entry : frontToBack) {
        const auto &candidate = item(entry);
        if (covers(rect(candidate), x, y))
            return &candidate;
    }
    return nullptr;
}

} // namespace Atlas
