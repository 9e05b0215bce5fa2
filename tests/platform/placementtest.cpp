#include "platform/placement.h"

#include "support/testregistry.h"

#include <QTest>

namespace {
// A 1366 × 768 screen whose bottom 30 pixels a panel takes.
const QRect kArea(0, 0, 1366, 738);
// The readout line across the top of the map.
const QRect kReadout(8, 60, 1330, 20);
} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever the anchor, the window lies inside the free area, clear of the anchor and of what must stay in
    // sight, a gap away from one of the anchor's sides.
    void besideTheAnchor_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("house near the top left") << QRect(100, 200, 32, 32) << QSize(400, 300);
        QTest::newRow("landmark at the right edge") << QRect(1320, 400, 40, 40) << QSize(500, 400);
        QTest::newRow("landmark at the bottom") << QRect(600, 690, 96, 40) << QSize(500, 400);
        QTest::newRow("tall window") << QRect(700, 300, 64, 64) << QSize(480, 640);
    }
    void besideTheAnchor()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, frame);
        const QRect placed(Placement::beside(frame, anchor, {kReadout}, kArea), frame);
        QVERIFY2(kArea.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        QVERIFY(!placed.intersects(anchor));
        QVERIFY(!placed.intersects(kReadout));
        const int gap = Placement::kGap;
        const bool touches =
            placed.left() == anchor.right() + 1 + gap || placed.right() + 1 + gap == anchor.left() ||
            placed.top() == anchor.bottom() + 1 + gap || placed.bottom() + 1 + gap == anchor.top();
        QVERIFY(touches);
    }

    void besideOnItsRightWhereThatIsNearest()
    {
        // A wide anchor: a narrow, tall window goes to its right, as near its middle as the readout line lets it.
        QCOMPARE(Placement::beside(QSize(200, 500), QRect(100, 200, 300, 40), {kReadout}, kArea),
                 QPoint(408, 88));
    }

    // No room beside the main window: the stat window goes over it, but never over the fields.
    void overTheAnchorWhenNothingIsFree()
    {
        const QRect main(206, 0, 612, 600);
        const QRect fields(220, 120, 584, 300);
        const QRect area(0, 0, 1024, 600);
        const QRect placed(Placement::beside(QSize(340, 160), main, {fields}, area), QSize(340, 160));
        QVERIFY(area.contains(placed));
        QVERIFY(!placed.intersects(fields));
    }

    void insideTheArea_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("already inside") << QPoint(100, 100) << QSize(300, 200) << QPoint(100, 100);
        QTest::newRow("off a screen that is gone")
            << QPoint(2500, 900) << QSize(300, 200) << QPoint(1066, 538);
        QTest::newRow("above and left") << QPoint(-50, -20) << QSize(300, 200) << QPoint(0, 0);
        QTest::newRow("larger than the area") << QPoint(400, 300) << QSize(1500, 900) << QPoint(0, 0);
    }
    void insideTheArea()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(Placement::inside(topLeft, frame, kArea), expected);
    }
};

BRELK_TEST(PlacementTest)
#include "placementtest.moc"
