#include "calc/professionspage.h"
#include "support/testregistry.h"

#include <QAccessible>
#include <QTest>

// A screen reader names every input of the calculator after its prompt, not after the frame around it.
class CalcAccessibilityTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void inputsAreNamedAfterTheirPrompts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const QString mastery = QStringLiteral("Введите ваше профессиональное мастерство");
        QTest::newRow("Text1") << QStringLiteral("Text1") << mastery;
        QTest::newRow("Combo1") << QStringLiteral("Combo1") << QStringLiteral("Улучшаемая вещь");
        QTest::newRow("Text2") << QStringLiteral("Text2") << QStringLiteral("Уровень вещи");
        QTest::newRow("Text3") << QStringLiteral("Text3") << mastery;
        QTest::newRow("Combo2") << QStringLiteral("Combo2") << QStringLiteral("Cоздаваемая вещь");
        QTest::newRow("Combo3") << QStringLiteral("Combo3") << QStringLiteral("Cоздаваемая вещь");
        QTest::newRow("Text4") << QStringLiteral("Text4") << QStringLiteral("Уровень вещи");
    }
    void inputsAreNamedAfterTheirPrompts()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ProfessionsPage page;
        QWidget *w = page.findChild<QWidget *>(control);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }
};

BRELK_TEST(CalcAccessibilityTest)
#include "calcaccessibilitytest.moc"
