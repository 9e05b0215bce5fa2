#pragma once

#include "app/aboutwindow.h"
#include "platform/environment.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QMenu;
class QTimer;
class ClanPage;
class GamePage;
class MapPage;
class ProfessionsPage;
class SingleInstance;
class TabControl;
class TrayIcon;
class UpdateService;
struct UpdateServer;

// The handbook's main window: four pages, the menus, the start-up timer and the tray icon that stands in for the
// window while it is minimised. Loading it starts the program; closing it ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum Page
    {
        PageGame = 0,
        PageMap = 1,
        PageClans = 2,
        PageProfessions = 3
    };

    explicit MainWindow(const Environment &env = Environment::forThisProcess(), QWidget *parent = nullptr);
    ~MainWindow() override;

    // Runs the start-up; false when another handbook is already running and this one must end at once.
    bool Form_Load();

    QDate LastUpdateDate;

    void Form_Resize();
    void Form_Unload();
    void cTray_OnIcon(qint16 code);
    void SSTab1_Click(int previousTab);
    void Timer1_Timer();
    void MinimizeToTray();

    void mnu_Up_Click();
    void mnu_Max_Click();
    void mnu_Vkladka_Game_Click();
    void mnu_Vkladka_Karta_Click();
    void mnu_Vkladka_Bibl_Click();
    void mnu_Prof_Click();
    void mnu_Exit_Click();
    void mnu_Readme_Click();
    void mnu_About_Click();

    // Another start of the handbook asked for this one: out of the tray if it is there, raised and active, on the
    // page it had.
    void bringBack();

    TrayIcon *trayIcon() const { return m_tray; }
    TabControl *tabs() const { return m_tabs; }
    QTimer *reminderTimer() const { return m_timer; }
    QMenu *trayMenu() const { return m_trayMenu; }
    AboutWindow *aboutWindow() const { return m_about; }
    UpdateService *updateService() const { return m_update.get(); }
    // Points the update service at another server, before Form_Load (a test build's server on this machine).
    void setUpdateServer(const UpdateServer &server);
    const Environment &environment() const { return m_env; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption, void (MainWindow::*slot)());
    void buildMenus();
    void restoreFromTray();
    void showPage(int index);
    void applyNormalLayout();
    void applyMapLayout();
    void refitMapLayout();
    // The part of the window's screen the map layout fills.
    QRect mapArea() const;

    Environment m_env;
    std::unique_ptr<SingleInstance> m_instance;
    QWidget *m_client; // the design's client area, scrolling where the screen is smaller
    TabControl *m_tabs;
    GamePage *m_gamePage;
    MapPage *m_mapPage;
    QTimer *m_timer;
    QMenu *m_trayMenu = nullptr;
    TrayIcon *m_tray = nullptr;
    QPointer<AboutWindow> m_about;
    // The reminder, the check and the update; after a program update it opens the readme through this window.
    std::unique_ptr<UpdateService> m_update;
    bool m_unloading = false;
    int m_mapRefits = 0;
    bool m_centreWhenFramed = true;
};
