#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures come at two sizes: name.png for ordinary screens and name@2x.png, drawn twice as large, for screens
// with two device pixels (or more) to a logical one. Either way a picture has the logical size of its 1× file, so
// layouts, hit tests and readouts in logical pixels do not change.
namespace SharpPicture {

// The device pixel ratio pictures are chosen for: the highest of the program's screens.
qreal deviceRatio();

// The file to load for a ratio: the @2x file where the ratio is above 1 and that file exists, else the path.
QString pathFor(const QString &path, qreal ratio);

// The picture as a pixmap, loaded once for each path and ratio and shared by everyone who shows it.
QPixmap pixmap(const QString &path, qreal ratio = deviceRatio());

// The picture as an image with its device pixel ratio set (for pictures drawn in parts, like the zone map).
QImage image(const QString &path, qreal ratio = deviceRatio());

} // namespace SharpPicture
