#include "platform/appearance.h"

#include "platform/accessibility.h"
#include "platform/colourscheme.h"
#include "platform/sharppicture.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QTranslator>
#include <QWidget>

namespace Appearance {

namespace {

bool g_dark = false;

const char *const kDesignedColour = "brelkDesignedColour";

QPalette lightPalette()
{
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    return p;
}

QPalette darkPalette()
{
    const QColor window(0x2b, 0x2d, 0x30);
    const QColor base(0x1e, 0x1f, 0x22);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor muted(0x8a, 0x8c, 0x90);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3c, 0x40));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3c, 0x40));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x60, 0x60));
    p.setColor(QPalette::Light, QColor(0x4a, 0x4c, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x40, 0x42, 0x46));
    p.setColor(QPalette::Mid, QColor(0x5a, 0x5c, 0x60));
    p.setColor(QPalette::Dark, QColor(0x18, 0x19, 0x1b));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xff));
    p.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9a, 0xff));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

void paintDesignedColour(QWidget *w)
{
    const QColor designed = w->property(kDesignedColour).value<QColor>();
    if (!designed.isValid())
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, readable(designed));
    w->setPalette(pal);
}

} // namespace

void apply(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Brelk"));
    QApplication::setOrganizationName(QStringLiteral("Vossik"));
    QApplication::setDesktopFileName(QStringLiteral("brelk"));

    // Message-box buttons, a text field's context menu and the like speak Russian like the rest of the program.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/qtbase_ru.qm")))
        QApplication::installTranslator(translator);

    // The windows' fixed positions and sizes were measured with a narrow 8-point sans-serif; a face with those
    // widths comes with the program, so no text is cut off on a desktop whose default face runs wider. Where
    // the desktop has both faces installed already, that copy serves: registering ours as well would keep a
    // second copy of both files in memory and make the font system sort through both.
    QString family = QStringLiteral("Liberation Sans");
    const QStringList installed = QFontDatabase::styles(family);
    if (!installed.contains(QStringLiteral("Regular")) || !installed.contains(QStringLiteral("Bold"))) {
        family.clear();
        for (const char *face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
            if (id >= 0 && family.isEmpty())
                family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
    }
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    // The shared picture cache keeps the few pictures drawn last, a place's plan among them, rather than every
    // plan ever opened; a plan scrolled back into view or repainted is read again from the program's own data.
    const qreal ratio = SharpPicture::deviceRatio();
    QPixmapCache::setCacheLimit(int(1280 * ratio * ratio));

    Accessibility::install(app);
}

void followDesktop(QApplication &app)
{
    auto *scheme = new ColourScheme(QDBusConnection::sessionBus(), &app);
    QObject::connect(scheme, &ColourScheme::schemeChanged, &app,
                     [](ColourScheme::Scheme s) { setDark(s == ColourScheme::Dark); });
}

void setDark(bool dark)
{
    if (dark == g_dark)
        return;
    g_dark = dark;
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    // Controls with a designed colour keep it explicitly, so the new palette does not reach it: each gets the
    // tone of its colour that reads on the new background.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        paintDesignedColour(w);
}

bool isDark()
{
    return g_dark;
}

QColor readable(const QColor &designed)
{
    if (!designed.isValid() || !g_dark)
        return designed;
    const QColor hsl = designed.toHsl();
    if (hsl.lightness() >= 170)
        return designed;
    // A hue keeps its saturation; a pure blue or red needs a lighter tone than a grey to read on dark grey.
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), hsl.hslSaturation() > 60 ? 190 : 170,
                           designed.alpha());
}

void setTextColour(QWidget *control, const QColor &designed)
{
    control->setProperty(kDesignedColour, designed);
    if (designed.isValid())
        paintDesignedColour(control);
    else
        control->setPalette(QPalette());
}

} // namespace Appearance
