/*
 * Tests how the colour scheme is read from the desktop settings portal and how the dark look
 * changes text colours. A dbus-daemon started once for the case runs a private session bus, and
 * every connection to it gets its own name. Portal objects are registered on one connection, and a
 * ColourScheme reads them from a second one. After each case the look is set back to light, and
 * the portal service and object are unregistered before the case ends. These steps keep each case
 * from seeing another case's portal.
 */
#include "platform/colourscheme.h"

#include "platform/appearance.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
} // namespace

// A desktop portal of the first version: only Read, whose answer is wrapped in one variant more.
class OldPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The value each portal answers, in the portal's numbering: 0 no preference, 1 dark, 2 light.
    uint scheme = 0;
    // Counts Read calls, so a case can tell whether the older call was used.
    int reads = 0;
public Q_SLOTS:
    // The answer is a variant holding another variant, which the reader must unwrap twice.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++reads;
        Q_UNUSED(group)
        Q_UNUSED(key)
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

// Today's portal: ReadOne answers the value itself.
class NewPortal : public OldPortal
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    int readOnes = 0;
public Q_SLOTS:
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        ++readOnes;
        // A request for any other setting gets text back, which maps to no preference, so a
        // wrongly built request cannot pass as a match.
        if (group != kGroup || key != kKey)
            return QDBusVariant(QVariant(QStringLiteral("wrong question")));
        return QDBusVariant(scheme);
    }
};

// Every case runs against a session bus of its own, so the desktop's own portal never answers.
class ColourSchemeTest : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    int m_connections = 0;

    // A connection name already in use would return the existing connection. The counter gives
    // each call a new name, so the server and client are separate peers on the bus.
    QDBusConnection connect()
    {
        return QDBusConnection::connectToBus(m_address,
                                             QStringLiteral("scheme-test-%1").arg(++m_connections));
    }

    static void emitChange(QDBusConnection &bus, const QString &group, const QString &key,
                           const QVariant &value)
    {
        // The SettingChanged signal carries group, key and a variant value, in that order.
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        QVERIFY(bus.send(signal));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // --print-address makes the daemon write its bus address as the first line of its output.
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon is not installed");
        // The address line may come some time after start, so the read waits for it.
        QTRY_VERIFY(m_daemon.canReadLine());
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
    }
    // Runs after every case, so a case that turned the dark look on cannot leave it for the next.
    void cleanup() { Appearance::setDark(false); }
    void cleanupTestCase()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void valuesAsThePortalSendsThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("scheme");
        // The portal's numbers map one to one: 1 dark, 2 light, 0 none.
        QTest::newRow("dark") << QVariant(uint(1)) << int(ColourScheme::Dark);
        QTest::newRow("light") << QVariant(uint(2)) << int(ColourScheme::Light);
        QTest::newRow("none") << QVariant(uint(0)) << int(ColourScheme::NoPreference);
        QTest::newRow("wrapped twice")
            << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u))))
            << int(ColourScheme::Dark);
        // A signed 1 is accepted as dark, as well as an unsigned one.
        QTest::newRow("signed") << QVariant(int(1)) << int(ColourScheme::Dark);
        // Out of range, negative, text and a null variant all fall back to no preference.
        QTest::newRow("out of range") << QVariant(uint(7)) << int(ColourScheme::NoPreference);
        QTest::newRow("negative") << QVariant(int(-1)) << int(ColourScheme::NoPreference);
        QTest::newRow("text") << QVariant(QStringLiteral("1")) << int(ColourScheme::NoPreference);
        QTest::newRow("nothing") << QVariant() << int(ColourScheme::NoPreference);
    }
    void valuesAsThePortalSendsThem()
    {
        QFETCH(QVariant, value);
        QFETCH(int, scheme);
        QCOMPARE(int(ColourScheme::fromValue(value)), scheme);
    }

    void readsThePortalOfEitherVersion_data()
    {
        QTest::addColumn<bool>("readOne");
        QTest::addColumn<uint>("value");
        QTest::newRow("ReadOne, dark") << true << 1u;
        QTest::newRow("ReadOne, light") << true << 2u;
        QTest::newRow("Read only, dark") << false << 1u;
    }
    void readsThePortalOfEitherVersion()
    {
        QFETCH(bool, readOne);
        QFETCH(uint, value);
        // The portal is registered on its own connection before the ColourScheme exists, so the
        // first read finds the service.
        QDBusConnection server = connect();
        std::unique_ptr<OldPortal> portal(readOne ? new NewPortal : new OldPortal);
        portal->scheme = value;
        QVERIFY(server.registerObject(kPath, portal.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(kService));

        ColourScheme scheme(connect());
        QSignalSpy changed(&scheme, &ColourScheme::schemeChanged);
        // The first read answers asynchronously; schemeChanged reports its arrival.
        QVERIFY(changed.wait(5000));
        // Comparing the enum with the raw value relies on Dark and Light having the portal's
        // numbers, as the fromValue rows show.
        QCOMPARE(int(scheme.scheme()), int(value));
        // The older call is made only where the newer one is missing.
        QCOMPARE(portal->reads, readOne ? 0 : 1);

        // The service and object are dropped so the next case on the same daemon starts without a
        // portal.
        server.unregisterService(kService);
        server.unregisterObject(kPath);
    }

    void followsChangesOfTheSchemeAndNothingElse()
    {
        QDBusConnection server = connect();
        NewPortal portal;
        QVERIFY(server.registerObject(kPath, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(server.registerService(kService));
        ColourScheme scheme(connect());
        // The portal answers 0 to the first read, which is waited for through the ReadOne counter.
        // The short wait lets the answer arrive before the check.
        QTRY_COMPARE(portal.readOnes, 1);
        QTest::qWait(50);
        QCOMPARE(int(scheme.scheme()), int(ColourScheme::NoPreference));

        QSignalSpy changed(&scheme, &ColourScheme::schemeChanged);
        // The first two signals differ from the scheme in group or in key and must be ignored.
        // Signals on one connection arrive in order, so by the time the third triggers the wait,
        // both have been handled. That is why the count must be exactly 1.
        emitChange(server, QStringLiteral("org.gnome.desktop.interface"), kKey, 1u);
        emitChange(server, kGroup, QStringLiteral("accent-color"), 1u);
        emitChange(server, kGroup, kKey, 1u);
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(int(scheme.scheme()), int(ColourScheme::Dark));
        emitChange(server, kGroup, kKey, 0u);
        // A change back to 0 gives no preference without emitting the spy's wait again, so it is
        // polled.
        QTRY_COMPARE(int(scheme.scheme()), int(ColourScheme::NoPreference));

        server.unregisterService(kService);
        server.unregisterObject(kPath);
    }

    void withoutAPortalTheLookStaysLight()
    {
        // No service is registered on this private bus, so no answer ever comes.
        ColourScheme scheme(connect());
        QSignalSpy changed(&scheme, &ColourScheme::schemeChanged);
        QVERIFY(!changed.wait(300));
        QCOMPARE(int(scheme.scheme()), int(ColourScheme::NoPreference));
    }

    void designedColoursStayReadableOnTheDarkLook_data()
    {
        QTest::addColumn<QColor>("designed");
        QTest::newRow("link blue") << QColor(0, 0, 255);
        QTest::newRow("note grey") << QColor(0x50, 0x50, 0x50);
        QTest::newRow("highlight red") << QColor(255, 0, 0);
        QTest::newRow("bunker's stair grey") << QColor(0x60, 0x64, 0x5e);
    }
    void designedColoursStayReadableOnTheDarkLook()
    {
        QFETCH(QColor, designed);
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Сайт"), &window);
        // In the light look the label's text colour is exactly the designed one.
        Appearance::setTextColour(label, designed);
        window.show();
        QCOMPARE(label->palette().color(QPalette::WindowText), designed);

        // In the dark look the text is more than 100 lighter than the application background,
        // while its hue stays the same.
        Appearance::setDark(true);
        const QColor text = label->palette().color(QPalette::WindowText);
        const QColor background = QApplication::palette().color(QPalette::Window);
        QVERIFY2(text.lightness() - background.lightness() > 100,
                 qPrintable(QStringLiteral("%1 on %2").arg(text.name(), background.name())));
        QCOMPARE(text.hslHue(), designed.hslHue());

        Appearance::setDark(false);
        QCOMPARE(label->palette().color(QPalette::WindowText), designed);
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 200);
        // Back to the palette's own colour.
        Appearance::setTextColour(label, QColor());
        QCOMPARE(label->palette().color(QPalette::WindowText), window.palette().color(QPalette::WindowText));
    }
};

BRELK_TEST(ColourSchemeTest)
#include "colourschemetest.moc"
