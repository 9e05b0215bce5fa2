#include "support/testregistry.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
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
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Нет"));

        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (QAction *a : menu->actions())
            items << a->text().remove(QLatin1Char('&'));
        QVERIFY2(items.join(QLatin1Char('|')).contains(QStringLiteral("Копировать")),
                 qPrintable(items.join('|')));
    }

    void theWindowsUseTheNarrowFaceTheyWereLaidOutFor()
    {
        const QFontInfo info(QApplication::font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    }
};

BRELK_TEST(AppearanceTest)
#include "appearancetest.moc"
