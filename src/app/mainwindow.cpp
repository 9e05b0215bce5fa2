#include "app/mainwindow.h"

#include "app/aboutwindow.h"
#include "app/gamepage.h"
#include "app/tabcontrol.h"
#include "app/viewmenu.h"
#include "app/windowlayout.h"
#include "atlas/locationwindow.h"
#include "calc/professionspage.h"
#include "clans/clanpage.h"
#include "find/searchpanel.h"
#include "map/mappage.h"
#include "platform/clock.h"
#include "platform/companions.h"
#include "platform/screenfit.h"
#include "platform/settingsstore.h"
#include "platform/shell.h"
#include "platform/singleinstance.h"
#include "platform/staysontop.h"
#include "platform/trayicon.h"
#include "platform/twips.h"
#include "update/updateservice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>

namespace {
const QString kCaption = QStringLiteral("Справочник Дреммарской зоны");
const QString kTrayTip = QStringLiteral("Справочник Дреммарской Зоны");
// The design's client area below the menu bar.
constexpr int kClientWidth = 9180;
constexpr int kClientHeight = 10125;
} // namespace

MainWindow::MainWindow(const Environment &env, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_env(env)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/brelk.png")));

    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_client);
    setCentralWidget(scroll);

    m_tabs = new TabControl(m_client);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(Twips::rect(120, 120, WindowLayout::kTabWidth, WindowLayout::kTabHeight));

    m_gamePage = new GamePage;
    m_mapPage = new MapPage;
    m_tabs->addPage(m_gamePage, QStringLiteral("Об игре"));
    m_tabs->addPage(m_mapPage, QStringLiteral("Карта Зоны"));
    m_mapPage->locationWindows().setSettingsRoot(m_env.settingsRoot);
    // The clan and calculator pages are made when first shown: the window opens on the first page, and a page
    // never looked at costs nothing. The calculator starts on the first profession of each side, as it would
    // had it been made with the window.
    m_tabs->addPage([] { return new ClanPage; }, QStringLiteral("&Энциклопедия кланов"));
    m_tabs->addPage(
        [] {
            auto *page = new ProfessionsPage;
            page->selectFirstProfessions();
            return page;
        },
        QStringLiteral("Профессии"));
    connect(m_tabs, &TabControl::pageChanged, this, &MainWindow::SSTab1_Click);

    // Ctrl+F from anywhere in the window opens the map page's search.
    auto *search = new Find::SearchPanel(m_mapPage);
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this, search] {
        showPage(PageMap);
        search->focusSearch();
    });

    // Ctrl+Tab walks the pages, as in any tabbed window.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this,
            [this] { showPage((m_tabs->currentIndex() + 1) % m_tabs->count()); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this,
            [this] { showPage((m_tabs->currentIndex() + m_tabs->count() - 1) % m_tabs->count()); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(2000);
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Timer1_Timer);

    m_update = std::make_unique<UpdateService>(m_env, this, [this] { mnu_Readme_Click(); });

    buildMenus();
    applyNormalLayout();
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpdateServer(const UpdateServer &server)
{
    m_update = std::make_unique<UpdateService>(
        m_env, this, [this] { mnu_Readme_Click(); }, server);
}

QAction *MainWindow::addMenuItem(QMenu *menu, const char *name, const QString &caption,
                                 void (MainWindow::*slot)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::buildMenus()
{
    // The menu bar's menus and items have access keys; a screen reader still reads the plain captions.
    QMenu *up = menuBar()->addMenu(QStringLiteral("&Обновление"));
    up->setObjectName(QStringLiteral("mnu_Up1"));
    addMenuItem(up, "mnu_Up", QStringLiteral("&Проверить обновление"), &MainWindow::mnu_Up_Click);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Справка"));
    help->setObjectName(QStringLiteral("mnu_Help"));
    addMenuItem(help, "mnu_Readme", QStringLiteral("&ReadMe - файл"), &MainWindow::mnu_Readme_Click);
    addMenuItem(help, "mnu_About", QStringLiteral("&О программе"), &MainWindow::mnu_About_Click);
    ViewMenu::add(menuBar(), help->menuAction(), m_env.settingsRoot);

    // The tray's pop-up menu; it never stands in the menu bar.
    m_trayMenu = new QMenu(QStringLiteral("Контекстное из трея"), this);
    m_trayMenu->setObjectName(QStringLiteral("mnu_Tray"));
    addMenuItem(m_trayMenu, "mnu_Max", QStringLiteral("Развернуть"), &MainWindow::mnu_Max_Click);
    QMenu *pages = m_trayMenu->addMenu(QStringLiteral("Открыть"));
    pages->setObjectName(QStringLiteral("mnu_Vkladka"));
    addMenuItem(pages, "mnu_Vkladka_Game", QStringLiteral("Об игре"), &MainWindow::mnu_Vkladka_Game_Click);
    addMenuItem(pages, "mnu_Vkladka_Karta", QStringLiteral("Карта Зоны"),
                &MainWindow::mnu_Vkladka_Karta_Click);
    addMenuItem(pages, "mnu_Vkladka_Bibl", QStringLiteral("Энциклопедия кланов"),
                &MainWindow::mnu_Vkladka_Bibl_Click);
    addMenuItem(pages, "mnu_Prof", QStringLiteral("Профессии"), &MainWindow::mnu_Prof_Click);
    m_trayMenu->addSeparator()->setObjectName(QStringLiteral("mnu_Sep"));
    addMenuItem(m_trayMenu, "mnu_Exit", QStringLiteral("Выход"), &MainWindow::mnu_Exit_Click);
}

bool MainWindow::Form_Load()
{
    // 1. Each calculator side starts on its first profession (when the page is made, on its first showing).

    // 2. A first run creates the settings and their starting values.
    const Settings::Root &root = m_env.settingsRoot;
    if (Settings::ReadSetting(root, Settings::kKeyPath, Settings::kUpDate).toString().isEmpty()) {
        Settings::CreateSettingsKey(root, Settings::kKeyPath);
        Settings::WriteSetting(root, Settings::kKeyPath, Settings::kUpDate, Clock::today(),
                               Settings::TypeString);
        Settings::WriteSetting(root, Settings::kKeyPath, Settings::kVersion, QStringLiteral("1,3"),
                               Settings::TypeString);
        Settings::WriteSetting(root, Settings::kKeyPath, Settings::kDataVersion, QStringLiteral("16"),
                               Settings::TypeString);
    }

    // 3. The date of the last update check. A text that is no date counts as a check made today, as on a
    //    first run.
    LastUpdateDate = QDate::fromString(
        Settings::ReadSetting(root, Settings::kKeyPath, Settings::kUpDate).toString().trimmed(), Qt::ISODate);
    if (!LastUpdateDate.isValid())
        LastUpdateDate = Clock::today();

    // 4. The tray icon object; nothing shows in the tray until the window is minimised.
    m_tray = new TrayIcon(this);
    m_tray->setObjectName(QStringLiteral("cTray"));
    connect(m_tray, &TrayIcon::OnIcon, this, &MainWindow::cTray_OnIcon);

    // 5. A second handbook has asked the running one to show itself, and ends here without a window.
    m_instance = std::make_unique<SingleInstance>(m_env.lockDir);
    if (m_instance->anotherIsRunning()) {
        Form_Unload();
        return false;
    }
    connect(m_instance.get(), &SingleInstance::showRequested, this, &MainWindow::bringBack);

    // 6. The window shows its first page; the reminder comes two seconds later. Windows hidden in the tray
    //    must not end the program when the last visible one closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    ViewMenu::restore(m_env.settingsRoot);
    StaysOnTop::track(this);
    m_tabs->setCurrentIndex(PageGame);
    show();
    m_timer->start();
    return true;
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void MainWindow::Form_Resize()
{
    if (!isMinimized())
        return;
    MinimizeToTray();
    TrayCompanions::hideAll();
}

void MainWindow::MinimizeToTray()
{
    // Without a notification area the window stays minimised on the task bar, where it can be brought back.
    if (!TrayIcon::isSystemTrayAvailable())
        return;
    m_tray->setIcon(windowIcon());
    m_tray->setToolTipText(kTrayTip);
    m_tray->Add();
    // Hiding from inside the state change would race the window manager's own minimising.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized() && m_tray->isShown())
            hide();
    });
}

void MainWindow::restoreFromTray()
{
    m_mapRefits = 0;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    m_tray->Delete();
    show();
    raise();
    activateWindow();
}

void MainWindow::bringBack()
{
    restoreFromTray();
}

void MainWindow::cTray_OnIcon(qint16 code)
{
    if (code == TrayIcon::kLeftButtonUp)
        restoreFromTray();
    else if (code == TrayIcon::kRightButtonUp)
        m_tray->CallPopupMenu(this, m_trayMenu, 2);
}

void MainWindow::showPage(int index)
{
    m_tabs->setCurrentIndex(index);
}

void MainWindow::mnu_Max_Click()
{
    restoreFromTray();
}

void MainWindow::mnu_Vkladka_Game_Click()
{
    restoreFromTray();
    showPage(PageGame);
}

void MainWindow::mnu_Vkladka_Karta_Click()
{
    restoreFromTray();
    showPage(PageMap);
}

void MainWindow::mnu_Vkladka_Bibl_Click()
{
    restoreFromTray();
    showPage(PageClans);
}

void MainWindow::mnu_Prof_Click()
{
    restoreFromTray();
    showPage(PageProfessions);
}

void MainWindow::applyNormalLayout()
{
    // The design's client area lies below the menu bar, which Qt counts as part of the window. On a screen
    // with less room the window is cut to its free area and the client scrolls.
    const QSize client = Twips::size(kClientWidth, kClientHeight);
    m_client->setMinimumSize(client);
    const QRect room = ScreenFit::availableArea(this);
    const QMargins frame = ScreenFit::frameOf(this);
    setFixedSize(
        ScreenFit::fittedSize(QSize(client.width(), client.height() + menuBar()->sizeHint().height()), room,
                              frame, ScreenFit::scrollBarExtent(this)));
    m_tabs->resize(Twips::size(WindowLayout::kTabWidth, WindowLayout::kTabHeight));
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect avail = screen->geometry();
    const QSize outer = isVisible() ? frameGeometry().size() : size().grownBy(frame);
    move(ScreenFit::keptInside(
        QPoint(avail.x() + int(std::nearbyint(WindowLayout::centred(avail.width(), outer.width()))),
               avail.y() + int(std::nearbyint(WindowLayout::centred(avail.height(), outer.height())))),
        outer, room));
}

void MainWindow::applyMapLayout()
{
    const QRect area = mapArea();
    // The outer frame takes the screen's area left free by panels and docks, so that nothing of the map page
    // lies under them; what the window manager adds around the client is kept out.
    const QMargins frame =
        frameGeometry().size() == size()
            ? QMargins()
            : QMargins(geometry().x() - frameGeometry().x(), geometry().y() - frameGeometry().y(),
                       frameGeometry().right() - geometry().right(),
                       frameGeometry().bottom() - geometry().bottom());
    m_client->setMinimumSize(0, 0);
    setFixedSize(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    move(area.topLeft());

    const QSize outer = frameGeometry().size();
    const WindowLayout::MapLayout l = WindowLayout::mapLayout(int(Twips::fromPixels(outer.width())),
                                                              int(Twips::fromPixels(outer.height())));
    m_tabs->resize(Twips::size(l.tabWidth, l.tabHeight));
    m_mapPage->applyLayout(l.frameWidth, l.frameHeight, l.vscrollLeft, l.hscrollTop);
}

QRect MainWindow::mapArea() const
{
    const QScreen *screen = this->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    refitMapLayout();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    refitMapLayout();
}

void MainWindow::refitMapLayout()
{
    // The window manager frames a window after it is shown, so the frame's size is known only then: once it is,
    // the map layout is fitted again so that the outer frame, not the client, covers the screen. A manager that
    // will not place the window there gets a few tries, not an endless fight.
    const QScreen *screen = this->screen();
    // The same holds for the first centring: it counted the window without its frame, so once the frame is
    // there the window is centred again, frame included.
    if (m_centreWhenFramed && isVisible() && frameGeometry() != geometry()) {
        m_centreWhenFramed = false;
        if (m_tabs->currentIndex() != PageMap)
            QTimer::singleShot(0, this, [this] {
                if (m_tabs->currentIndex() != PageMap && isVisible() && !isMinimized())
                    applyNormalLayout();
            });
    }
    if (m_tabs->currentIndex() != PageMap || !isVisible() || isMinimized() || !screen ||
        frameGeometry() == mapArea() || m_mapRefits >= 3)
        return;
    ++m_mapRefits;
    QTimer::singleShot(0, this, [this] {
        if (m_tabs->currentIndex() == PageMap && isVisible() && !isMinimized())
            applyMapLayout();
    });
}

void MainWindow::SSTab1_Click(int previousTab)
{
    m_mapRefits = 0;
    if (m_tabs->currentIndex() == PageMap)
        applyMapLayout();
    else if (previousTab == PageMap)
        applyNormalLayout();
    // A calculator page not made yet has nothing to reset.
    if (auto *calculator = static_cast<ProfessionsPage *>(m_tabs->madePage(PageProfessions)))
        calculator->CalculatorReset();
}

void MainWindow::Timer1_Timer()
{
    // Off before the question, so a slow answer cannot bring a second one.
    m_timer->stop();
    m_update->reminder(LastUpdateDate);
}

void MainWindow::mnu_Up_Click()
{
    m_update->check();
}

void MainWindow::mnu_Readme_Click()
{
    Shell::OpenDocument(this, m_env.readmePath());
}

void MainWindow::mnu_About_Click()
{
    if (!m_about)
        m_about = new AboutWindow(this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void MainWindow::mnu_Exit_Click()
{
    Form_Unload();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void MainWindow::Form_Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    if (m_tray)
        m_tray->Delete();
    // Every other window goes with the main one.
    QCoreApplication::exit(0);
}
