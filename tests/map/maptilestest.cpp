/*
 * Checks that MapTiles, painted at device pixel ratios 1 and 2, reproduces the zona PNG for the
 * same area pixel for pixel, and that keepFor bounds how many tiles stay decoded as the view
 * moves. The map is 1918 by 2209 logical pixels. The 2x source is read with its ratio forced to 1,
 * so that copies from it use physical pixel coordinates.
 */
#include "map/maptiles.h"

#include "support/testregistry.h"

#include <QPainter>
#include <QTest>

// The zone map is compiled in as tiles cut at build time; drawn back, they must give the drawn map pixel for pixel.
class MapTilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTilesGiveTheMapBack_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("area");
        for (const qreal ratio : {1.0, 2.0}) {
            // The suffix only makes the row names of the 2x run distinct.
            const QByteArray at = ratio > 1 ? " @2x" : "";
            QTest::newRow(QByteArray("whole map" + at).constData()) << ratio << QRect(0, 0, 1918, 2209);
            QTest::newRow(QByteArray("across four tiles" + at).constData())
                << ratio << QRect(250, 500, 20, 30);
            QTest::newRow(QByteArray("bottom right corner, cut tiles" + at).constData())
                << ratio << QRect(1700, 2000, 218, 209);
            QTest::newRow(QByteArray("past the edge" + at).constData()) << ratio << QRect(1900, 2190, 60, 60);
        }
    }
    void theTilesGiveTheMapBack()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, area);
        MapTiles tiles;
        QCOMPARE(tiles.size(), QSize(1918, 2209));

        // The target is sized in physical pixels and given the ratio, so the painter works in
        // logical map units; translating by the area's corner puts that corner at the origin.
        QImage drawn(area.size() * ratio, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        drawn.setDevicePixelRatio(ratio);
        {
            QPainter p(&drawn);
            p.translate(-area.topLeft());
            tiles.paint(p, area, ratio);
        }

        const QString source = QStringLiteral(BRELK_SOURCE_DIR "/assets/map/zona%1.png")
                                   .arg(ratio > 1 ? QStringLiteral("@2x") : QString());
        QImage map(source);
        QVERIFY(!map.isNull());
        map.setDevicePixelRatio(1.0); // read from an "@2x" name, it would say 2 and be drawn at half its size

        // Clipping to the map keeps the copy inside the source: past the edge, 1900..1960 becomes
        // 1900..1918, and the rest of expected stays transparent, as the tiles must leave it.
        const QRect onMap = area & QRect(QPoint(), tiles.size());
        QImage expected(area.size() * ratio, QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.drawImage((onMap.topLeft() - area.topLeft()) * ratio,
                        map.copy(QRect(onMap.topLeft() * ratio, onMap.size() * ratio)));
        }
        expected.setDevicePixelRatio(ratio);
        QVERIFY(drawn == expected);
    }

    // Only the tiles of the part on screen stay decoded, however far the map is scrolled.
    void keepsOnlyWhatShows()
    {
        MapTiles tiles;
        QImage canvas(1918, 2209, QImage::Format_ARGB32);
        QPainter p(&canvas);
        const QRect viewport(0, 0, 600, 300);
        tiles.keepFor(viewport);
        tiles.paint(p, viewport, 1.0);
        QCOMPARE(tiles.kept(), 3 * 2);
        for (const QPoint scrolledTo : {QPoint(700, 900), QPoint(1300, 1900), QPoint(256, 256)}) {
            const QRect shown = viewport.translated(scrolledTo);
            tiles.keepFor(shown);
            tiles.paint(p, shown, 1.0);
            // The bound allows one more column and one more row than the aligned start, for a
            // viewport that straddles tile edges; a larger count means tiles from earlier
            // positions were kept.
            QVERIFY2(tiles.kept() <= 4 * 3, qPrintable(QString::number(tiles.kept())));
        }
    }
};

BRELK_TEST(MapTilesTest)
#include "maptilestest.moc"
