#include "platform/paintondemand.h"

#include "support/testregistry.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// A window filled with one colour, counting its paints.
class Swatch : public QWidget
{
public:
    Swatch() { setFixedSize(240, 160); }
    QColor colour = Qt::darkCyan;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

// The window's pixels as the X server has them, that is as the player sees them.
QColor onScreen(const QWidget &window)
{
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

} // namespace

// Runs on an X server of its own (CTest paint_on_demand); under any other platform the windows keep their copies.
class PaintOnDemandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // However the window came to need its pixels, it shows what it draws and keeps no copy afterwards.
    void showsItsContentAndKeepsNoCopy_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("first shown") << "shown";
        QTest::newRow("content changed") << "changed";
        QTest::newRow("uncovered by another window") << "uncovered";
        QTest::newRow("hidden and shown again") << "reshown";
    }
    void showsItsContentAndKeepsNoCopy()
    {
        QFETCH(QString, event);
        // A skip here, not in initTestCase: that one would leave the test classes run after this one empty.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: run through tests/support/on-own-display.sh");
        Swatch window;
        window.move(100, 100);
        PaintOnDemand::enable(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.paints > 0);
        QTRY_VERIFY(PaintOnDemand::isReleased(&window));

        QColor expected = window.colour;
        if (event == QLatin1String("changed")) {
            window.colour = expected = Qt::darkMagenta;
            window.update();
        } else if (event == QLatin1String("uncovered")) {
            QWidget cover;
            cover.setGeometry(window.geometry());
            cover.setStyleSheet(QStringLiteral("background: yellow"));
            cover.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cover));
            QTRY_COMPARE(onScreen(window), QColor(Qt::yellow));
        } else if (event == QLatin1String("reshown")) {
            window.hide();
            QTest::qWait(100);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QTRY_COMPARE(onScreen(window), expected);
        QTRY_VERIFY(PaintOnDemand::isReleased(&window));
    }
};

BRELK_TEST(PaintOnDemandTest)
#include "paintondemandtest.moc"
