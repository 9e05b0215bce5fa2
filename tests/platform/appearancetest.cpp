/*
 * Checks that the look applied at start has Qt's standard texts in Russian. It also checks that
 * controls without text get an accessible name, while labels with text speak that text, and that
 * the application font has the expected family and size. Each case builds its own widgets and
 * reads them back, so no order between cases is needed.
 */
#include "support/testregistry.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <memory>

// The test programs apply the program's look at start, as the program does.
class AppearanceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void qtsOwnTextsAreRussian()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The mnemonic ampersand is removed before comparing, since its place in the text may
        // vary.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Нет"));

        QLineEdit edit;
        // The context menu belongs to the caller, so the unique_ptr deletes it at the end of the
        // case.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (QAction *a : menu->actions())
            items << a->text().remove(QLatin1Char('&'));
        // On failure the message lists every menu item, to show which texts came out instead.
        QVERIFY2(items.join(QLatin1Char('|')).contains(QStringLiteral("Копировать")),
                 qPrintable(items.join('|')));
    }

    void controlsWithoutTextGetAnAccessibleName()
    {
        QWidget window;
        auto *picture = new QWidget(&window);
        picture->setObjectName(QStringLiteral("Picture_Karta_Zona"));
        auto *emblem = new QLabel(&window);
        emblem->setObjectName(QStringLiteral("Image_dozor"));
        QPixmap picture25x15(25, 15);
        picture25x15.fill(Qt::darkGreen);
        emblem->setPixmap(picture25x15);
        emblem->setToolTip(QStringLiteral(" Тут находится ящик "));
        auto *label = new QLabel(QStringLiteral("Координаты: -22; -22"), &window);
        label->setObjectName(QStringLiteral("Label_Koord"));
        auto *result = new QLabel(&window); // a result line, empty until the first calculation
        result->setObjectName(QStringLiteral("Label65"));
        window.ensurePolished();
        // The picture has neither text nor tooltip, so its object name is the expected accessible
        // name.
        QCOMPARE(picture->accessibleName(), QStringLiteral("Picture_Karta_Zona"));
        // The emblem's name is its tooltip with the surrounding blanks trimmed.
        QCOMPARE(emblem->accessibleName(), QStringLiteral("Тут находится ящик"));
        QCOMPARE(label->accessibleName(), QString()); // a label speaks its own text
        // An empty result label gets no accessible name, even though it has no text yet.
        QCOMPARE(result->accessibleName(), QString());
        result->setText(QStringLiteral("Вероятность создать эту вещь составляет 50%"));
        // Once the label has text, the accessibility interface reports that text as its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), result->text());
    }

    void theWindowsUseTheNarrowFaceTheyWereLaidOutFor()
    {
        const QFontInfo info(QApplication::font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        // Checked exactly against 8.25, the size the windows are laid out for.
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    }
};

BRELK_TEST(AppearanceTest)
#include "appearancetest.moc"
