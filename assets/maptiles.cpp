// Cuts the zone map into square tiles at build time, so the program reads and keeps only the part of the map that
// shows. Usage:
//   brelk_maptiles <zona.png> <zona@2x.png> <output folder> <width> <height> <tile>
// width and height are the map's logical size and tile the logical side of a tile. Writes r<row>c<col>.png and
// r<row>c<col>@2x.png for every tile, and grid.txt ("width height tile"), and refuses a map of any other size.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTextStream>
#include <cstdio>

namespace {

int fail(const QString &why)
{
    std::fprintf(stderr, "brelk_maptiles: %s\n", qPrintable(why));
    return 1;
}

QImage load(const QString &file)
{
    QImageReader reader(file, "png");
    return reader.read();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7)
        return fail(QStringLiteral(
            "usage: brelk_maptiles <zona.png> <zona@2x.png> <folder> <width> <height> <tile>"));
    const QString out = QString::fromLocal8Bit(argv[3]);
    const QSize size(QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());
    const int tile = QByteArray(argv[6]).toInt();
    if (size.isEmpty() || tile <= 0)
        return fail(QStringLiteral("the size and the tile must be positive"));
    if (!QDir().mkpath(out))
        return fail(QStringLiteral("cannot make ") + out);

    for (int ratio : {1, 2}) {
        const QString file = QString::fromLocal8Bit(argv[ratio]);
        const QImage map = load(file);
        if (map.isNull())
            return fail(QStringLiteral("cannot read ") + file);
        if (map.size() != size * ratio)
            return fail(
                QStringLiteral("%1 is %2 × %3, not %4 × %5: change the map's size in assets/CMakeLists.txt")
                    .arg(file)
                    .arg(map.width())
                    .arg(map.height())
                    .arg(size.width() * ratio)
                    .arg(size.height() * ratio));
        const int side = tile * ratio;
        for (int row = 0; row * side < map.height(); ++row) {
            for (int col = 0; col * side < map.width(); ++col) {
                const QString name = QStringLiteral("%1/r%2c%3%4.png")
                                         .arg(out)
                                         .arg(row)
                                         .arg(col)
                                         .arg(ratio == 2 ? QStringLiteral("@2x") : QString());
                // A piece of a palette picture keeps the palette, so each tile is an 8-bit picture like the map;
                // the tiles of the last row and column are cut at the map's edge.
                const QRect piece = QRect(col * side, row * side, side, side) & map.rect();
                if (!map.copy(piece).save(name, "png"))
                    return fail(QStringLiteral("cannot write ") + name);
            }
        }
    }

    QFile grid(out + QStringLiteral("/grid.txt"));
    if (!grid.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write grid.txt"));
    QTextStream(&grid) << size.width() << ' ' << size.height() << ' ' << tile << '\n';
    if (!grid.flush() || grid.error() != QFile::NoError)
        return fail(QStringLiteral("cannot write grid.txt"));
    return 0;
}
