/*
 * Checks how windows too big for their screen are fitted. First it tests the ScreenFit size and
 * position rules against table rows. Then it opens a real location window on a small headless
 * screen. Every size row uses a 4, 30, 4, 4 frame and a 16-pixel bar, so the client may take at
 * most the area less 8 across and 34 down. The window test opens the same place twice, once for
 * each owner, and compares the fitted copy with the one at design size.
 */
#include "platform/screenfit.h"

#include "atlas/locationwindow.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {
// Looks up a screen by its name and gives null when none matches; the window test turns that null
// into a skip.
QScreen *screenNamed(const char *name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}
// A pointer move straight to a control, at a point in its own logical pixels.
void moveOver(QWidget *control, QPoint at)
{
    // The event carries both the local point and its global mapping and goes to the control
    // through sendEvent, so it does not depend on the real cursor or on which widget the window
    // would pick at that spot.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), control->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}
} // namespace

// Windows larger than the free area of their screen: cut to it, their controls scrolling inside.
class ScreenFitTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fittedSize_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("fitted");
        // The 800 × 600 area leaves a client of at most 792 × 566.
        const QRect small(0, 0, 800, 600);
        // Frame 4, 30, 4, 4 and a 16-pixel scroll bar.
        QTest::newRow("fits") << QSize(612, 500) << small << QSize(612, 500);
        QTest::newRow("fits exactly") << QSize(792, 566) << small << QSize(792, 566);
        // The height of 704 is cut to 566, and the width grows by the bar, 648 + 16 = 664, which
        // is still under 792.
        QTest::newRow("too tall: the width takes the bar") << QSize(648, 704) << small << QSize(664, 566);
        // 790 + 16 would be 806, so the width stops at the 792 limit.
        QTest::newRow("too tall, no room for the bar") << QSize(790, 704) << small << QSize(792, 566);
        // The width of 900 is cut to 792, and the height gains the bar: 400 + 16 = 416.
        QTest::newRow("too wide: the height takes the bar") << QSize(900, 400) << small << QSize(792, 416);
        QTest::newRow("both") << QSize(1000, 1000) << small << QSize(792, 566);
        // The area's height of 692 less 34 gives 658, and the width becomes 612 + 16.
        QTest::newRow("panel at the top") << QSize(612, 697) << QRect(0, 28, 1280, 692) << QSize(628, 658);
    }
    void fittedSize()
    {
        QFETCH(QSize, design);
        QFETCH(QRect, area);
        QFETCH(QSize, fitted);
        QCOMPARE(ScreenFit::fittedSize(design, area, QMargins(4, 30, 4, 4), 16), fitted);
    }

    void keptInside_data()
    {
        QTest::addColumn<QPoint>("asked");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside stays") << QPoint(100, 50) << QSize(300, 200) << QPoint(100, 50);
        // The area (0, 28, 1280, 692) used below runs from y 28 to 720, so a top of 0 is pushed
        // down to 28.
        QTest::newRow("under the top panel") << QPoint(334, 0) << QSize(620, 727) << QPoint(334, 28);
        // 300 wide from 1100 ends at 1400, past 1280, so x becomes 980; 200 high from 600 passes
        // 720, so y becomes 520.
        QTest::newRow("off the bottom right") << QPoint(1100, 600) << QSize(300, 200) << QPoint(980, 520);
        // An outer size larger than the area moves the window to the area's top-left corner.
        QTest::newRow("larger: top-left shows") << QPoint(-50, -80) << QSize(1400, 900) << QPoint(0, 28);
    }
    void keptInside()
    {
        QFETCH(QPoint, asked);
        QFETCH(QSize, outer);
        QFETCH(QPoint, kept);
        QCOMPARE(ScreenFit::keptInside(asked, outer, QRect(0, 28, 1280, 692)), kept);
    }

    // The ant hill (648 × 704) on an 800 × 600 screen: the window fits, its picture scrolls, and a hotspot at
    // the bottom answers exactly as in the window of the design size.
    void aPlaceTallerThanTheScreenScrollsAndItsHotspotsStayTheSame()
    {
        QScreen *small = screenNamed("small");
        QScreen *wide = screenNamed("OffscreenScreen");
        if (!small || !wide)
            QSKIP("needs the test screens of the headless platform");

        QWidget bigOwner;
        bigOwner.setScreen(wide);
        bigOwner.show();
        LocationWindows bigWindows(&bigOwner);
        LocationWindow *design = bigWindows.open(QStringLiteral("Form_Myravei"));
        // At design size on the wide screen the window needs no scroll area, and its size is the
        // reference for the fitted one.
        QVERIFY(!design->findChild<QScrollArea *>());
        const QSize designSize = design->size();

        QWidget smallOwner;
        smallOwner.setScreen(small);
        smallOwner.move(small->geometry().topLeft());
        smallOwner.show();
        LocationWindows smallWindows(&smallOwner);
        LocationWindow *fitted = smallWindows.open(QStringLiteral("Form_Myravei"));
        QVERIFY(QTest::qWaitForWindowExposed(fitted));
        const QRect area = small->availableGeometry();
        // The client must be shorter than the design, and the whole frame must fit in the free
        // height.
        QVERIFY2(fitted->height() < designSize.height() && fitted->frameGeometry().height() <= area.height(),
                 qPrintable(QStringLiteral("%1 tall on %2").arg(fitted->height()).arg(area.height())));
        auto *scroll = fitted->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // The scrolled content keeps the design size, so controls and hotspots keep their
        // positions inside it.
        QCOMPARE(scroll->widget()->size(), designSize);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0); // the width made room for the bar

        // Scrolled to the end, the lowest control shows its bottom edge.
        QWidget *lowest = nullptr;
        // Only direct children of the scrolled content compete to be the lowest.
        for (QWidget *w : scroll->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!lowest || w->geometry().bottom() > lowest->geometry().bottom())
                lowest = w;
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // After scrolling to the maximum, the visible part of the lowest control must reach its
        // last pixel row, at height − 1.
        QCOMPARE(lowest->visibleRegion().boundingRect().bottom(), lowest->height() - 1);

        // The lowest hotspot of the first picture answers alike in both windows.
        LocationPicture *bigPicture = design->picture(0);
        LocationPicture *smallPicture = fitted->picture(0);
        const Atlas::Hotspot *lowestSpot = nullptr;
        // Walls are skipped, so the chosen spot is the lowest one expected to produce info text.
        for (const Atlas::Hotspot &h : bigPicture->spec().hotspots)
            if (h.kind != Atlas::HotspotKind::Wall &&
                (!lowestSpot || h.rect.bottom() > lowestSpot->rect.bottom()))
                lowestSpot = &h;
        QVERIFY(lowestSpot);
        // The spot's centre divided by 15 gives the local point; for example, a centre at (3000,
        // 9000) gives (200, 600). The same point goes to both pictures.
        const QPoint at(lowestSpot->rect.center().x() / 15, lowestSpot->rect.center().y() / 15);
        // Scrolls the fitted window so that the point, in the scrolled content's coordinates, lies
        // in the viewport with a 10-pixel margin.
        scroll->ensureVisible(smallPicture->x() + at.x(), smallPicture->y() + at.y(), 10, 10);
        moveOver(bigPicture, at);
        moveOver(smallPicture, at);
        // A non-empty text in the design window keeps the following equality from passing on two
        // empty strings.
        QVERIFY(!design->infoText().isEmpty());
        QCOMPARE(fitted->infoText(), design->infoText());
    }
};

BRELK_TEST(ScreenFitTest)
#include "screenfittest.moc"
