/*
 * Checks the names and roles that Qt's accessibility layer reports for the profession calculator
 * and the stat-sum window. Each test builds its widget locally, finds controls by object name, and
 * asks QAccessible for their interface. The profession page is never shown; only the stat window
 * is.
 */
#include "calc/form_oryzie.h"
#include "calc/professionspage.h"
#include "support/testregistry.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

// A screen reader names every input of the calculator after its prompt, not after the frame around it.
class CalcAccessibilityTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Several inputs share a prompt: Text1 and Text3 are both named after the mastery prompt, and
    // Text2 and Text4 after the item-level prompt.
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
        // The page is queried without being shown, so the names must already be set when the page
        // is constructed.
        ProfessionsPage page;
        QWidget *w = page.findChild<QWidget *>(control);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The two profession frames share their caption; each is still told apart by its own name.
    void professionFramesHaveNamesOfTheirOwn()
    {
        ProfessionsPage page;
        QStringList names;
        // Both frames must carry the same visible title. Only their accessible names, compared in
        // order afterwards, tell them apart.
        for (const char *frame : {"Frame1", "Frame4"}) {
            auto *box = page.findChild<QGroupBox *>(QString::fromLatin1(frame));
            QVERIFY(box);
            QCOMPARE(box->title(), QStringLiteral("Выберите вашу профессию "));
            names << QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Выберите вашу профессию: улучшение вещей"),
                                     QStringLiteral("Выберите вашу профессию: создание вещей")}));
    }

    // The stat window is a window to a screen reader, and its sum field is named by the prompt above it.
    void statWindowIsAWindowWithANamedSumField()
    {
        QLabel effect;
        // The window keeps a pointer to effect, so effect is declared first and outlives owner,
        // which is destroyed before it.
        auto *w = new Form_Oryzie(QStringLiteral("5"), &effect);
        // With delete-on-close off, the unique_ptr is the only thing that deletes the window, so
        // it is not freed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<Form_Oryzie> owner(w);
        w->show();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Сумма статов"));
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(w->findChild<QWidget *>("Text1"));
        // The level passed to the constructor, "5", appears inside the expected field name.
        QCOMPARE(field->text(QAccessible::Name),
                 QStringLiteral("Пожалуйста, введите сумму статов у оружия 5 уровня"));
    }
};

BRELK_TEST(CalcAccessibilityTest)
#include "calcaccessibilitytest.moc"
