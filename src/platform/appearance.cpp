#include "platform/appearance.h"

#include "platform/accessibility.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QTranslator>

namespace Appearance {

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
    // widths comes with the program, so no text is cut off on a desktop whose default face runs wider.
    QString family;
    for (const char *face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(face));
        if (id >= 0 && family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    Accessibility::install(app);
}

} // namespace Appearance
