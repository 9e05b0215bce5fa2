/*
 * Drives a ProfessionsPage through its child widgets, found by object name, the way a player
 * would: clicking option buttons, picking list entries, typing into fields and pressing Enter, Esc
 * or buttons. It then reads the result labels, the clipboard, the boxes in a MessageBoxSpy's shown
 * list and the stat window the page hands out through weaponStatWindow. Each test starts from
 * init, which sets a Russian locale, shows and activates a fresh page and puts it through
 * selectFirstProfessions and CalculatorReset. cleanup destroys the page and the spy and restores
 * the C locale. Several tests depend on keyboard focus, since focus decides which button Enter
 * presses.
 */
#include "calc/professionspage.h"

#include "calc/weaponstatwindow.h"
#include "platform/companions.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

class ProfessionsPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProfessionsPage> m_page;
    // Created before the page in init and destroyed after it in cleanup, so it exists for the
    // page's whole life.
    std::unique_ptr<MessageBoxSpy> m_boxes;

    // Looks a child up by type and object name. A missing or mistyped name stops the whole run
    // with qFatal instead of failing one test, so every name used below must exist on the page.
    template <typename T> T *control(const char *name) const
    {
        T *found = m_page->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *field(const char *name) const { return control<QLineEdit>(name); }
    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    QString line(const char *name) const { return control<QLabel>(name)->text(); }
    // Several radio buttons share one object name, so this returns the one at the given position
    // in the order findChildren yields them; the index must be below the number found.
    QRadioButton *option(const char *name, int index) const
    {
        return m_page->findChildren<QRadioButton *>(QString::fromLatin1(name)).at(index);
    }

    // Replaces a field's text the way a player does: click into it, select all, type.
    void type(const char *name, const QString &text)
    {
        QLineEdit *f = field(name);
        // The click gives the field focus first, which is what makes its side's button the default
        // one, as enterRunsTheSideLastWorkedIn checks.
        QTest::mouseClick(f, Qt::LeftButton);
        f->selectAll();
        // keyClicks replaces the selection key by key, so maxLength applies as it does to real
        // typing.
        QTest::keyClicks(f, text);
    }
    void click(QWidget *widget)
    {
        // Clicks 8 pixels in from the left edge at half height, instead of at the centre QTest
        // uses by default.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }
    void pick(const char *listName, int index)
    {
        QComboBox *l = list(listName);
        // Focus moves to the list first, so the list's side becomes the one Enter runs, as it
        // would for a player opening the list.
        l->setFocus();
        l->setCurrentIndex(index);
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

private Q_SLOTS:
    void init()
    {
        // With the Russian locale the page shows decimal commas, as in 5,6% or 62,75, which the
        // expected strings below are written with; it is set before the page is constructed.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        m_boxes = std::make_unique<MessageBoxSpy>();
        m_page = std::make_unique<ProfessionsPage>();
        m_page->resize(593, 657);
        m_page->show();
        m_page->activateWindow();
        // Waiting until the window is active lets focus and key events reach its widgets, which
        // the Enter tests need.
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        // As the main window does: start-up, then the page is entered through a change of tab.
        m_page->selectFirstProfessions();
        m_page->CalculatorReset();
    }
    void cleanup()
    {
        // The page is destroyed before the spy, the reverse of the order of creation.
        m_page.reset();
        m_boxes.reset();
        // Restoring the C locale keeps the Russian default from outliving this test.
        QLocale::setDefault(QLocale::c());
    }

    void startsOnTheFirstProfessions()
    {
        // After CalculatorReset index 0 of each option group is checked, and each of the three
        // lists is disabled with no current entry (-1).
        QVERIFY(option("Option1", 0)->isChecked());
        QVERIFY(option("Option2", 0)->isChecked());
        for (const char *name : {"Combo1", "Combo2", "Combo3"}) {
            QVERIFY2(!list(name)->isEnabled(), name);
            QCOMPARE(list(name)->currentIndex(), -1);
        }
        // Only one of Combo2 and Combo3 is shown at a time; at start it is Combo2.
        QVERIFY(list("Combo2")->isVisible());
        QVERIFY(!list("Combo3")->isVisible());
        QCOMPARE(field("Text1")->text(), QStringLiteral("50"));
        QCOMPARE(field("Text2")->text(), QStringLiteral("1"));
        // Text2 takes at most 3 typed characters and Text3 at most 8;
        // calculatingTwiceGivesTheSameLines relies on Text2's limit.
        QCOMPARE(field("Text2")->maxLength(), 3);
        QCOMPARE(field("Text3")->maxLength(), 8);
        QCOMPARE(field("Text4")->toolTip(), QStringLiteral(" Уровень вещи "));
        QVERIFY(!button("Command3")->isVisible());
        // Before any input had the focus, Enter belongs to the creation side.
        ProfessionsPage fresh;
        QCOMPARE(fresh.defaultButton(), fresh.findChild<QPushButton *>(QStringLiteral("Command2")));
    }

    void optionRulesEnableAndSwapTheLists()
    {
        // Option1 index 1 enables Combo1 and selects its first entry; index 2 disables it again
        // but leaves that entry selected (index 0) instead of clearing it to -1.
        click(option("Option1", 1));
        QVERIFY(list("Combo1")->isEnabled());
        QCOMPARE(list("Combo1")->currentText(), QStringLiteral("Головной убор"));
        click(option("Option1", 2));
        QVERIFY(!list("Combo1")->isEnabled());
        QCOMPARE(list("Combo1")->currentIndex(), 0);

        // Option2 index 1 keeps Combo2 shown and enables it with its first entry selected.
        click(option("Option2", 1));
        QVERIFY(list("Combo2")->isVisible() && list("Combo2")->isEnabled());
        QVERIFY(!list("Combo3")->isVisible());
        QCOMPARE(list("Combo2")->currentText(), QStringLiteral("Головной убор"));

        // Option2 index 2 swaps the lists: Combo2 is hidden, and Combo3 is shown and enabled with
        // its first entry. Entry 4 is then picked, to show that it survives the next two clicks.
        click(option("Option2", 2));
        QVERIFY(!list("Combo2")->isVisible());
        QVERIFY(list("Combo3")->isVisible() && list("Combo3")->isEnabled());
        QCOMPARE(list("Combo3")->currentText(), QStringLiteral("Зелёнка"));
        pick("Combo3", 4);

        // The smith greys the pharmacy list but leaves it where it is, with its entry.
        click(option("Option2", 0));
        QVERIFY(list("Combo3")->isVisible());
        QVERIFY(!list("Combo3")->isEnabled());
        click(option("Option2", 2));
        // Back on index 2, Combo3 still holds entry 4 and has not returned to its first entry.
        QCOMPARE(list("Combo3")->currentIndex(), 4);
    }

    void enterRunsTheSideLastWorkedIn()
    {
        // Typing in Text1 moves focus there, so Command1 becomes the default and Return in the
        // field runs it.
        type("Text1", QStringLiteral("30"));
        QCOMPARE(m_page->defaultButton(), button("Command1"));
        QTest::keyClick(field("Text1"), Qt::Key_Return);
        // After the calculation Text1 reads 50, not the 30 typed, and the chance line says 50%.
        QCOMPARE(field("Text1")->text(), QStringLiteral("50"));
        QCOMPARE(line("Label65"), QStringLiteral("Вероятность улучшить эту вещь составляет 50%"));

        // Text3 belongs to the other side: typing there makes Command2 the default, and Key_Enter
        // (the keypad key) runs it just as Return does.
        type("Text3", QStringLiteral("100"));
        QCOMPARE(m_page->defaultButton(), button("Command2"));
        QTest::keyClick(field("Text3"), Qt::Key_Enter);
        QCOMPARE(line("Label65"), QStringLiteral("Вероятность создать эту вещь составляет 100%"));

        // A list or an option button hands Enter to its own side as well.
        list("Combo1")->setEnabled(true);
        list("Combo1")->setFocus();
        QTest::keyClick(list("Combo1"), Qt::Key_Return);
        QCOMPARE(line("Label65"), QStringLiteral("Вероятность улучшить эту вещь составляет 50%"));
        // With focus on Option2's first button, Return runs Command2 again, and the 100 typed in
        // Text3 gives 100%.
        option("Option2", 0)->setFocus();
        QTest::keyClick(option("Option2", 0), Qt::Key_Return);
        QCOMPARE(line("Label65"), QStringLiteral("Вероятность создать эту вещь составляет 100%"));
    }

    void tailorUpgradesGloves()
    {
        // Option1 index 1 with Combo1 entry 5 and level 5 gives a chance of 5,6%, three units of
        // resources and +1. This side opens no stat window, unlike Option1 index 0 in
        // weaponsmithAsksForTheStatSum.
        click(option("Option1", 1));
        pick("Combo1", 5);
        type("Text2", QStringLiteral("5"));
        click(button("Command1"));
        QCOMPARE(line("Label65"), QStringLiteral("Вероятность улучшить эту вещь составляет 5,6%"));
        QCOMPARE(line("Label66"), QStringLiteral("Ресурсы: Железо, Медь, Кожа в количестве 3 единиц"));
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 1"));
        QVERIFY(!m_page->weaponStatWindow());
    }

    // The fields write back what they read, whole, and read it back as the same number: "Расчитать" twice gives
    // the same lines.
    void calculatingTwiceGivesTheSameLines_data()
    {
        // Each row gives the text typed into Text1 and Text2, what the fields must read after a
        // calculation, and the chance line that follows. Both a point and a comma are accepted as
        // separator, and both are written back as the locale's comma. Exponent forms are written
        // back in full, so 1e8 returns as 100000000.
        QTest::addColumn<QString>("mastery");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("masteryShown");
        QTest::addColumn<QString>("levelShown");
        QTest::addColumn<QString>("chance");
        // 62,75 gives 62,8%: the chance line keeps one decimal, and a whole value, such as the 4
        // in the last row, is shown with none.
        QTest::newRow("point mastery") << "62.75"
                                       << "1"
                                       << "62,75"
                                       << "1"
                                       << "Вероятность улучшить эту вещь составляет 62,8%";
        QTest::newRow("point level") << "50"
                                     << "1.5"
                                     << "50"
                                     << "1,5"
                                     << "Вероятность улучшить эту вещь составляет 30,3%";
        QTest::newRow("comma level") << "50"
                                     << "1,5"
                                     << "50"
                                     << "1,5"
                                     << "Вероятность улучшить эту вещь составляет 30,3%";
        QTest::newRow("longer than typed") << "1e8"
                                           << "1e3"
                                           << "100000000"
                                           << "1000"
                                           << "Вероятность улучшить эту вещь составляет 4%";
    }
    void calculatingTwiceGivesTheSameLines()
    {
        QFETCH(QString, mastery);
        QFETCH(QString, level);
        QFETCH(QString, masteryShown);
        QFETCH(QString, levelShown);
        QFETCH(QString, chance);
        type("Text1", mastery);
        type("Text2", level);
        click(option("Option1", 2));
        // The second press reads back what the first wrote; if the written text parsed to another
        // number, the second set of lines would differ from the first.
        for (int press = 0; press < 2; ++press) {
            click(button("Command1"));
            QCOMPARE(field("Text1")->text(), masteryShown);
            QCOMPARE(field("Text2")->text(), levelShown);
            QCOMPARE(line("Label65"), chance);
        }
        // The typing limit comes back once the player's edits fit it.
        type("Text2", QStringLiteral("7"));
        QCOMPARE(field("Text2")->maxLength(), 3);
        // After the 7 only 12 of 123 fits. In the last row the field held 1000, four characters
        // against the limit of 3, yet the limit applies again now.
        QTest::keyClicks(field("Text2"), QStringLiteral("123"));
        QCOMPARE(field("Text2")->text(), QStringLiteral("712"));
    }

    void pharmacistAndSmith()
    {
        // Option2 index 2 with Combo3 entry 1 and 3 in Text4 fills the resource and effect lines;
        // Command2 is the button for this side.
        click(option("Option2", 2));
        pick("Combo3", 1);
        type("Text4", QStringLiteral("3"));
        click(button("Command2"));
        QCOMPARE(line("Label66"), QStringLiteral("Ресурсы: Желчь, Сухожилия в количестве 1 единиц"));
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: радиация уменьшится на 15"));

        // The smith has no effect: the line is emptied.
        click(option("Option2", 0));
        // Option2 index 0 recalculated gives two units of six materials. Neither calculation
        // raises a message box.
        click(button("Command2"));
        QCOMPARE(
            line("Label66"),
            QStringLiteral("Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 2 единиц"));
        QCOMPARE(line("Label104"), QString());
        QVERIFY(m_boxes->shown.isEmpty());
    }

    void masterTailorWithoutAnItemIsTold()
    {
        // A first calculation with Option2 index 2 fills Label66, so that the later error can be
        // seen to leave it unchanged.
        click(option("Option2", 2));
        click(button("Command2"));
        const QString resources = line("Label66");
        // Only a list that lost its entry while its profession stayed chosen gets here.
        click(option("Option2", 1));
        // Choosing Option2 index 1 selects Combo2's first entry, so the entry is cleared to -1
        // directly.
        list("Combo2")->setCurrentIndex(-1);
        type("Text4", QStringLiteral("2"));
        click(button("Command2"));
        // Exactly one box is raised: a critical error with only an OK button.
        QCOMPARE(m_boxes->shown.size(), 1);
        QCOMPARE(m_boxes->shown.at(0).text, QStringLiteral("Вы не выбрали вещь!"));
        QCOMPARE(m_boxes->shown.at(0).title, QStringLiteral("Ошибка"));
        QCOMPARE(m_boxes->shown.at(0).icon, MessageBox::Critical);
        QCOMPARE(m_boxes->shown.at(0).buttons, MessageBox::Ok);
        // The chance line is still updated for level 2, while the resource line keeps the earlier
        // text and the effect line is emptied.
        QCOMPARE(line("Label65"), QStringLiteral("Вероятность создать эту вещь составляет 20,8%"));
        QCOMPARE(line("Label66"), resources);
        QCOMPARE(line("Label104"), QString());
    }

    void copyButtonAndClipboard()
    {
        // The clipboard is preset so the first copy is seen to replace it, and the later empty
        // copy is seen to clear it.
        QGuiApplication::clipboard()->setText(QStringLiteral("прежний текст"));
        click(option("Option1", 2));
        type("Text2", QStringLiteral("15"));
        // Text2 has focus from typing, so Return runs Command1; this first calculation reveals
        // Command3.
        QTest::keyClick(field("Text2"), Qt::Key_Return);
        QVERIFY(button("Command3")->isVisible());
        click(button("Command3"));
        // The copied text is a resource line, 11 units for level 15, not the effect line checked
        // next.
        QCOMPARE(
            clipboard(),
            QStringLiteral("Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 11 единиц"));
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 7"));
        // The button tells for a moment that it copied, then reads as before.
        QCOMPARE(button("Command3")->text(), QStringLiteral("Скопировано"));
        // The caption goes back to its usual text within three seconds; QTRY_COMPARE keeps the
        // event loop running meanwhile so the change can happen.
        QTRY_COMPARE_WITH_TIMEOUT(button("Command3")->text(), QStringLiteral("Копировать"), 3000);

        // Before anything was calculated the button copies the empty line.
        m_page->CalculatorReset();
        QVERIFY(!button("Command3")->isVisible());
        // The hidden button is shown by hand to reach its copy with nothing calculated; the
        // clipboard then holds an empty string in place of the resource line.
        button("Command3")->show();
        click(button("Command3"));
        QCOMPARE(clipboard(), QString());
    }

    void weaponsmithAsksForTheStatSum()
    {
        // With init's Option1 index 0 and level 5, the calculation writes the resources but leaves
        // the effect line empty until the stat window is confirmed.
        type("Text2", QStringLiteral("5"));
        click(button("Command1"));
        QCOMPARE(
            line("Label66"),
            QStringLiteral("Ресурсы: Железо, Медь, Углерод, Кремний, Свинец, Кожа в количестве 3 единиц"));
        QCOMPARE(line("Label104"), QString());
        WeaponStatWindow *window = m_page->weaponStatWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // The window is top-level, with no parent widget, and non-modal, so the page stays usable
        // while it is open.
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Сумма статов"));
        // It covers none of the fields and buttons it is about.
        for (const char *name : {"Frame2", "Frame3", "Command3"}) {
            // Each widget's rectangle on screen is compared with the window's frame, title bar
            // included, so no part of the window may overlap it.
            auto *covered = m_page->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(!window->frameGeometry().intersects(
                         QRect(covered->mapToGlobal(QPoint(0, 0)), covered->size())),
                     name);
        }
        // A dialog with only a close box, whose equal minimum and maximum sizes keep it from being
        // resized.
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // It becomes active on its own, with focus in the sum field, so the player can type at
        // once.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *sum = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *ok = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Пожалуйста, введите сумму статов у оружия 5 уровня"));
        // For level 5 the field is prefilled with 10 and accepts at most 3 typed characters.
        QCOMPARE(sum->text(), QStringLiteral("10"));
        QCOMPARE(sum->maxLength(), 3);
        QCOMPARE(QApplication::focusWidget(), sum);
        QCOMPARE(ok->text(), QStringLiteral("\u041E\u041A"));

        // Enter in the field confirms nothing.
        QTest::keyClick(sum, Qt::Key_Return);
        // The window stays open and the effect line stays empty.
        QVERIFY(m_page->weaponStatWindow());
        QCOMPARE(line("Label104"), QString());

        // A QPointer is taken before OK because confirming destroys the window, which would leave
        // the raw pointer dangling.
        QPointer<WeaponStatWindow> guard(window);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Confirming the prefilled 10 at level 5 writes +2 at once. The window goes away later,
        // which QTRY_VERIFY waits for, and from then on the page no longer hands it out.
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 2"));
        QTRY_VERIFY(!guard);
        QVERIFY(!m_page->weaponStatWindow());
    }

    void aStatSumLongerThanItsFieldCounts()
    {
        // At level 16 the field starts empty, as statWindowWithoutAPrefillWaitsForANumber shows,
        // so the keys typed are its whole text.
        type("Text2", QStringLiteral("16"));
        click(button("Command1"));
        QPointer<WeaponStatWindow> window = m_page->weaponStatWindow();
        auto *sum = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        // 1e3 fits the three-character limit yet is read as 1000, which gives +101.
        QTest::keyClicks(sum, QStringLiteral("1e3"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 101"));
        QTRY_VERIFY(!window);
    }

    // Esc and Ctrl+W close the stat window as its close box does: nothing is written.
    void closeKeysCloseTheStatWindow_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::CTRL | Qt::Key_W);
    }
    void closeKeysCloseTheStatWindow()
    {
        // The combination is split into key and modifiers, the form QTest::keyClick takes.
        QFETCH(QKeyCombination, keys);
        type("Text2", QStringLiteral("5"));
        click(button("Command1"));
        QPointer<WeaponStatWindow> window = m_page->weaponStatWindow();
        // The window must be active for the keys to reach it and not the page.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
        QTRY_VERIFY(!window);
        // Closing by key leaves the effect line as empty as before.
        QCOMPARE(line("Label104"), QString());
    }

    void statWindowWithoutAPrefillWaitsForANumber()
    {
        type("Text2", QStringLiteral("16"));
        click(button("Command1"));
        WeaponStatWindow *window = m_page->weaponStatWindow();
        auto *sum = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *ok = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        // Level 16 brings no prefill.
        QCOMPARE(sum->text(), QString());
        // OK on an empty field writes 1 into it and keeps the window open without touching the
        // effect line; the second OK then confirms the 1.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(sum->text(), QStringLiteral("1"));
        QVERIFY(window->isVisible());
        QCOMPARE(line("Label104"), QString());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 1"));
    }

    void statWindowLifecycle()
    {
        // Level 3 opens the window, and its sum is replaced with 40 directly, without typing.
        type("Text2", QStringLiteral("3"));
        click(button("Command1"));
        QPointer<WeaponStatWindow> window = m_page->weaponStatWindow();
        auto *sum = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *prompt = window->findChild<QLabel *>(QStringLiteral("Label1"));
        sum->setText(QStringLiteral("40"));

        // A later calculation only brings the open window forward: prompt and sum stay.
        type("Text2", QStringLiteral("9"));
        click(button("Command1"));
        // weaponStatWindow still returns the same object, so no new window was made.
        QCOMPARE(m_page->weaponStatWindow(), window.data());
        QCOMPARE(prompt->text(), QStringLiteral("Пожалуйста, введите сумму статов у оружия 3 уровня"));
        QCOMPARE(sum->text(), QStringLiteral("40"));

        // Minimising the main window hides it; it comes back with the next weaponsmith calculation as it was.
        TrayCompanions::hideAll();
        QVERIFY(window && !window->isVisible());
        // Command1 at level 9 shows the window again, with its sum still 40.
        click(button("Command1"));
        QVERIFY(window->isVisible());
        QCOMPARE(sum->text(), QStringLiteral("40"));

        // A confirmation overwrites whatever the effect line shows by then.
        click(option("Option1", 2));
        click(button("Command1"));
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 3"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 5"));
        QTRY_VERIFY(!window);

        // Closing it from the title bar writes nothing; the next calculation loads it afresh.
        click(option("Option1", 0));
        click(button("Command1"));
        window = m_page->weaponStatWindow();
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Пожалуйста, введите сумму статов у оружия 9 уровня"));
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("29"));
        // close() takes the same path as the title bar's close box, and the +5 from before stays.
        window->close();
        QTRY_VERIFY(!window);
        QCOMPARE(line("Label104"), QStringLiteral("Эффект: улучшаемая характеристика увеличится на 5"));
    }

    void resetOnChangeOfPage()
    {
        // Every list, option and field is moved off its start state, and a calculation fills the
        // lines before the reset.
        click(option("Option1", 1));
        pick("Combo1", 3);
        click(option("Option2", 2));
        pick("Combo3", 6);
        type("Text1", QStringLiteral("70"));
        type("Text4", QStringLiteral("4"));
        click(button("Command2"));
        QVERIFY(!line("Label104").isEmpty());

        // CalculatorReset empties the three lines, hides Command3 and rechecks index 0 of both
        // option groups. That clears Combo1 and Combo2 to -1 but leaves Combo3 on entry 6, shown
        // and disabled, with Combo2 hidden. The typed fields keep their text.
        m_page->CalculatorReset();
        for (const char *name : {"Label65", "Label66", "Label104"})
            QCOMPARE(line(name), QString());
        QVERIFY(!button("Command3")->isVisible());
        QVERIFY(option("Option1", 0)->isChecked());
        QVERIFY(option("Option2", 0)->isChecked());
        QCOMPARE(list("Combo1")->currentIndex(), -1);
        QCOMPARE(list("Combo2")->currentIndex(), -1);
        QCOMPARE(list("Combo3")->currentIndex(), 6);
        QVERIFY(!list("Combo1")->isEnabled());
        QVERIFY(!list("Combo3")->isEnabled());
        QVERIFY(list("Combo3")->isVisible());
        QVERIFY(!list("Combo2")->isVisible());
        QCOMPARE(field("Text1")->text(), QStringLiteral("70"));
        QCOMPARE(field("Text4")->text(), QStringLiteral("4"));

        // The copy button comes back with the first calculation only.
        click(button("Command2"));
        QVERIFY(button("Command3")->isVisible());
    }
};

BRELK_TEST(ProfessionsPageTest)
#include "professionspagetest.moc"
