/*
 * Tracks the desktop's colour-scheme setting through the freedesktop portal: the constructor
 * subscribes to SettingChanged and starts an asynchronous ReadOne. Both the read answer and the
 * change signal pass through fromValue and setScheme, which emits schemeChanged only when the
 * value differs. m_heard lets a change signal win over a read answer that arrives after it.
 */
#include "platform/colourscheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
} // namespace

ColourScheme::ColourScheme(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    // With no bus there is no subscription and no read, so the scheme stays NoPreference.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(QStringLiteral("ReadOne"));
}

ColourScheme::Scheme ColourScheme::fromValue(const QVariant &value)
{
    QVariant v = value;
    // A portal answer is a variant, and the older call's answer a variant inside one; a few levels at most.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    uint n = 0;
    // Only integer types count; a string or a double is no preference. For example 1 gives Dark,
    // while 3 fails the range check and gives NoPreference.
    switch (v.userType()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        n = v.toUInt(&ok);
        break;
    default:
        break;
    }
    if (!ok || n > 2)
        return NoPreference;
    return Scheme(n);
}

void ColourScheme::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << kGroup << kKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // method is captured by value so the error branch knows which call failed, and only a failed
    // ReadOne is retried with Read, once.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // Portals before version 2 know only Read.
            if (method == QLatin1String("ReadOne") &&
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
                read(QStringLiteral("Read"));
            return;
        }
        // The first reply argument holds the value; a SettingChanged already received is newer, so
        // this answer is dropped.
        if (!m_heard && !reply.arguments().isEmpty())
            setScheme(fromValue(reply.arguments().constFirst()));
    });
}

void ColourScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group != kGroup || key != kKey)
        return;
    m_heard = true;
    setScheme(fromValue(value.variant()));
}

void ColourScheme::setScheme(Scheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged(scheme);
}
