#include "platform/sharppicture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QResource>
#include <sys/mman.h>
#include <unistd.h>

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

void handBackFile(const QString &path, qreal ratio)
{
    const QResource resource(pathFor(path, ratio));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return;
    // Only the pages that lie wholly inside the file; they are read-only data of the program, so the system
    // simply reads them again should they ever be needed.
    const auto begin = reinterpret_cast<quintptr>(resource.data());
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (begin + page - 1) & ~(page - 1);
    const quintptr last = (begin + quintptr(resource.size())) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
}

} // namespace SharpPicture
