#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Positions and sizes of the window designs are in twips: 15 to a logical pixel.
namespace Twips {

constexpr int kPerPixel = 15;

inline int toPixels(double twips)
{
    return int(std::nearbyint(twips / kPerPixel));
}
inline double fromPixels(double pixels)
{
    return pixels * kPerPixel;
}
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
inline QPoint point(int left, int top)
{
    return QPoint(toPixels(left), toPixels(top));
}

} // namespace Twips
