#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QSystemTrayIcon;
class QWidget;

// The icon in the notification area that stands in for the main window while it is minimised.
//
// Notifications from the icon reach the window the way the game's desktop delivers them: as a mouse-down whose x
// carries the mouse message that happened on the icon, times the twips per pixel; CallEvent() decodes that back
// into a code (the message minus 0x200: 2 = left button up, 5 = right button up, ...) and raises OnIcon.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kMaxTipLength = 63;

    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    QWidget *hwnd() const { return m_hwnd; }
    void setHwnd(QWidget *window) { m_hwnd = window; }
    QIcon Icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    QString ToolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString &text) { m_toolTipText = text; }

    // Shows the icon with the icon image and the first 63 characters of the tooltip.
    void Add();
    // Refreshes image and tooltip of a shown icon.
    void Modify();
    // Removes the icon; harmless when none is shown.
    void Delete();
    bool isShown() const;
    // The tooltip the icon carries (cut to 63 characters).
    QString shownToolTip() const;

    void CallEvent(double x, double y);
    // Shows the menu at the pointer (or at x, y in pixels when both are given) on behalf of the window.
    void CallPopupMenu(QWidget *window, QMenu *menu, int flags = 0, int x = -1, int y = -1);

    // Whether the desktop has a notification area at all; a test may pretend either way.
    static bool isSystemTrayAvailable();
    static void setSystemTrayAvailableForTest(int available); // 1 yes, 0 no, -1 ask the desktop

    // The mouse-down x with which a tray mouse message arrives.
    static double notificationX(int mouseMessage) { return double(mouseMessage) * kTwipsPerPixel; }

Q_SIGNALS:
    void OnIcon(qint16 code);

private:
    void onActivated(int reason);

    QPointer<QWidget> m_hwnd;
    QIcon m_icon;
    QString m_toolTipText;
    QSystemTrayIcon *m_tray = nullptr;
};
