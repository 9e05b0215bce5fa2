/*
 * Drives a SearchPanel laid over a fresh MapPage the way a user would: typing into Text_Search,
 * pressing keys, clicking rows of Tree_Results, and reading back labels, marks and the clipboard.
 * Each test starts from init, which builds, sizes and shows the page so that focus and visibility
 * checks mean something. cleanup destroys the page and with it the panel parented to it. Controls
 * are found by object name through control, which stops the run if one is missing. verifyAt is the
 * shared check that the navigator, readout, focus, mark and frame all agree on one cell, and
 * pointerReadout supplies the expected readout by hovering a second, untouched page.
 */
#include "find/searchpanel.h"

#include "atlas/locationwindow.h"
#include "find/mapnavigator.h"
#include "map/mappage.h"
#include "platform/twips.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using namespace Find;

class SearchPanelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MapPage> m_page;
    // Parented to m_page in init, so it is deleted together with the page in cleanup and is never
    // deleted here.
    SearchPanel *m_panel = nullptr;

    // Looks up a named descendant of the page and aborts the run through qFatal when none exists,
    // so a renamed control fails loudly instead of crashing later on a null pointer; T defaults to
    // QWidget for checks that need only visibility or geometry.
    template <typename T = QWidget> T *control(const char *name)
    {
        T *w = m_page->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QWidget *picture() { return control("Picture_Karta_Zona"); }
    QLineEdit *field() { return control<QLineEdit>("Text_Search"); }
    QString readout() { return control<QLabel>("Label_Koord")->text(); }
    QString found() { return control<QLabel>("Label_Found")->text(); }
    // The pixel position of a cell's centre inside the map picture: the value from centreOf is
    // divided by Twips::kPerPixel.
    static QPoint centrePixel(QPoint cell) { return centreOf(cell) / Twips::kPerPixel; }

    // What a real pointer at the cell's centre makes the readout say.
    QString pointerReadout(QPoint cell)
    {
        // A separate page that no search has touched, so the text it shows depends only on the
        // pointer and not on anything the panel under test has done.
        MapPage other;
        move(other.findChild<QWidget *>(QStringLiteral("Picture_Karta_Zona")), centrePixel(cell));
        return other.findChild<QLabel *>(QStringLiteral("Label_Koord"))->text();
    }
    static void move(QWidget *target, QPoint pos)
    {
        // A move with no buttons held, sent synchronously, so the target's handler has already run
        // when the caller reads any label.
        QMouseEvent e(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    void search(const QString &text)
    {
        // Clears the field by selecting all of it and sending one Backspace; with an empty text
        // argument this leaves the field empty, which tests use to collapse the panel.
        field()->setFocus();
        field()->selectAll();
        QTest::keyClick(field(), Qt::Key_Backspace);
        // Key by key as a keyboard types it; Qt Test spells only Latin letters itself.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The results as "group | title | cell | levels | where".
    QStringList rows()
    {
        QStringList list;
        // Only child items are read, giving one line per result; group headers add no line, so an
        // empty tree or childless groups give an empty list.
        auto *tree = control<QTreeWidget>("Tree_Results");
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem *group = tree->topLevelItem(g);
            for (int i = 0; i < group->childCount(); ++i) {
                QTreeWidgetItem *r = group->child(i);
                // Columns 0 to 3 of a result, prefixed by its group's title, in the same order as
                // the string literals the tests compare against.
                list.append(
                    QStringList{group->text(0), r->text(0), r->text(1), r->text(2), r->text(3)}.join(" | "));
            }
        }
        return list;
    }

    // Checks the map stands on the cell: centred, marked, focused, reading as the pointer does there.
    void verifyAt(QPoint cell, bool marked)
    {
        // The navigator must hold exactly this cell, not merely have scrolled near it.
        QCOMPARE(m_panel->navigator()->cell(), cell);
        // Keyboard and search moves must produce the same wording that real pointer movement
        // produces over that cell.
        QCOMPARE(readout(), pointerReadout(cell));
        // After a move, focus sits on the map picture, so arrow keys work next.
        QVERIFY(picture()->hasFocus());
        const QWidget *mark = control("Mark_Cell");
        QCOMPARE(mark->isVisible(), marked);
        if (marked) {
            // The mark must cover at least a 32 × 32 pixel square centred on the cell's centre
            // pixel.
            QVERIFY(mark->geometry().contains(QRect(centrePixel(cell) - QPoint(16, 16), QSize(32, 32))));
            QCOMPARE(mark->accessibleName(), QStringLiteral("Отмечена клетка ") + cellText(cell));
        }
        // The cell is in view: where it is not clamped by the map's edge, in the middle.
        const QWidget *frame = control("Frame5_ForRictureMap");
        // The cell's centre is mapped into the frame's coordinates and must fall inside its
        // rectangle; a failure prints the mapped x.
        const QPoint inFrame = picture()->mapTo(frame, centrePixel(cell));
        QVERIFY2(frame->rect().contains(inFrame), qPrintable(QString::number(inFrame.x())));
    }

private Q_SLOTS:
    void init()
    {
        // A fresh page for every test, so marks, search text and cursor positions do not leak from
        // one test into the next.
        m_page = std::make_unique<MapPage>();
        m_panel = new SearchPanel(m_page.get());
        // The page as the main window lays it out on a 1920 × 1080 screen.
        m_page->resize(1900, 1000);
        // The fixed layout values that go with the size above; the geometry checks in later tests
        // depend on them.
        m_page->applyLayout(27630, 13000, 27750, 14100);
        m_page->show();
        // The window must be exposed and active before any focus check, because an unexposed or
        // inactive window reports no focus at all.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QApplication::setActiveWindow(m_page.get());
    }
    // Resetting the page destroys the panel and every child control before the next init.
    void cleanup() { m_page.reset(); }

    void monsterResultGoesToItsCell()
    {
        search(QStringLiteral("мертвяк"));
        const QStringList r = rows();
        // The row is looked for among all rows rather than at a fixed index, and a failure lists
        // every row.
        QVERIFY2(r.contains(QStringLiteral("Карта Зоны | Мертвяк [7] | (-11,14) | 7 | Кладбище")),
                 qPrintable(r.join('\n')));
        // The count in Label_Found equals the number of result rows; group headers are not
        // counted.
        QCOMPARE(found(), QStringLiteral("Найдено: ") + QString::number(r.size()));
        // Enter goes to the first result.
        QTest::keyClick(field(), Qt::Key_Return);
        verifyAt(QPoint(-11, 14), true);
        // Centred as far as the scroll bars reach.
        auto *v = control<QScrollBar>("VScroll2");
        // The expected scroll value is the cell's centre y minus the frame's pixel height
        // multiplied by 15 and halved; qBound then clamps it to the bar's range, so cells near an
        // edge are checked only as far as the bar can scroll.
        const int centred =
            centreOf(QPoint(-11, 14)).y() - control("Frame5_ForRictureMap")->height() * 15 / 2;
        QCOMPARE(v->value(), qBound(v->minimum(), centred, v->maximum()));
        // Esc on the map takes the mark away; the cell stays.
        QTest::keyClick(picture(), Qt::Key_Escape);
        // Esc hides the mark, but the navigator keeps the cell it stood on.
        QVERIFY(!control("Mark_Cell")->isVisible());
        QCOMPARE(m_panel->navigator()->cell(), QPoint(-11, 14));
    }

    void doubleClickGoesToTheChosenResult()
    {
        search(QStringLiteral("овраг"));
        auto *tree = control<QTreeWidget>("Tree_Results");
        // The second child of the first group is used, so the test shows that the double click
        // follows the chosen row and does not fall back to the first, as Enter does.
        QTreeWidgetItem *second = tree->topLevelItem(0)->child(1);
        QVERIFY(second);
        // The expected cell is read from the row's own cell column, so the test does not depend on
        // which match is listed second.
        const QPoint cell = *parseCell(second->text(1));
        const QRect row = tree->visualItemRect(second);
        // The single click makes the row current; the double click at the same point then triggers
        // navigation.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        verifyAt(cell, true);
        // A new search takes the mark away.
        search(QStringLiteral("овр"));
        QVERIFY(!control("Mark_Cell")->isVisible());
    }

    void typedCells_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("says");
        // A null QPoint marks the off-map rows; the test tells those apart by the label's ending,
        // not by the cell.
        QTest::newRow("town") << "(0,0)" << QPoint(0, 0) << "Клетка (0,0): Enter — перейти";
        QTest::newRow("comma") << "12,-7" << QPoint(12, -7) << "Клетка (12,-7): Enter — перейти";
        QTest::newRow("space, a landmark block")
            << "-18 -3" << QPoint(-18, -3) << "Клетка (-18,-3): Enter — перейти";
        QTest::newRow("corner") << "35,45" << QPoint(35, 45) << "Клетка (35,45): Enter — перейти";
        // x 36 lies one past 35, the largest x the corner row accepts.
        QTest::newRow("off the picture") << "36,0" << QPoint() << "Клетка (36,0) вне карты";
        QTest::newRow("far off") << "(-100,-100)" << QPoint() << "Клетка (-100,-100) вне карты";
    }
    void typedCells()
    {
        QFETCH(QString, typed);
        QFETCH(QPoint, cell);
        QFETCH(QString, says);
        // The readout before the search is kept so an off-map Enter can be shown to change
        // nothing.
        const QString before = readout();
        search(typed);
        QCOMPARE(found(), says);
        QTest::keyClick(field(), Qt::Key_Return);
        // For off-map text, Enter leaves readout and mark untouched, and focus stays in the field
        // so the text can be corrected.
        if (says.endsWith(QStringLiteral("вне карты"))) {
            QCOMPARE(readout(), before);
            QVERIFY(!control("Mark_Cell")->isVisible());
            QVERIFY(field()->hasFocus());
        } else {
            verifyAt(cell, true);
        }
    }

    // Until something is asked only the field and the level filter lie over the map.
    void panelCoversTheMapOnlyWhenAsked()
    {
        auto *tree = control("Tree_Results");
        // The compact height, with only the field and the level filter, is taken before any
        // search; it must come back exactly once the field is emptied.
        const int compact = m_panel->height();
        QVERIFY(!tree->isVisible());
        QVERIFY(compact < 120);
        search(QStringLiteral("город"));
        QVERIFY(tree->isVisible());
        QVERIFY(m_panel->height() > compact + 200);
        // When expanded, the panel's right edge sits 8 pixels inside the right edge of the map
        // frame.
        QCOMPARE(m_panel->geometry().right(), control("Frame5_ForRictureMap")->geometry().right() - 8);
        // Searching with empty text collapses the panel and hides the tree again.
        search(QString());
        QVERIFY(!tree->isVisible());
        QCOMPARE(m_panel->height(), compact);
    }

    void emptyResultSaysSo()
    {
        search(QStringLiteral("дракон"));
        QCOMPARE(found(), QStringLiteral("Ничего не найдено"));
        QVERIFY(rows().isEmpty());
        // With no results, Enter keeps focus in the field instead of moving it to the map.
        QTest::keyClick(field(), Qt::Key_Return);
        QVERIFY(field()->hasFocus());
    }

    // A hotspot's result opens its place through the landmark and marks the hotspot, Label_Info reading it.
    void hotspotResultsOpenTheirPlace_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("info");
        // The expected info text separates the place line from the monster lines with CRLF pairs.
        QTest::newRow("monster in the bunker")
            << "лаборант"
            << "Бункер, этаж 1 | Лаборант [11] | (0,-19) | 11 | Бункер"
            << "Form_Bunker"
            << "Бункер (0,-19)\r\n\r\nЛаборант [11]\r\nВоенный (капрал) [11]";
        QTest::newRow("stairs of the second floor")
            << "лестница"
            << "Бункер, этаж 2 | Лестница | (-3,-21) |  | "
            << "Form_Bunker"
            << "Лестница (-3,-21)\r\n\r\nЛаборант [12]\r\nВоенный (капрал) [12]";
        QTest::newRow("town action")
            << "больниц"
            << "Город | Пойти в больницу \"Счастливый путь\" | (0,0) |  | "
            << "Form_Gorod"
            << "До пятого уровня здесь вылечат абсолютно бесплатно, после пятого нужно "
               "внести плату в размере 1мн за 2хп. Также имеется возможность сбросить "
               "характеристики, стоимость - 1000 мн. Также там лечатся ранения.";
    }
    void hotspotResultsOpenTheirPlace()
    {
        QFETCH(QString, query);
        QFETCH(QString, row);
        QFETCH(QString, form);
        QFETCH(QString, info);
        // Records any message box shown; its shown list must still be empty at the end, so opening
        // a place must not end in a message box.
        MessageBoxSpy boxes;
        search(query);
        const QStringList r = rows();
        // The row is first checked in the flat list, which gives a readable failure, and is then
        // found again as a tree item to act on.
        const int at = r.indexOf(row);
        QVERIFY2(at >= 0, qPrintable(r.join('\n')));
        auto *tree = control<QTreeWidget>("Tree_Results");
        QTreeWidgetItem *item = nullptr;
        // Walks every item, headers included; headers are skipped by the parent check, and the
        // first matching child wins if the same text appears twice.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem *i = *it;
            const QStringList shown{i->parent() ? i->parent()->text(0) : QString(), i->text(0), i->text(1),
                                    i->text(2), i->text(3)};
            if (!item && i->parent() && shown.join(" | ") == row)
                item = i;
        }
        QVERIFY(item);
        // Enter on the current item of a focused tree opens the result, the keyboard path, unlike
        // the mouse path in doubleClickGoesToTheChosenResult.
        tree->setFocus();
        tree->setCurrentItem(item);
        QTest::keyClick(tree, Qt::Key_Return);
        // Looks up an already opened window for the form name; a null result means Enter opened
        // nothing.
        LocationWindow *w = m_page->locationWindows().existing(form);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->infoText(), info);
        const QWidget *mark = w->findChild<QWidget *>(QStringLiteral("Mark_Hotspot"));
        QVERIFY(mark && mark->isVisible());
        QVERIFY(mark->accessibleName().startsWith(QStringLiteral("Отмечено: ")));
        QVERIFY(boxes.shown.isEmpty());
    }

    // Arrow keys walk the map one cell, the page keys by a screen; the readout follows as for the pointer.
    void keyboardWalk_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("step"); // cells, or screens for the page keys
        QTest::newRow("right onto the town") << QPoint(-1, 0) << int(Qt::Key_Right) << QPoint(1, 0);
        QTest::newRow("left") << QPoint(0, 0) << int(Qt::Key_Left) << QPoint(-1, 0);
        QTest::newRow("up") << QPoint(0, 0) << int(Qt::Key_Up) << QPoint(0, -1);
        QTest::newRow("down into the bandits' block") << QPoint(-18, -4) << int(Qt::Key_Down) << QPoint(0, 1);
        QTest::newRow("page down") << QPoint(0, -20) << int(Qt::Key_PageDown) << QPoint(0, 1);
        QTest::newRow("page up") << QPoint(0, 40) << int(Qt::Key_PageUp) << QPoint(0, -1);
        QTest::newRow("end") << QPoint(-24, 0) << int(Qt::Key_End) << QPoint(1, 0);
        // The expected end is clamped to the map's bounds, so a page step longer than the distance
        // left stops at the edge.
        QTest::newRow("home, stopping at the edge") << QPoint(20, 0) << int(Qt::Key_Home) << QPoint(-1, 0);
        QTest::newRow("left edge") << QPoint(-24, 5) << int(Qt::Key_Left) << QPoint(-1, 0);
        QTest::newRow("top edge") << QPoint(3, -23) << int(Qt::Key_PageUp) << QPoint(0, -1);
        QTest::newRow("bottom edge") << QPoint(35, 45) << int(Qt::Key_Down) << QPoint(0, 1);
        QTest::newRow("right edge") << QPoint(35, 45) << int(Qt::Key_Right) << QPoint(1, 0);
    }
    void keyboardWalk()
    {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(QPoint, step);
        const QWidget *frame = control("Frame5_ForRictureMap");
        const bool page =
            key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
        // Page keys move by as many whole 32-pixel cells as fit in the frame; for example, a frame
        // 640 pixels wide turns a step of 1 into 20 cells.
        if (page)
            step = QPoint(step.x() * (frame->width() / 32), step.y() * (frame->height() / 32));
        // The expected end is clamped to x from -24 to 35 and y from -23 to 45; from (35,45),
        // Right gives (36,45), which clamps back to (35,45), so an edge key leaves the cell where
        // it is.
        const QPoint end(qBound(-24, start.x() + step.x(), 35), qBound(-23, start.y() + step.y(), 45));
        // goTo is called with false here, and the check after the key expects no mark, so walking
        // the map never marks a cell.
        QVERIFY(m_panel->navigator()->goTo(start, false));
        QTest::keyClick(picture(), Qt::Key(key));
        verifyAt(end, false);
        // The cursor outline is visible and announces its cell to screen readers.
        const QWidget *cursor = control("Cursor_Cell");
        QVERIFY(cursor->isVisible());
        QCOMPARE(cursor->accessibleName(), QStringLiteral("Клетка ") + cellText(end));
    }

    void walkAcrossTheMapKeepsTheCursorInView()
    {
        QVERIFY(m_panel->navigator()->goTo(QPoint(-24, -23), false));
        // 60 Right presses from x -24 would reach 36 and 69 Down presses from y -23 would reach
        // 46, so the last press in each direction must stop at the corner (35,45).
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(picture(), Qt::Key_Right);
        for (int i = 0; i < 69; ++i)
            QTest::keyClick(picture(), Qt::Key_Down);
        verifyAt(QPoint(35, 45), false);
        const QWidget *frame = control("Frame5_ForRictureMap");
        // A 32-pixel box placed at point (3,3) of the cursor widget must fit inside the frame,
        // which shows the view scrolled along with the cursor.
        const QRect cursor(control("Cursor_Cell")->mapTo(frame, QPoint(3, 3)), QSize(32, 32));
        QVERIFY(frame->rect().contains(cursor));
    }

    void copyCoordinatesOnTheMap()
    {
        // The clipboard is cleared first so that leftover text cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        QVERIFY(m_panel->navigator()->goTo(QPoint(3, 4), false));
        // Ctrl+C on the picture copies the navigator's cell in the form "(x,y)".
        QTest::keyClick(picture(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(3,4)"));

        // The pointer names the cell; the context menu copies it.
        move(picture(), centrePixel(QPoint(5, 6)));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, centrePixel(QPoint(5, 6)),
                                    picture()->mapToGlobal(centrePixel(QPoint(5, 6))));
        QApplication::sendEvent(picture(), &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // The menu holds exactly one action, the copy.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Копировать координаты"));
        menu->actions().first()->trigger();
        // Closing the popup keeps it from capturing the events that follow.
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(5,6)"));

        // A gap strip keeps the last cell, as the readout does.
        move(picture(), QPoint(32 * 31 + 31, 32 * 30 + 31));
        m_panel->navigator()->copyCell();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(5,6)"));
    }

    void copyCoordinatesInAPlace()
    {
        QGuiApplication::clipboard()->clear();
        // open creates or shows the place window, where the hotspot test above only looked one up
        // with existing.
        LocationWindow *w = m_page->locationWindows().open(QStringLiteral("Form_Bunker"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Ctrl+C is sent to the place window, so that window must be active.
        QApplication::setActiveWindow(w);
        // Before any hotspot: the place's own cell.
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(-3,-21)"));
        // Over the first floor's box (2,-23).
        QWidget *picture1 = w->picture(0);
        // The move goes to the centre of the box that Twips::rect builds from these values.
        move(picture1, Twips::rect(2880, 960, 495, 495).center());
        // Only the first 14 characters, "Бункер (2,-23)", are compared; the rest of the info lists
        // what is in the cell.
        QCOMPARE(w->infoText().left(14), QStringLiteral("Бункер (2,-23)"));
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(2,-23)"));
        // The context menu offers the same; a wall keeps the last cell.
        move(picture1, QPoint(2, 2));
        QCOMPARE(w->infoText(), QStringLiteral("Здесь нельзя пройти"));
        // The window uses its own actions as its context menu, so the copy action is checked among
        // those actions instead of through a popup.
        QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction *copy = w->findChild<QAction *>(QStringLiteral("Action_CopyCell"));
        QVERIFY(copy && w->actions().contains(copy));
        QCOMPARE(copy->text(), QStringLiteral("Копировать координаты"));
        // Cleared again so that the action's copy cannot be mistaken for the Ctrl+C copy above.
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("(2,-23)"));
    }

    void huntingGrounds()
    {
        auto *from = control<QSpinBox>("Spin_LevelFrom");
        auto *to = control<QSpinBox>("Spin_LevelTo");
        auto *show = control<QPushButton>("Command_ShowOnMap");
        // The show button stays disabled until both level boxes are set.
        QVERIFY(!show->isEnabled());
        from->setFocus();
        // Ctrl+A selects the spin box text so the typed digits replace it instead of being
        // appended.
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(from, QStringLiteral("16"));
        to->setFocus();
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(to, QStringLiteral("16"));
        QCOMPARE(from->value(), 16);
        QCOMPARE(to->value(), 16);
        const QStringList r = rows();
        QVERIFY2(r.contains(QStringLiteral("Карта Зоны | Стубор [16] | (22,41) | 16 | Овраг")),
                 qPrintable(r.join('\n')));
        // Each row's levels column, either "n" or "low-high", must include 16: its first number at
        // most 16 and its last at least 16; for a single level both parts are the same number.
        for (const QString &line : r) {
            const QString levels = line.section(" | ", 3, 3);
            QVERIFY2(levels.split('-').first().toInt() <= 16 && levels.split('-').last().toInt() >= 16,
                     qPrintable(line));
        }
        QVERIFY(show->isEnabled());

        QTest::mouseClick(show, Qt::LeftButton);
        auto *overlay = control<ShadeOverlay>("Overlay_Hunting");
        QVERIFY(overlay->isVisible());
        // The expected count comes straight from ZoneIndex, one shaded rectangle for each hunting
        // cell.
        const QVector<QPoint> cells = ZoneIndex::instance().huntingCells(16, 16);
        QCOMPARE(overlay->rects().size(), cells.size());
        // The rectangle for (22,41) is its grid position scaled by 32, sized 32 × 32.
        QVERIFY(overlay->rects().contains(QRect(gridOf(QPoint(22, 41)) * 32, QSize(32, 32))));
        // The shading lets the pointer through to the map.
        move(picture(), centrePixel(QPoint(22, 41)));
        // The readout after the move matches the pointer on a bare page, so the overlay does not
        // swallow mouse moves.
        QCOMPARE(readout(), pointerReadout(QPoint(22, 41)));
        // A second click on the same button hides the overlay again.
        QTest::mouseClick(show, Qt::LeftButton);
        QVERIFY(!overlay->isVisible());
    }

    void screenReaderNamesAndAnnouncements()
    {
        QCOMPARE(QAccessible::queryAccessibleInterface(field())->text(QAccessible::Name),
                 QStringLiteral("Поиск"));
        QCOMPARE(QAccessible::queryAccessibleInterface(control("Tree_Results"))->text(QAccessible::Name),
                 QStringLiteral("Результаты поиска"));
        // The readout's accessible name follows the keyboard's cell (it is announced when it changes; the
        // offscreen platform has no accessibility bridge to watch that, the e2e session reads it).
        QVERIFY(m_panel->navigator()->goTo(QPoint(0, 0), false));
        QTest::keyClick(picture(), Qt::Key_Right);
        QCOMPARE(QAccessible::queryAccessibleInterface(control("Label_Koord"))->text(QAccessible::Name),
                 pointerReadout(QPoint(1, 0)));
        search(QStringLiteral("город"));
        // The count label's accessible name equals its visible text.
        QCOMPARE(QAccessible::queryAccessibleInterface(control("Label_Found"))->text(QAccessible::Name),
                 found());
    }
};

BRELK_TEST(SearchPanelTest)
#include "searchpaneltest.moc"
