#include "map/mappage.h"

#include "app/windowlayout.h"
#include "atlas/locationwindow.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "support/gui.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <memory>

class MapPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MapPage> m_page;

    template <typename T = QWidget> T *control(const char *name)
    {
        return m_page->findChild<T *>(QString::fromLatin1(name));
    }
    QWidget *picture() { return control("Picture_Karta_Zona"); }
    QString readout() { return control<QLabel>("Label_Koord")->text(); }
    // A picture point in twips as the pixel the pointer stands on.
    static QPoint at(int x, int y) { return QPoint(x / Twips::kPerPixel, y / Twips::kPerPixel); }
    // Scrolls so that a picture point in twips lies in the viewport.
    void bringIntoView(int x, int y)
    {
        control<QScrollBar>("HScroll1")->setValue(qBound(0, x - 3000, 10440));
        control<QScrollBar>("VScroll2")->setValue(qBound(1, y - 3000, 20250));
    }
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, pos, picture()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(picture(), &e);
    }

    static void doubleClick(QWidget *w, QPoint pos) { Gui::doubleClick(w, pos); }

private Q_SLOTS:
    void init()
    {
        m_page = std::make_unique<MapPage>();
        m_page->resize(Twips::size(8895, 9855));
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanup() { m_page.reset(); }

    void designState()
    {
        auto *label = control<QLabel>("Label_Koord");
        QCOMPARE(label->text(), QStringLiteral("Координаты: -22; -22"));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(label->font().bold());
        QCOMPARE(control("Frame5_ForRictureMap")->geometry(), Twips::rect(120, 1080, 8175, 8295));
        QCOMPARE(picture()->parentWidget(), control("Frame5_ForRictureMap"));
        QCOMPARE(picture()->geometry(), QRect(0, 0, 1925, 2213));
        auto *h = control<QScrollBar>("HScroll1");
        auto *v = control<QScrollBar>("VScroll2");
        QCOMPARE(QList<int>({h->minimum(), h->maximum(), h->singleStep(), h->pageStep(), h->value()}),
                 QList<int>({0, 10440, 250, 2500, 0}));
        QCOMPARE(QList<int>({v->minimum(), v->maximum(), v->singleStep(), v->pageStep(), v->value()}),
                 QList<int>({1, 20250, 250, 2500, 1}));
    }

    // Real pointer moves over the map, a landmark and a computed landmark.
    void pointerMovesWriteTheReadout()
    {
        bringIntoView(12105, 11595);
        QTest::mouseMove(picture(), at(12105, 11595));
        QCOMPARE(readout(), QStringLiteral("Зона (1,1)     Радиоактивный червь [1], Гамма-комарик [1]"));
        QTest::mouseMove(picture(), at(11535, 11055));
        QCOMPARE(readout(), QStringLiteral("Город (0,0)     Радиоактивный червь [1], Гамма-комарик [1]"));

        bringIntoView(1545, 10155);
        QTest::mouseMove(picture(), at(1545, 10155));
        QCOMPARE(readout(), QStringLiteral("Зона (-21,-2)"));
        QTest::mouseMove(picture(), at(2940, 9660));
        QCOMPARE(readout(), QStringLiteral("Зона (-18,-3)     Бандит (молодой) [13], Бандит (молодой) [14]"));
        QCOMPARE(m_page->cursor().column, qint16(-18));
    }

    void leftDragPans()
    {
        // X = 4005: h = 2003.5, the even neighbour 2004; the picture follows to -2004 twips.
        send(QEvent::MouseMove, at(4005, 600), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(control<QScrollBar>("HScroll1")->value(), 2004);
        QCOMPARE(control<QScrollBar>("VScroll2")->value(), 301);
        QCOMPARE(picture()->pos(), QPoint(Twips::toPixels(-2004), Twips::toPixels(-301)));
        QCOMPARE(readout(), QStringLiteral("Зона (-16,-22)     "));
    }

    void otherButtonsDoNotPan_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("none") << int(Qt::NoButton);
    }
    void otherButtonsDoNotPan()
    {
        QFETCH(int, buttons);
        send(QEvent::MouseMove, at(4005, 600), Qt::NoButton, Qt::MouseButtons(buttons));
        QCOMPARE(control<QScrollBar>("HScroll1")->value(), 0);
        QCOMPARE(control<QScrollBar>("VScroll2")->value(), 1);
        QCOMPARE(readout(), QStringLiteral("Зона (-16,-22)     "));
    }

    // A drag that starts on a landmark stays with it, as a captured control does, and never pans.
    void dragFromALandmarkDoesNotPan()
    {
        send(QEvent::MouseButtonPress, at(1545, 10155), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, at(6000, 6000), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(readout(), QStringLiteral("Зона (-21,-2)"));
        QCOMPARE(control<QScrollBar>("HScroll1")->value(), 0);
        send(QEvent::MouseButtonRelease, at(6000, 6000), Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseMove, at(6000, 6000), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(control<QScrollBar>("HScroll1")->value(), 3001);
    }

    void scrollBarsMoveThePicture()
    {
        control<QScrollBar>("VScroll2")->setValue(2500);
        control<QScrollBar>("HScroll1")->setValue(10440);
        QCOMPARE(picture()->pos(), QPoint(-696, -167));
        // The wheel scrolls by three arrow steps a notch.
        QWheelEvent wheel(QPointF(10, 10), picture()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture(), &wheel);
        QCOMPARE(control<QScrollBar>("VScroll2")->value(), 3250);
    }

    // Screens whose map viewport is smaller than the designed reach assumes: the bars reach exactly the map's far
    // edges, so the last column and row can be brought under the pointer. A large screen keeps the designed maxima.
    void everyCellInReach_data()
    {
        QTest::addColumn<QSize>("window"); // the main window's outer size in the map layout, pixels
        QTest::addColumn<int>("hMax");
        QTest::addColumn<int>("vMax");
        QTest::newRow("1366 x 768, 30-pixel panel") << QSize(1366, 738) << 10440 << 24555;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << 10470 << 24825;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << 14310 << 26625;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 10440 << 20250;
    }
    void everyCellInReach()
    {
        QFETCH(QSize, window);
        QFETCH(int, hMax);
        QFETCH(int, vMax);
        const WindowLayout::MapLayout l = WindowLayout::mapLayout(int(Twips::fromPixels(window.width())),
                                                                  int(Twips::fromPixels(window.height())));
        m_page->resize(Twips::size(l.tabWidth, l.tabHeight));
        m_page->applyLayout(l.frameWidth, l.frameHeight, l.vscrollLeft, l.hscrollTop);
        auto *h = control<QScrollBar>("HScroll1");
        auto *v = control<QScrollBar>("VScroll2");
        QCOMPARE(h->maximum(), hMax);
        QCOMPARE(v->maximum(), vMax);
        h->setValue(h->maximum());
        v->setValue(v->maximum());

        // The map's last pixel lies in the viewport, and pointing at it names the last cell.
        const QPoint corner(picture()->width() - 1, picture()->height() - 1);
        QVERIFY(control("Frame5_ForRictureMap")->rect().contains(picture()->mapToParent(corner)));
        send(QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        QCOMPARE(readout(), QStringLiteral("Зона (36,46)     "));

        // A left-button drag far past the edge pans to the maximum in force.
        send(QEvent::MouseMove, corner + QPoint(2000, 2000), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(h->value(), hMax);
        QCOMPARE(v->value(), vMax);
    }

    // The map scrolls under a pointer resting over it: the readout names the cell now under the pointer.
    void readoutFollowsAScrollUnderTheRestingPointer_data()
    {
        QTest::addColumn<QString>("scroll");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wheel") << "wheel" << QStringLiteral("Зона (-21,-19)     ");
        QTest::newRow("shift+wheel") << "shift+wheel" << QStringLiteral("Зона (-20,-20)     ");
        QTest::newRow("bar") << "bar" << QStringLiteral("Зона (-21,-19)     ");
        QTest::newRow("pointer gone") << "leave" << QStringLiteral("Зона (-21,-20)     ");
    }
    void readoutFollowsAScrollUnderTheRestingPointer()
    {
        QFETCH(QString, scroll);
        QFETCH(QString, expected);
        const QPoint rest(100, 100);
        send(QEvent::MouseMove, rest, Qt::NoButton, Qt::NoButton);
        QCOMPARE(readout(), QStringLiteral("Зона (-21,-20)     "));
        if (scroll == QLatin1String("bar") || scroll == QLatin1String("leave")) {
            if (scroll == QLatin1String("leave")) {
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(picture(), &leave);
            }
            control<QScrollBar>("VScroll2")->setValue(751);
        } else {
            const bool sideways = scroll == QLatin1String("shift+wheel");
            QWheelEvent wheel(rest, picture()->mapToGlobal(rest), QPoint(), QPoint(0, -120), Qt::NoButton,
                              sideways ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(picture(), &wheel);
        }
        QCOMPARE(readout(), expected);
    }

    void townTooltip()
    {
        bringIntoView(11600, 11100);
        const QPoint pos = at(11600, 11100);
        QHelpEvent help(QEvent::ToolTip, pos, picture()->mapToGlobal(pos));
        QApplication::sendEvent(picture(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral(" ГОРОД "));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void dblClickShowsTheBox()
    {
        MessageBoxSpy spy;
        bringIntoView(6240, 18720);
        doubleClick(picture(), at(6300, 18800));
        QCOMPARE(spy.shown.size(), 1);
        QCOMPARE(spy.shown[0].title, QStringLiteral("Могильный камень"));
        QCOMPARE(spy.shown[0].text, QStringLiteral("Тут можно попробовать разрыть могилку.\r\n Правда кроме "
                                                   "уменьшения жизней это ничего не даст."));
        QCOMPARE(spy.shown[0].icon, MessageBox::Information);
        QCOMPARE(spy.shown[0].buttons, MessageBox::Ok);
    }

    void bathHouseOpensOnce()
    {
        MessageBoxSpy spy;
        bringIntoView(8160, 10560);
        doubleClick(picture(), at(8200, 10600));
        LocationWindow *bana = m_page->locationWindows().existing(QStringLiteral("Form_Bana"));
        QVERIFY(bana);
        QVERIFY(bana->isVisible());
        QCOMPARE(bana->windowTitle(), QStringLiteral("Деревянная банька (-7,-1)"));
        bana->close();
        doubleClick(picture(), at(8200, 10600));
        QCOMPARE(m_page->locationWindows().existing(QStringLiteral("Form_Bana")), bana);
        QVERIFY(bana->isVisible());
        QCOMPARE(m_page->findChildren<LocationWindow *>().size(), 1);
        QVERIFY(spy.shown.isEmpty());
    }

    // The bath house's window: a tool window of the map's window, beside the house, clear of the house and of
    // the readout line, inside the screen's free area.
    LocationWindow *openBathHouse()
    {
        bringIntoView(8160, 10560);
        doubleClick(picture(), at(8200, 10600));
        return m_page->locationWindows().existing(QStringLiteral("Form_Bana"));
    }
    QRect onScreen(QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
    QRect bathHouseOnScreen()
    {
        return QRect(picture()->mapToGlobal(at(8160, 10560)), Twips::size(480, 480));
    }

    void placeWindowOpensBesideItsLandmark()
    {
        LocationWindow *bana = openBathHouse();
        QVERIFY(bana && bana->isVisible());
        QCOMPARE(bana->windowType(), Qt::Tool);
        QCOMPARE(bana->parentWidget(), m_page.get());
        const QRect frame = bana->frameGeometry();
        QVERIFY(bana->screen()->availableGeometry().contains(frame));
        QVERIFY(!frame.intersects(bathHouseOnScreen()));
        QVERIFY(!frame.intersects(onScreen(control("Label_Koord"))));
    }

    // The window manager minimises a tool window with its owner; when the owner comes back (out of the tray),
    // so does the window.
    void placeWindowComesBackWithTheMainWindow()
    {
        LocationWindow *bana = openBathHouse();
        m_page->hide();
        bana->setWindowState(Qt::WindowMinimized);
        m_page->show();
        QTRY_VERIFY(!bana->isMinimized());
        QVERIFY(bana->isVisible());
    }

    void closeKeysClosePlaceWindows_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::CTRL | Qt::Key_W);
    }
    void closeKeysClosePlaceWindows()
    {
        QFETCH(QKeyCombination, keys);
        LocationWindow *bana = openBathHouse();
        // The test platform does not give a tool window the focus as a window manager does.
        QApplication::setActiveWindow(bana);
        QCOMPARE(QApplication::activeWindow(), bana);
        QTest::keyClick(bana, keys.key(), keys.keyboardModifiers());
        QVERIFY(!bana->isVisible());
    }

    // Where the player leaves a window is where it opens again, in this run and the next; a stored position
    // that is no position or lies off the screen never strands the window.
    void placeWindowReopensWhereItWasLeft()
    {
        TempEnvironment tmp;
        Settings::CreateSettingsKey(tmp.env.settingsRoot, Settings::kKeyPath);
        m_page->locationWindows().setSettingsRoot(tmp.env.settingsRoot);
        LocationWindow *bana = openBathHouse();
        const QPoint beside = bana->pos();
        bana->close();
        QCOMPARE(openBathHouse()->pos(), beside);
        bana->move(beside + QPoint(40, 30));
        bana->close();
        QCOMPARE(openBathHouse()->pos(), beside + QPoint(40, 30));

        // The next run.
        const auto nextRun = [&](const QString &stored) {
            if (!stored.isNull())
                Settings::WriteSetting(tmp.env.settingsRoot, Settings::kKeyPath,
                                       QStringLiteral("Form_Bana_Pos"), stored, Settings::TypeString);
            m_page = std::make_unique<MapPage>();
            m_page->resize(Twips::size(8895, 9855));
            m_page->locationWindows().setSettingsRoot(tmp.env.settingsRoot);
            m_page->show();
            return openBathHouse()->frameGeometry();
        };
        QCOMPARE(nextRun(QString()).topLeft(), beside + QPoint(40, 30));
        QCOMPARE(nextRun(QStringLiteral("abc")).topLeft(), beside);
        const QRect area = m_page->screen()->availableGeometry();
        const QRect stranded = nextRun(QStringLiteral("99999,-500"));
        QVERIFY(area.contains(stranded));
        QCOMPARE(stranded.topRight(), area.topRight());
    }

    // Double-clicking every landmark: places without data open nothing, boxes show, nothing breaks.
    void everyLandmarkDblClick()
    {
        MessageBoxSpy spy;
        for (const Landmarks::Landmark &l : Landmarks::all())
            m_page->Image_DblClick(l);
        QCOMPARE(spy.shown.size(), 13);
        const QList<LocationWindow *> windows = m_page->findChildren<LocationWindow *>();
        for (LocationWindow *w : windows)
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(m_page->locationWindows().existing(QStringLiteral("Form_Bana")));
    }
};

BRELK_TEST(MapPageTest)
#include "mappagetest.moc"
