/*
 * Command-line art generator: painters register by name into a name-sorted map. main runs the
 * chosen painters, or all of them, into an assets directory twice, at scale 1 and then at scale 2.
 * Painters size their images through scale() or canvas(), and save writes the scale-2 pass under
 * @2x names.
 */
#include "artgen.h"

#include <QGuiApplication>
#include <QTextStream>
#include <map>

namespace Artgen {

namespace {
// A function-local static, so the map exists whenever the first Registrar uses it.
std::map<QString, Painter> &painters()
{
    static std::map<QString, Painter> p;
    return p;
}
int g_scale = 1;
} // namespace

int scale()
{
    return g_scale;
}

QString sharpName(const QString &relativePath)
{
    return relativePath.endsWith(QLatin1String(".png")) ? relativePath.chopped(4) + QLatin1String("@2x.png")
                                                        : relativePath;
}

Registrar::Registrar(const char *name, Painter painter)
{
    painters()[QString::fromLatin1(name)] = std::move(painter);
}

// Creates any missing folders, aborts through qFatal if the PNG cannot be written, and prints the
// name with its pixel size.
void save(const QDir &assets, const QString &relativePath, const QImage &image)
{
    const QString name = g_scale == 2 ? sharpName(relativePath) : relativePath;
    const QString path = assets.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG", 9))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream(stdout) << name << "  " << image.width() << "x" << image.height() << "\n";
}

// At scale 2, canvas(25, 15) is 50 × 30 pixels, yet a painter draws on it in 25 × 15 logical
// units.
QImage canvas(int width, int height)
{
    QImage image(width * g_scale, height * g_scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(g_scale);
    image.fill(Qt::transparent);
    return image;
}

} // namespace Artgen

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: artgen <assets dir> [painter ...]\npainters:";
        for (const auto &p : Artgen::painters())
            QTextStream(stderr) << ' ' << p.first;
        QTextStream(stderr) << '\n';
        return 2;
    }
    const QDir assets(args.first());
    const QStringList only = args.mid(1);
    // Both passes run every selected painter, so each image is written once plainly and once as
    // @2x.
    for (const int scale : {1, 2}) {
        Artgen::g_scale = scale;
        for (const auto &p : Artgen::painters()) {
            if (only.isEmpty() || only.contains(p.first))
                p.second(assets);
        }
    }
    return 0;
}
