#pragma once

#include "platform/twips.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QMenu;
class QSystemTrayIcon;
class QWidget;

// The icon in the notification area that stands in for the main window while it is minimised.
//
// Notifications from the icon reach the window the way the game's desktop delivers them: as a mouse-down whose x
// carries the mouse message that happened on the icon, times the twips per pixel; CallEvent() decodes that back
// into a code (the message minus 0x200) and raises OnIcon.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTipLength = 63;

    // The mouse messages of the icon the window acts on, and the codes OnIcon raises for them.
    static constexpr int kLeftButtonUpMessage = 0x202;
    static constexpr int kRightButtonUpMessage = 0x205;
    static constexpr qint16 kLeftButtonUp = kLeftButtonUpMessage - 0x200;
    static constexpr qint16 kRightButtonUp = kRightButtonUpMessage - 0x200;

    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void setIcon(const QIcon &icon) { m_icon = icon; }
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
    static double notificationX(int mouseMessage) { return double(mouseMessage) * Twips::kPerPixel; }

Q_SIGNALS:
    void OnIcon(qint16 code);

private:
    void onActivated(int reason);

    QIcon m_icon;
    QString m_toolTipText;
    QSystemTrayIcon *m_tray = nullptr;
};
