/*
 * Chooses between a PNG and its @2x twin by screen ratio and loads it. An image read from the @2x
 * file gets device pixel ratio 2, so it keeps the logical size of the 1× file. Pixmaps are shared
 * through Qt's global pixmap cache.
 */
#include "platform/sharppicture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmapCache>

namespace SharpPicture {

qreal deviceRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QString pathFor(const QString &path, qreal ratio)
{
    if (ratio <= 1.0 || !path.endsWith(QLatin1String(".png")))
        return path;
    const QString sharp = path.left(path.size() - 4) + QLatin1String("@2x.png");
    return QFileInfo::exists(sharp) ? sharp : path;
}

QImage image(const QString &path, qreal ratio)
{
    const QString file = pathFor(path, ratio);
    QImage loaded(file);
    if (!loaded.isNull() && file != path)
        loaded.setDevicePixelRatio(2.0);
    return loaded;
}

QPixmap pixmap(const QString &path, qreal ratio)
{
    const QString file = pathFor(path, ratio);
    // The key is the chosen file, so any ratios that pick the same file share one cache entry.
    const QString key = QLatin1String("brelk:") + file;
    QPixmap found;
    if (QPixmapCache::find(key, &found))
        return found;
    // Through an image, so that Qt's own cache of loaded files does not keep a second copy.
    const QPixmap loaded = QPixmap::fromImage(image(path, ratio));
    if (!loaded.isNull())
        QPixmapCache::insert(key, loaded);
    return loaded;
}

} // namespace SharpPicture
