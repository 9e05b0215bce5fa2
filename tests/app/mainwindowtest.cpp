/*
 * Tests of the main window against a throw-away environment, with today's date and the tray's
 * availability fixed in init and undone in cleanup. load() builds the window and runs Form_Load,
 * keeping it in m_form so that cleanup can destroy it before the environment. The cases cover the
 * settings on first and later runs, the single-instance lock, sizes and layout in pixels on the
 * 800 × 800 offscreen screen, menus and access keys, page switching, stay-on-top, the tray, the
 * readme and the about window. Pixel values follow the twips values at 15 twips per pixel, rounded
 * to the nearest pixel.
 */
#include "app/mainwindow.h"

#include "app/tabcontrol.h"
#include "app/windowlayout.h"
#include "atlas/locationwindow.h"
#include "clans/links.h"
#include "map/mappage.h"
#include "platform/clock.h"
#include "platform/companions.h"
#include "platform/settingsstore.h"
#include "platform/staysontop.h"
#include "platform/trayicon.h"
#include "platform/twips.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

namespace {
const QDate kToday(2026, 12, 12);

// Reads one value under the program's settings key as text; a value that is missing reads as an
// empty string.
QString setting(const Environment &env, const QString &name)
{
    return Settings::ReadSetting(env.settingsRoot, Settings::kKeyPath, name).toString();
}
} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempEnvironment> m_tmp;
    std::unique_ptr<MainWindow> m_form;

    MainWindow &load()
    {
        // Form_Load is where the settings are read and the window shown; constructing the window
        // alone does neither.
        m_form = std::make_unique<MainWindow>(m_tmp->env);
        m_form->Form_Load();
        return *m_form;
    }
    // Looked up by object name, so a renamed control makes these return null.
    QAction *action(const char *name) { return m_form->findChild<QAction *>(QString::fromLatin1(name)); }
    QWidget *control(const char *name) { return m_form->findChild<QWidget *>(QString::fromLatin1(name)); }

private Q_SLOTS:
    void init()
    {
        Clock::setTodayForTest(kToday);
        // 1 makes the tray available; cleanup passes -1 to undo the override.
        TrayIcon::setSystemTrayAvailableForTest(1);
        m_tmp = std::make_unique<TempEnvironment>();
    }
    void cleanup()
    {
        // The window goes before the environment whose directories it uses.
        m_form.reset();
        m_tmp.reset();
        TrayIcon::setSystemTrayAvailableForTest(-1);
        Clock::setTodayForTest(QDate());
    }

    void firstRunWritesTheSettingsBeforeTheWindowShows()
    {
        MainWindow &w = load();
        // With no settings yet, the first run stores today as the last check, together with the
        // built-in versions in their stored form, with a comma.
        QCOMPARE(setting(m_tmp->env, Settings::kUpDate), QStringLiteral("2026-12-12"));
        QCOMPARE(setting(m_tmp->env, Settings::kVersion), QStringLiteral("1,3"));
        QCOMPARE(setting(m_tmp->env, Settings::kDataVersion), QStringLiteral("16"));
        QCOMPARE(w.LastUpdateDate, kToday);
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Справочник Дреммарской зоны"));
        QCOMPARE(w.tabs()->currentIndex(), 0);
        QVERIFY(w.reminderTimer()->isActive());
        // The reminder fires two seconds after the window is shown.
        QCOMPARE(w.reminderTimer()->interval(), 2000);
    }

    void laterRunsReadTheStoredDateAndKeepTheVersions_data()
    {
        QTest::addColumn<QString>("upDate");
        QTest::addColumn<QDate>("lastUpdate");
        QTest::newRow("date") << QStringLiteral("2026-11-01") << QDate(2026, 11, 1);
        // A text that is no date counts as a check made today; the versions stay as they are.
        QTest::newRow("not a date") << QStringLiteral("вчера") << kToday;
    }
    void laterRunsReadTheStoredDateAndKeepTheVersions()
    {
        QFETCH(QString, upDate);
        QFETCH(QDate, lastUpdate);
        const Settings::Root &root = m_tmp->env.settingsRoot;
        Settings::CreateSettingsKey(root, Settings::kKeyPath);
        Settings::WriteSetting(root, Settings::kKeyPath, Settings::kUpDate, upDate, Settings::TypeString);
        Settings::WriteSetting(root, Settings::kKeyPath, Settings::kVersion, QStringLiteral("1,5"),
                               Settings::TypeString);
        QCOMPARE(load().LastUpdateDate, lastUpdate);
        // A stored text that is not a date is left as written. Only the in-memory date falls back
        // to today.
        QCOMPARE(setting(m_tmp->env, Settings::kUpDate), upDate);
        QCOMPARE(setting(m_tmp->env, Settings::kVersion), QStringLiteral("1,5"));
        // A data version that was never written stays absent; it is not filled in on a later run.
        QCOMPARE(setting(m_tmp->env, Settings::kDataVersion), QString());
    }

    void aSecondWindowInTheSameRunDirectoryEndsWithoutShowing()
    {
        MainWindow &first = load();
        QVERIFY(first.isVisible());
        MainWindow second(m_tmp->env);
        // The first window holds the run directory's lock, so the second Form_Load returns false
        // before showing anything or adding a tray icon.
        QVERIFY(!second.Form_Load());
        QVERIFY(!second.isVisible());
        QVERIFY(!second.trayIcon()->isShown());
    }

    // A player who starts the handbook again while it sits in the tray gets the running one back, on the page it
    // had; the second process ends without a window of its own.
    void aSecondStartBringsTheRunningOneBack()
    {
        MainWindow &w = load();
        w.tabs()->setCurrentIndex(MainWindow::PageClans);
        w.showMinimized();
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(w.trayIcon()->isShown());

        // Qt expects XDG_RUNTIME_DIR to be accessible only by its owner.
        QFile::setPermissions(m_tmp->env.lockDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Same runtime and configuration directories, so the child process finds the running
        // handbook instead of starting its own.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_tmp->env.lockDir);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp->env.settingsRoot);
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(BRELK_EXE), {});
        QVERIFY(second.waitForStarted());
        // This process runs the first handbook, so it keeps its events flowing while the second asks it.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        // The second process ends normally with code 0 after handing over.
        QCOMPARE(second.exitCode(), 0);

        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
        QVERIFY(!w.trayIcon()->isShown());
        QCOMPARE(w.tabs()->currentIndex(), int(MainWindow::PageClans));
        // Activation can arrive later than the show, so the check waits for it.
        QTRY_VERIFY(w.isActiveWindow());
    }

    void windowHasTheDesignSizeAndMenus()
    {
        MainWindow &w = load();
        // The client is 612 × 675 pixels and the tab control sits 8 pixels in.
        QCOMPARE(w.centralWidget()->size(), QSize(612, 675));
        QCOMPARE(w.tabs()->geometry(), QRect(8, 8, 593, 657));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());

        // The menus carry access keys; what a screen reader reads is the caption without them.
        QStringList bar;
        QAccessibleInterface *barAccess = QAccessible::queryAccessibleInterface(w.menuBar());
        for (int i = 0; i < barAccess->childCount(); ++i)
            bar << barAccess->child(i)->text(QAccessible::Name);
        QCOMPARE(bar, (QStringList{QStringLiteral("Обновление"), QStringLiteral("Вид"),
                                   QStringLiteral("Справка")}));
        QStringList items;
        // The items of both menus are collected into one list, in menu order.
        for (const char *menu : {"mnu_Up1", "mnu_Help"}) {
            QAccessibleInterface *access = QAccessible::queryAccessibleInterface(w.findChild<QMenu *>(menu));
            for (int i = 0; i < access->childCount(); ++i)
                items << access->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(items, (QStringList{QStringLiteral("Проверить обновление"), QStringLiteral("ReadMe - файл"),
                                     QStringLiteral("О программе")}));
        QStringList tray;
        // A separator is recorded as "-", so the list also fixes where it stands.
        for (QAction *a : w.trayMenu()->actions())
            tray << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(tray, (QStringList{QStringLiteral("Развернуть"), QStringLiteral("Открыть"),
                                    QStringLiteral("-"), QStringLiteral("Выход")}));
        QStringList tabs;
        for (int i = 0; i < w.tabs()->tabBar()->count(); ++i)
            tabs << w.tabs()->tabBar()->tabText(i);
        // Unlike the menu names above, tab text is compared raw, so the clan tab's access-key
        // ampersand is part of it.
        QCOMPARE(tabs, (QStringList{QStringLiteral("Об игре"), QStringLiteral("Карта Зоны"),
                                    QStringLiteral("&Энциклопедия кланов"), QStringLiteral("Профессии")}));
    }

    void accessKeyOpensTheClanPage()
    {
        MainWindow &w = load();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Alt with the clan tab's underlined letter switches to that page.
        QTest::sendKeyEvent(QTest::Press, &w, Qt::Key(0x42D), QStringLiteral("э"), Qt::AltModifier);
        QTRY_COMPARE(w.tabs()->currentIndex(), int(MainWindow::PageClans));
    }

    void ctrlFOpensTheSearchFromAnyPage()
    {
        MainWindow &w = load();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The shortcut goes to whatever holds focus, falling back to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F,
                        Qt::ControlModifier);
        QTRY_COMPARE(w.tabs()->currentIndex(), int(MainWindow::PageMap));
        // Besides switching to the map page, Ctrl+F puts focus in the search box.
        QCOMPARE(QApplication::focusWidget(), control("Text_Search"));
    }

    // Alt and a caption's underlined letter open its menu, the item's letter chooses in it.
    void accessKeysOpenTheMenus_data()
    {
        QTest::addColumn<QString>("menuKey");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Обновление") << QStringLiteral("о") << "mnu_Up1";
        QTest::newRow("Справка") << QStringLiteral("с") << "mnu_Help";
    }
    void accessKeysOpenTheMenus()
    {
        QFETCH(QString, menuKey);
        QFETCH(QString, menu);
        MainWindow &w = load();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::sendKeyEvent(QTest::Press, &w, Qt::Key(menuKey.toUpper().at(0).unicode()), menuKey,
                            Qt::AltModifier);
        auto *opened = w.findChild<QMenu *>(menu);
        QTRY_VERIFY(opened->isVisible());
        // Only the help menu is walked further; any other menu that opens is closed again.
        if (menu != QLatin1String("mnu_Help")) {
            opened->close();
            return;
        }
        QTest::sendKeyEvent(QTest::Click, opened, Qt::Key(0x41E), QStringLiteral("о"), Qt::NoModifier);
        QTRY_VERIFY(w.aboutWindow() && w.aboutWindow()->isVisible());
    }

    void mapLayoutFollowsTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // All values are in twips, both the inputs and the expected results.
        QTest::addColumn<QList<int>>("expected"); // tab w, tab h, frame w, frame h, vscroll left, hscroll top
        QTest::newRow("1024 x 768") << 15360 << 11520 << QList<int>{15280, 11415, 14560, 9095, 14680, 10190};
        QTest::newRow("design size") << 9270 << 10905 << QList<int>{9190, 10800, 8470, 8480, 8590, 9575};
    }
    void mapLayoutFollowsTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, expected);
        const WindowLayout::MapLayout l = WindowLayout::mapLayout(width, height);
        QCOMPARE(
            (QList<int>{l.tabWidth, l.tabHeight, l.frameWidth, l.frameHeight, l.vscrollLeft, l.hscrollTop}),
            expected);
        // Centring a normal-width window on a 15360-twip screen puts its left edge at 3045 twips.
        QCOMPARE(WindowLayout::centred(15360, WindowLayout::kNormalWidth), 3045.0);
    }

    void theMapPageTakesTheScreenAndLeavingItRestoresTheWindow()
    {
        MainWindow &w = load();
        const QSize normal = w.frameGeometry().size();
        QCOMPARE(w.width(), 612);
        // The offscreen screen (800 x 800 pixels, 12000 twips each way) has no panels: the area they leave free is
        // all of it.
        const QRect area = w.screen()->availableGeometry();
        QCOMPARE(area, QRect(0, 0, 800, 800));
        w.tabs()->setCurrentIndex(MainWindow::PageMap);
        // On the map page the whole frame, title bar included, fills the available area.
        QCOMPARE(w.frameGeometry(), area);
        // The tab control is 11920 x 11895 twips, the viewport 11200 x 9575, the vertical bar at 11320 and the
        // horizontal one at 10670.
        QCOMPARE(w.tabs()->size(), QSize(795, 793));
        QCOMPARE(control("Frame5_ForRictureMap")->size(), QSize(747, 638));
        QCOMPARE(control("VScroll2")->x(), 755);
        QCOMPARE(control("VScroll2")->height(), 638);
        QCOMPARE(control("HScroll1")->y(), 711);
        QCOMPARE(control("HScroll1")->width(), 747);

        // Map to clan page and back: the design size, centred.
        w.tabs()->setCurrentIndex(MainWindow::PageClans);
        QCOMPARE(w.frameGeometry().size(), normal);
        QCOMPARE(w.tabs()->size(), QSize(593, 657));
        // Centred to the nearest pixel, (800 − width) / 2 on each axis.
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(int(std::nearbyint((800 - normal.width()) / 2.0)),
                                                     int(std::nearbyint((800 - normal.height()) / 2.0))));
        // The map page's own controls keep their enlarged size while it is hidden.
        QCOMPARE(control("Frame5_ForRictureMap")->size(), QSize(747, 638));

        // Between two other pages the size does not change.
        w.move(10, 10);
        w.tabs()->setCurrentIndex(MainWindow::PageProfessions);
        // Going between two pages other than the map neither moves nor resizes the window.
        QCOMPARE(w.pos(), QPoint(10, 10));
    }

    void staysOnTopIsOffAtFirstReachesPlaceWindowsAndIsRemembered()
    {
        MainWindow &w = load();
        QAction *onTop = action("mnu_OnTop");
        QVERIFY(onTop->isCheckable());
        QVERIFY(onTop->isEnabled());
        QVERIFY(!onTop->isChecked());
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        auto *map = static_cast<MapPage *>(w.tabs()->page(MainWindow::PageMap));
        // A place window opened before the toggle, to check that the change reaches windows that
        // already exist.
        LocationWindow *before = map->locationWindows().open(QStringLiteral("Form_Bana"));
        const QPoint start = w.pos();

        onTop->trigger();
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        // Changing window flags reshows the window; it must stay visible and keep its position.
        QCOMPARE(w.pos(), start);
        QVERIFY(before->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(before->isVisible());
        // A place first opened afterwards gets it too, and keeps its own flags.
        LocationWindow *after = map->locationWindows().open(QStringLiteral("Form_Saxta"));
        QVERIFY(after->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(after->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Stored as the text "1", and turning it off below stores "0".
        QCOMPARE(setting(m_tmp->env, Settings::kStayOnTop), QStringLiteral("1"));

        // The next start comes up on top and centred as ever.
        m_form.reset();
        MainWindow &again = load();
        QVERIFY(action("mnu_OnTop")->isChecked());
        QVERIFY(again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(again.pos(), start);
        action("mnu_OnTop")->trigger();
        QVERIFY(!again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(setting(m_tmp->env, Settings::kStayOnTop), QStringLiteral("0"));
        m_form.reset();
        // Switches off any stay-on-top state the test may have left for later tests.
        StaysOnTop::setOn(false);
    }

    // 800 × 600: the window keeps inside the screen, its client scrolls, the map page still takes the screen.
    void onASmallScreenTheWindowFitsAndItsClientScrolls()
    {
        QScreen *small = nullptr;
        for (QScreen *s : QGuiApplication::screens())
            if (s->name() == QLatin1String("small"))
                small = s;
        // The small screen exists only on a headless platform that defines extra test screens.
        if (!small)
            QSKIP("needs the test screens of the headless platform");
        MainWindow &w = load();
        auto *scroll = m_form->findChild<QScrollArea *>(QStringLiteral("clientScroll"));
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        w.setScreen(small);
        w.tabs()->setCurrentIndex(MainWindow::PageMap);
        // On the map page the frame takes the whole screen geometry of the small screen.
        QCOMPARE(w.frameGeometry(), small->geometry());
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
        w.tabs()->setCurrentIndex(MainWindow::PageGame);
        QVERIFY2(small->availableGeometry().contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w.frameGeometry().x())
                                .arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width())
                                .arg(w.frameGeometry().height())));
        QCOMPARE(w.tabs()->size(), QSize(593, 657));
        // Back on a normal page, the design-size client no longer fits on the small screen, so
        // only the vertical scroll bar gets a range.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QWidget *signature = control("Label80"); // the lowest line of the first page
        // Scrolled to the bottom, the lowest label of the first page is fully shown, so no part of
        // the client is out of reach.
        QCOMPARE(signature->visibleRegion().boundingRect(), signature->rect());
    }

    // Ctrl+Tab walks the pages forwards and Ctrl+Shift+Tab backwards, each round the end.
    void ctrlTabWalksThePages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<int>("to");
        QTest::newRow("game, forwards") << int(MainWindow::PageGame) << false << int(MainWindow::PageMap);
        QTest::newRow("map, forwards") << int(MainWindow::PageMap) << false << int(MainWindow::PageClans);
        QTest::newRow("professions, forwards, round the end")
            << int(MainWindow::PageProfessions) << false << int(MainWindow::PageGame);
        QTest::newRow("game, backwards, round the end")
            << int(MainWindow::PageGame) << true << int(MainWindow::PageProfessions);
        QTest::newRow("clans, backwards") << int(MainWindow::PageClans) << true << int(MainWindow::PageMap);
    }
    void ctrlTabWalksThePages()
    {
        QFETCH(int, from);
        QFETCH(bool, backwards);
        QFETCH(int, to);
        MainWindow &w = load();
        w.tabs()->setCurrentIndex(from);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (backwards)
            QTest::keyClick(&w, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.tabs()->currentIndex(), to);
        // The page shown is the one the tab strip names.
        QCOMPARE(w.tabs()->findChild<QTabBar *>()->currentIndex(), to);
    }

    void everyPageChangeResetsTheCalculator_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("professions to game") << int(MainWindow::PageProfessions) << int(MainWindow::PageGame);
        QTest::newRow("game to clans") << int(MainWindow::PageGame) << int(MainWindow::PageClans);
        QTest::newRow("map to professions") << int(MainWindow::PageMap) << int(MainWindow::PageProfessions);
    }
    void everyPageChangeResetsTheCalculator()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        MainWindow &w = load();
        w.tabs()->setCurrentIndex(MainWindow::PageProfessions);
        // Command1 on the professions page fills the chance line and reveals Command3.
        QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        auto *chance = m_form->findChild<QLabel *>(QStringLiteral("Label65"));
        QVERIFY(!chance->text().isEmpty());
        QVERIFY(control("Command3")->isVisibleTo(control("SSTab1")));
        w.tabs()->setCurrentIndex(from);
        // Set on the starting page, so the test shows the clearing happens on every change and not
        // only when leaving the professions page.
        chance->setText(QStringLiteral("x")); // a line left from before, whatever page was showing
        w.tabs()->setCurrentIndex(to);
        QVERIFY(chance->text().isEmpty());
        QVERIFY(!control("Command3")->isVisibleTo(control("SSTab1")));
    }

    void minimisingHidesTheWindowBehindTheTrayIcon()
    {
        MainWindow &w = load();
        QWidget companion;
        TrayCompanions::add(&companion);
        companion.show();
        QWidget bystander; // an unregistered window stays
        bystander.show();

        w.tabs()->setCurrentIndex(MainWindow::PageMap);
        w.showMinimized();
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(w.trayIcon()->isShown());
        QCOMPARE(w.trayIcon()->shownToolTip(), QStringLiteral("Справочник Дреммарской Зоны"));
        // A registered companion hides along with the main window, while an unregistered one stays
        // visible.
        QVERIFY(!companion.isVisible());
        QVERIFY(bystander.isVisible());

        // A left click on the icon brings the window back with the layout it had.
        w.trayIcon()->CallEvent(TrayIcon::notificationX(TrayIcon::kLeftButtonUpMessage), 0);
        QVERIFY(w.isVisible());
        QVERIFY(!w.isMinimized());
        QVERIFY(!w.trayIcon()->isShown());
        QCOMPARE(w.tabs()->currentIndex(), int(MainWindow::PageMap));
        // Restored onto the map page, the window takes the full available area again.
        QCOMPARE(w.frameGeometry(), w.screen()->availableGeometry());
    }

    void withoutATrayMinimisingKeepsTheWindowOnTheTaskBar()
    {
        TrayIcon::setSystemTrayAvailableForTest(0);
        MainWindow &w = load();
        w.showMinimized();
        // A short wait gives a hide, if there were one, the chance to happen.
        QTest::qWait(20);
        QVERIFY(w.isVisible());
        QVERIFY(w.isMinimized());
        QVERIFY(!w.trayIcon()->isShown());
    }

    void trayMenuRestoresAndOpensPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("page");
        // "Развернуть" only restores the window, so the page it had (professions) stays.
        QTest::newRow("Развернуть") << QStringLiteral("mnu_Max") << int(MainWindow::PageProfessions);
        QTest::newRow("Об игре") << QStringLiteral("mnu_Vkladka_Game") << int(MainWindow::PageGame);
        QTest::newRow("Карта Зоны") << QStringLiteral("mnu_Vkladka_Karta") << int(MainWindow::PageMap);
        QTest::newRow("Энциклопедия кланов")
            << QStringLiteral("mnu_Vkladka_Bibl") << int(MainWindow::PageClans);
        QTest::newRow("Профессии") << QStringLiteral("mnu_Prof") << int(MainWindow::PageProfessions);
    }
    void trayMenuRestoresAndOpensPages()
    {
        QFETCH(QString, item);
        QFETCH(int, page);
        MainWindow &w = load();
        w.tabs()->setCurrentIndex(MainWindow::PageProfessions);
        w.showMinimized();
        QTRY_VERIFY(!w.isVisible());

        // A right click opens the tray menu.
        w.trayIcon()->CallEvent(TrayIcon::notificationX(TrayIcon::kRightButtonUpMessage), 0);
        QVERIFY(w.trayMenu()->isVisible());
        w.trayMenu()->hide();
        // Showing and hiding the tray menu leaves the window hidden.
        QVERIFY(!w.isVisible());

        w.findChild<QAction *>(item)->trigger();
        QVERIFY(w.isVisible());
        QVERIFY(!w.trayIcon()->isShown());
        QCOMPARE(w.tabs()->currentIndex(), page);
        if (page == MainWindow::PageMap)
            QCOMPARE(w.frameGeometry(), w.screen()->availableGeometry());
        else
            QCOMPARE(w.tabs()->size(), QSize(593, 657));
    }

    void exitRemovesTheTrayIcon()
    {
        MainWindow &w = load();
        w.showMinimized();
        QTRY_VERIFY(w.trayIcon()->isShown());
        action("mnu_Exit")->trigger();
        // The exit action takes the icon down itself, without relying on the window closing.
        QVERIFY(!w.trayIcon()->isShown());
    }

    void closingTheWindowRemovesTheTrayIcon()
    {
        MainWindow &w = load();
        w.trayIcon()->Add();
        w.close();
        QVERIFY(!w.trayIcon()->isShown());
    }

    void readmeOpensFromTheProgramDirectory()
    {
        load();
        ShellSpy shell;
        action("mnu_Readme")->trigger();
        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].kind, Shell::Call::Document);
        // The readme is opened as a document from the program's directory, with the main window as
        // owner.
        QCOMPARE(shell.calls[0].target, m_tmp->env.programDir + QStringLiteral("/Readme.txt"));
        QCOMPARE(shell.calls[0].window, m_form.get());
    }

    void aboutWindowIsSharedWhileOpenAndMadeAfreshAfterOk()
    {
        MainWindow &w = load();
        action("mnu_About")->trigger();
        QPointer<AboutWindow> first = w.aboutWindow();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("О программе..."));
        action("mnu_About")->trigger();
        // A second trigger while the about window is open returns the same window instead of
        // making another.
        QCOMPARE(w.aboutWindow(), first.data());

        {
            ShellSpy shell;
            QWidget *site = first->findChild<QWidget *>(QStringLiteral("Label3"));
            QTest::mouseClick(site, Qt::LeftButton);
            QCOMPARE(shell.targets(), QStringList{Links::authorSite()});
            QCOMPARE(shell.calls[0].window, first.data());
            // The about window's link follows the same rules as the main page's links: one shell
            // call with its own window as owner, and an address that can be copied.
            QCOMPARE(copyAddressFromContextMenu(site), Links::authorSite());
        }

        auto *ok = first->findChild<QPushButton *>(QStringLiteral("сmn_Ok"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("ОК"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // OK deletes the about window, so the guarded pointer becomes null and the next trigger
        // makes a new one.
        QTRY_VERIFY(!first);
        action("mnu_About")->trigger();
        QVERIFY(w.aboutWindow());
        QVERIFY(w.aboutWindow()->isVisible());
    }

    // The about window stands in the middle of the screen, wherever the main window is.
    void aboutWindowOpensCentredOnTheScreen()
    {
        MainWindow &w = load();
        w.move(10, 10);
        action("mnu_About")->trigger();
        QWidget *box = w.aboutWindow();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QPoint centre = box->frameGeometry().center();
        // The test screen is 800 x 800 pixels.
        QVERIFY2(qAbs(centre.x() - 400) <= 1 && qAbs(centre.y() - 400) <= 1,
                 qPrintable(QStringLiteral("centre at %1, %2").arg(centre.x()).arg(centre.y())));
    }
};

BRELK_TEST(MainWindowTest)
#include "mainwindowtest.moc"
