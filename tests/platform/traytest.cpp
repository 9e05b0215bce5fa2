/*
 * Checks two things about the tray icon: that CallEvent turns an x,y pair into an OnIcon signal
 * with a click code and stays silent on pairs it rejects, and that Add shows the tooltip cut to 63
 * characters while Delete hides it again.
 */
#include "platform/trayicon.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

class TrayIconTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesTheMouseMessageCarriedInX_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("code"); // -1: nothing raised
        QTest::newRow("left button up") << 7710.0 << 0.0 << 2;
        QTest::newRow("right button up") << 7755.0 << 0.0 << 5;
        QTest::newRow("move") << 7680.0 << 0.0 << 0;
        QTest::newRow("left double click") << 7725.0 << 0.0 << 3;
        // 7710.4 is expected to act exactly like 7710, so it raises the same code 2 as the left
        // button up row.
        QTest::newRow("fraction rounds to the nearest twip") << 7710.4 << 0.0 << 2;
        // Any nonzero y, or an x too large for 32 bits, must raise no signal at all.
        QTest::newRow("y not zero") << 7710.0 << 1.0 << -1;
        QTest::newRow("beyond 32 bits") << 1e12 << 0.0 << -1;
    }
    void decodesTheMouseMessageCarriedInX()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, code);
        TrayIcon tray;
        QSignalSpy spy(&tray, &TrayIcon::OnIcon);
        tray.CallEvent(x, y);
        if (code < 0) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).value<qint16>(), qint16(code));
        }
    }

    void addShowsTheFirst63CharactersOfTheTooltipAndDeleteRemovesIt()
    {
        TrayIcon tray;
        tray.Delete(); // harmless without an icon
        // Seventy characters, so the shown tooltip must lose its last seven.
        tray.setToolTipText(QString(70, QLatin1Char('x')));
        tray.Add();
        QVERIFY(tray.isShown());
        QCOMPARE(tray.shownToolTip(), QString(63, QLatin1Char('x')));
        tray.Delete();
        QVERIFY(!tray.isShown());
    }
};

BRELK_TEST(TrayIconTest)
#include "traytest.moc"
