#include "platform/sharppicture.h"

#include "support/testregistry.h"

#include <QDirIterator>
#include <QTest>

// Pictures at two sizes: the larger one for screens with two device pixels to a logical one.
class SharpPictureTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theRatioChoosesTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("ordinary screen") << ":/atlas/bana.png" << 1.0 << ":/atlas/bana.png";
        QTest::newRow("double density") << ":/atlas/bana.png" << 2.0 << ":/atlas/bana@2x.png";
        QTest::newRow("150 %") << ":/pictures/game.png" << 1.5 << ":/pictures/game@2x.png";
        QTest::newRow("no larger file") << ":/cursors/link.png" << 2.0 << ":/cursors/link.png";
        QTest::newRow("not a picture") << ":/Readme.txt" << 2.0 << ":/Readme.txt";
    }
    void theRatioChoosesTheFile()
    {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        QFETCH(QString, chosen);
        QCOMPARE(SharpPicture::pathFor(path, ratio), chosen);
    }

    // Whichever file is loaded, the picture keeps the logical size of the ordinary one, so nothing laid out or
    // hit-tested around it moves; the pixmap is shared between everyone who shows it.
    void theLargerPictureKeepsTheLogicalSize()
    {
        const QPixmap ordinary = SharpPicture::pixmap(QStringLiteral(":/atlas/dom.png"), 1.0);
        const QPixmap sharp = SharpPicture::pixmap(QStringLiteral(":/atlas/dom.png"), 2.0);
        QCOMPARE(ordinary.size(), QSize(161, 162));
        QCOMPARE(sharp.size(), QSize(322, 324));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(161, 162));
        QCOMPARE(SharpPicture::pixmap(QStringLiteral(":/atlas/dom.png"), 2.0).cacheKey(), sharp.cacheKey());
        const QImage tile = SharpPicture::image(QStringLiteral(":/map/zona/r0c0.png"), 2.0);
        QCOMPARE(tile.deviceIndependentSize(), QSizeF(256, 256));
        // The map's tiles stay 8-bit palette pictures in memory.
        QCOMPARE(tile.format(), QImage::Format_Indexed8);
    }

    // Every larger picture is drawn at exactly twice its ordinary one.
    void everyLargerPictureIsTwiceItsOrdinaryOne()
    {
        int pairs = 0;
        for (const char *folder : {":/atlas", ":/map/zona", ":/pictures", ":/emblems"}) {
            QDirIterator it(QString::fromLatin1(folder), {QStringLiteral("*@2x.png")}, QDir::Files);
            while (it.hasNext()) {
                const QString sharp = it.next();
                const QString ordinary = sharp.chopped(7) + QStringLiteral(".png");
                const QSize big = QImage(sharp).size();
                const QSize small = QImage(ordinary).size();
                QVERIFY2(!small.isEmpty(), qPrintable(ordinary + QStringLiteral(" is missing")));
                QVERIFY2(big == small * 2, qPrintable(sharp));
                ++pairs;
            }
        }
        // Every place, the map's 9 × 8 tiles, both pictures and twenty emblems.
        QCOMPARE(pairs, 17 + 9 * 8 + 2 + 20);
    }
};

BRELK_TEST(SharpPictureTest)
#include "sharppicturetest.moc"
