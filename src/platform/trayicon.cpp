/*
 * Wraps a QSystemTrayIcon that exists only between Add() and Delete(). The image and tooltip wait
 * in members and Modify() pushes them to the icon. A left or right click becomes the tray message
 * times 15 and goes through CallEvent(), which divides the factor back out and emits OnIcon with
 * the code. Tests can force the tray's availability through a process-wide override.
 */
#include "platform/trayicon.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cmath>

namespace {
int &availabilityOverride()
{
    static int v = -1;
    return v;
}
} // namespace

TrayIcon::TrayIcon(QObject *parent) : QObject(parent) {}

TrayIcon::~TrayIcon()
{
    Delete();
}

bool TrayIcon::isSystemTrayAvailable()
{
    if (availabilityOverride() >= 0)
        return availabilityOverride() == 1;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setSystemTrayAvailableForTest(int available)
{
    availabilityOverride() = available;
}

QString TrayIcon::shownToolTip() const
{
    return m_tray ? m_tray->toolTip() : QString();
}

bool TrayIcon::isShown() const
{
    return m_tray != nullptr;
}

void TrayIcon::Add()
{
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(this);
        connect(m_tray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) { onActivated(int(r)); });
    }
    Modify();
    m_tray->show();
}

void TrayIcon::Modify()
{
    if (!m_tray)
        return;
    m_tray->setIcon(m_icon);
    m_tray->setToolTip(m_toolTipText.left(kMaxTipLength));
}

void TrayIcon::Delete()
{
    if (!m_tray)
        return;
    m_tray->hide();
    // Clearing the pointer makes isShown() and Modify() treat the icon as gone at once, ahead of
    // the deferred deletion, and lets Add() make a fresh one.
    m_tray->deleteLater();
    m_tray = nullptr;
}

void TrayIcon::onActivated(int reason)
{
    // A click on the icon arrives as its mouse message, the same road a tray notification takes to the window.
    switch (QSystemTrayIcon::ActivationReason(reason)) {
    case QSystemTrayIcon::Trigger:
        CallEvent(notificationX(kLeftButtonUpMessage), 0);
        break;
    case QSystemTrayIcon::Context:
        CallEvent(notificationX(kRightButtonUpMessage), 0);
        break;
    default:
        break;
    }
}

void TrayIcon::CallEvent(double x, double y)
{
    if (y != 0)
        return;
    // A non-finite x, or one beyond the 32-bit range, is dropped before the conversion to qint32.
    if (!std::isfinite(x) || std::fabs(x) > 2147483647.0)
        return;
    const auto message = static_cast<qint32>(std::nearbyint(x));
    // Example: a left release arrives as 0x202*15 = 7710; 7710 & 255 = 30, and 30/15 = 2 =
    // kLeftButtonUp. A right release gives 0x205*15 = 7755; its low byte is 75, and 75/15 = 5.
    const double quotient = double(message & 255) / Twips::kPerPixel;
    Q_EMIT OnIcon(static_cast<qint16>(std::nearbyint(quotient)));
}

void TrayIcon::CallPopupMenu(QWidget *window, QMenu *menu, int /*flags*/, int x, int y)
{
    if (!menu)
        return;
    if (window)
        window->activateWindow();
    const QPoint at = (x >= 0 && y >= 0) ? QPoint(x, y) : QCursor::pos();
    menu->popup(at);
}
