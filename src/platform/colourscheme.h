#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusVariant;
class QVariant;

// The desktop's light or dark preference, read from the desktop portal's settings over D-Bus and followed while
// the program runs. Every call is asynchronous: a desktop without a portal, or a portal slow to start, never
// holds up the program, which then simply keeps its light look.
class ColourScheme : public QObject
{
    Q_OBJECT
public:
    enum Scheme
    {
        NoPreference = 0,
        Dark = 1,
        Light = 2
    };
    Q_ENUM(Scheme)

    // Starts reading at once and listens for changes on the given bus.
    explicit ColourScheme(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                          QObject *parent = nullptr);

    Scheme scheme() const { return m_scheme; }

    // A portal value as it arrives: a number, possibly wrapped in one or more variants (the older Read call
    // wraps it once more). Anything else, or a number out of range, is no preference.
    static Scheme fromValue(const QVariant &value);

Q_SIGNALS:
    void schemeChanged(ColourScheme::Scheme scheme);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void setScheme(Scheme scheme);

    QDBusConnection m_bus;
    Scheme m_scheme = NoPreference;
    bool m_heard = false; // a change signal came before the first answer: the answer is older
};
