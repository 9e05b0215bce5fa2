// The bunker and the ant hill walked with real pointer moves, double-clicks and tooltips on their windows.
// Points are twips of the picture named in the row; the pointer lands on the pixel holding the point.
#include "atlas/locationwindow.h"
#include "atlas/registry.h"
#include "placewalk.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace Atlas;

namespace {

using PlaceWalk::withMonsters;

// The expected info text on each bunker floor is the head followed, through withMonsters, by that
// floor's two monster lines: level 11 on floor 1, 12 on floor 2, and 13 with its soldier line
// changed on floor 3.
QString floor1(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [11]"), QStringLiteral("Военный (капрал) [11]")});
}
QString floor2(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [12]"), QStringLiteral("Военный (капрал) [12]")});
}
QString floor3(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [13]"), QStringLiteral("Военный (сержант) [13]")});
}
// The ant-hill helpers take the level from the row, since level 2 rows expect 10 or 11 depending
// on the picture, as the Image37 row shows.
QString soldier(const QString &head, int level)
{
    return withMonsters(head, {QStringLiteral("Здоровый муравей-солдат [%1]").arg(level)});
}
QString nurse(const QString &head, int level)
{
    return withMonsters(head, {QStringLiteral("Здоровый муравей-нянька [%1]").arg(level)});
}

using PlaceWalk::kWall;
// The tooltip is compared exactly, so its leading and trailing spaces are part of the expected
// text; both passage rows in messages_data share it.
const QString kPassageTip =
    QStringLiteral(" В полу Вы видите проход, который, похоже, ведет на нижние уровни муравейника ");

using PlaceWalk::Path;

} // namespace

// Every test opens its windows through a PlaceWalk::Windows made fresh in init and dropped in
// cleanup, so nothing a row leaves in a window, such as a remembered column or row, reaches the
// next row.
class BunkerAntHillWalkTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaceWalk::Windows> m_windows;

    LocationWindow *openShown(const QString &form) { return m_windows->openShown(form); }
    static QPoint px(QPoint twips) { return PlaceWalk::px(twips); }
    // Searches all descendants by object name and yields null when none matches; walk and controls
    // check for that, while the other tests use the result directly.
    static QWidget *child(QWidget *w, const QString &name) { return w->findChild<QWidget *>(name); }

    // Pushes values in the column order walk_data declares: form, picture, path, text. The picture
    // name is the object name that child() looks up.
    static void addWalk(const char *tag, const char *form, const char *picture, const Path &path,
                        const QString &text)
    {
        QTest::newRow(tag) << QString::fromLatin1(form) << QString::fromLatin1(picture) << path << text;
    }

private Q_SLOTS:
    void init() { m_windows = std::make_unique<PlaceWalk::Windows>(); }
    void cleanup() { m_windows.reset(); }

    // A path is a list of points visited in order, and only the info text after the last move is
    // compared, so rows with several points test what the earlier moves leave behind.
    void walk_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("text");

        const char *bunker = "Form_Bunker";
        // The exit lies in front of Image1, so its cell reads as the exit; the cell below is Image1's.
        addWalk("floor 1 exit above Image1", bunker, "Picture1", {{580, 2020}},
                floor1(QStringLiteral("Выход из бункера (-3,-21)")));
        addWalk("floor 1 Image1 at offset (100,580)", bunker, "Picture1", {{580, 2500}},
                floor1(QStringLiteral("Бункер (-3,-20)")));
        addWalk("floor 1 exit", bunker, "Picture1", {{700, 2100}},
                floor1(QStringLiteral("Выход из бункера (-3,-21)")));
        addWalk("floor 1 staircase", bunker, "Picture1", {{1100, 1100}},
                floor1(QStringLiteral("Лестница (-2,-23)")));
        // Cell (2,-21) on floor 1 lists level-12 monsters, so they are spelled out here because
        // floor1() would give level 11.
        addWalk("floor 1 level-12 block, second row band from 460", bunker, "Picture1", {{2980, 1910}},
                withMonsters(QStringLiteral("Бункер (2,-21)"),
                             {QStringLiteral("Лаборант [12]"), QStringLiteral("Военный (капрал) [12]")}));
        // The next row stops after the second move and reads (-2,-19); this one adds a move to
        // (2020,1910) and must end on (0,-20), so the fixed row set by the second move is not what
        // the strip keeps.
        addWalk("floor 1 fixed row, then a dead strip keeps the banded row", bunker, "Picture1",
                {{600, 2500}, {1000, 2900}, {2020, 1910}}, floor1(QStringLiteral("Бункер (0,-20)")));
        addWalk("floor 1 fixed row is written", bunker, "Picture1", {{600, 2500}, {1000, 2900}},
                floor1(QStringLiteral("Бункер (-2,-19)")));
        addWalk("floor 1 box", bunker, "Picture1", {{3000, 1000}}, floor1(QStringLiteral("Бункер (2,-23)")));
        // The picture's corner holds no cell and shows the shared wall text.
        addWalk("floor 1 wall", bunker, "Picture1", {{100, 100}}, kWall);
        // The box is a pixel wider than its picture; the wall behind everything covers that strip too.
        addWalk("floor 1 strip beyond the picture", bunker, "Picture1", {{4325, 2000}}, kWall);
        addWalk("floor 2 staircase lies above Image22", bunker, "Picture2", {{600, 2000}},
                floor2(QStringLiteral("Лестница (-3,-21)")));
        addWalk("floor 2 Image22", bunker, "Picture2", {{1000, 2500}},
                floor2(QStringLiteral("Бункер (этаж - 2) (-2,-20)")));
        addWalk("floor 2 box", bunker, "Picture2", {{3000, 1000}},
                floor2(QStringLiteral("Бункер (этаж - 2) (2,-23)")));
        addWalk("floor 2 bottom row", bunker, "Picture2", {{2500, 3400}},
                floor2(QStringLiteral("Бункер (этаж - 2) (1,-18)")));
        // Unlike floor3(), Image44 adds a third monster line at level 14; the next two pictures
        // list only the first line.
        addWalk("floor 3 Image44 has three monster lines", bunker, "Picture3", {{1500, 500}},
                withMonsters(QStringLiteral("Бункер (этаж - 3) (-1,-24)"),
                             {QStringLiteral("Лаборант [13]"), QStringLiteral("Военный (сержант) [13]"),
                              QStringLiteral("Военный (сержант) [14]")}));
        addWalk("floor 3 Image45 lists the laboratory worker only", bunker, "Picture3", {{2000, 2000}},
                withMonsters(QStringLiteral("Бункер (этаж - 3) (0,-21)"), {QStringLiteral("Лаборант [13]")}));
        addWalk("floor 3 Image46 lists the laboratory worker only", bunker, "Picture3", {{2500, 2000}},
                withMonsters(QStringLiteral("Бункер (этаж - 3) (1,-21)"), {QStringLiteral("Лаборант [13]")}));
        addWalk("floor 3 yellow glow", bunker, "Picture3", {{1000, 1000}},
                withMonsters(QStringLiteral("Жёлтое сияние (-2,-23)"), {QStringLiteral("Лаборант [13]")}));
        addWalk("floor 3 staircase", bunker, "Picture3", {{600, 2000}},
                floor3(QStringLiteral("Лестница (-3,-21)")));
        addWalk("floor 3 right block, third row band", bunker, "Picture3", {{3400, 2400}},
                floor3(QStringLiteral("Бункер (этаж - 3) (3,-20)")));

        const char *antHill = "Form_Myravei";
        addWalk("level 1 passage above the nursery", antHill, "Picture1", {{4400, 1500}},
                nurse(QStringLiteral("Проход в полу (24,2)"), 10));
        addWalk("level 1 nursery, second row band from 460", antHill, "Picture1", {{3500, 1960}},
                nurse(QStringLiteral("Внутри муравейника (22,3)"), 10));
        addWalk("level 1 exit", antHill, "Picture1", {{600, 3000}},
                soldier(QStringLiteral("Выход из муравейника (16,5)"), 10));
        addWalk("level 1 hole in the floor", antHill, "Picture1", {{3400, 500}},
                soldier(QStringLiteral("Дыра в полу (22,0)"), 10));
        addWalk("level 1 column 26, rows 0 … 3", antHill, "Picture1", {{5300, 2000}},
                soldier(QStringLiteral("Внутри муравейника (26,3)"), 10));
        addWalk("level 1 fixed column 18", antHill, "Picture1", {{1500, 2500}},
                soldier(QStringLiteral("Внутри муравейника (18,4)"), 10));
        addWalk("level 1 wall", antHill, "Picture1", {{100, 100}}, kWall);
        // The second move lands in the strip between the two levels, and the text stays the one
        // the exit set.
        addWalk("the strip between the levels leaves the text", antHill, "Picture1",
                {{600, 3000}, {3000, 5000}}, soldier(QStringLiteral("Выход из муравейника (16,5)"), 10));
        // Image37 lies on level 2 but expects level-10 soldiers, where the other level 2 soldier
        // rows expect 11.
        addWalk("level 2 Image37 names level-10 soldiers", antHill, "Picture1", {{1500, 7320}},
                soldier(QStringLiteral("Муравейник (уровень 2) (18,3)"), 10));
        addWalk("level 2 cell (26,7) of the four-cell Image32", antHill, "Picture1", {{5380, 9220}},
                soldier(QStringLiteral("Муравейник (уровень 2) (26,7)"), 11));
        addWalk("level 2 Image31 second cell", antHill, "Picture1", {{5380, 8760}},
                soldier(QStringLiteral("Муравейник (уровень 2) (26,6)"), 11));
        addWalk("level 2 nursery, second row band from 460", antHill, "Picture1", {{3460, 7190}},
                nurse(QStringLiteral("Муравейник (уровень 2) (22,3)"), 11));
        addWalk("level 2 hole in the ceiling", antHill, "Picture1", {{3400, 9200}},
                soldier(QStringLiteral("Дыра в потолке (22,7)"), 11));
        addWalk("level 2 green glow", antHill, "Picture1", {{600, 8200}},
                soldier(QStringLiteral("Зелёное свечение (16,5)"), 11));
        addWalk("level 2 wall", antHill, "Picture1", {{100, 5400}}, kWall);
    }

    // Opens the row's window shown, moves the real pointer over the named picture along the path,
    // and compares the info text after the last move.
    void walk()
    {
        QFETCH(QString, form);
        QFETCH(QString, picture);
        QFETCH(Path, path);
        QFETCH(QString, text);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QWidget *box = child(w, picture);
        QVERIFY(box);
        for (const QPoint &p : path)
            QTest::mouseMove(box, px(p));
        QCOMPARE(w->infoText(), text);
    }

    // All three floors share the window's column and row: a dead strip on floor 2 shows the row set on floor 1.
    void floorsShareTheCell()
    {
        LocationWindow *w = openShown(QStringLiteral("Form_Bunker"));
        QVERIFY(w);
        QTest::mouseMove(child(w, QStringLiteral("Picture1")), px({600, 2500}));
        QCOMPARE(w->infoText(), floor1(QStringLiteral("Бункер (-3,-20)")));
        // The column changes from -3 to 0, while row -20 is still the one floor 1's move at
        // (600,2500) set.
        QTest::mouseMove(child(w, QStringLiteral("Picture2")), px({2020, 1910}));
        QCOMPARE(w->infoText(), floor2(QStringLiteral("Бункер (этаж - 2) (0,-20)")));
    }

    // The text column tells null from empty: QString("") is empty but not null, so those rows
    // expect the info text cleared, while the null stays row expects the wall text to remain.
    void controls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text"); // a null string: the text stays

        const QString stays;
        const auto row = [](const char *form, const char *control, const QString &text) {
            QTest::newRow(
                qPrintable(QString::fromLatin1(form) + QLatin1Char(' ') + QString::fromLatin1(control)))
                << QString::fromLatin1(form) << QString::fromLatin1(control) << text;
        };
        row("Form_Bunker", "Label4", QStringLiteral("Это первый уровень бункера"));
        row("Form_Bunker", "Label3", QStringLiteral("Это второй уровень бункера"));
        row("Form_Bunker", "Label1", QStringLiteral("Это третий уровень бункера"));
        row("Form_Bunker", "Label5(0)", QString(""));
        row("Form_Bunker", "Label5(20)", QString(""));
        row("Form_Bunker", "Label2", stays);
        row("Form_Bunker", "Frame1", QString(""));
        row("Form_Bunker", "Label_Info", QString(""));
        row("Form_Myravei", "Label4(0)", QString(""));
        row("Form_Myravei", "Label4(1)", QString(""));
        row("Form_Myravei", "Label4(17)", QString(""));
        row("Form_Myravei", "Frame1", QString(""));
        row("Form_Myravei", "Label_Info", QString(""));
    }

    // Sets a known start by putting the pointer on the first picture's corner, which reads as the
    // wall, then moves onto the control; rows that change the text are then moved back and out to
    // the window's bottom-right corner, where the text must be empty.
    void controls()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, text);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QTest::mouseMove(w->picture(0), QPoint(3, 3));
        QCOMPARE(w->infoText(), kWall);
        QWidget *c = child(w, control);
        QVERIFY2(c, qPrintable(control));
        // A hidden control takes no pointer moves, so without this check a stays row would pass on
        // the wall text for the wrong reason.
        QVERIFY(c->isVisible());
        // Near the bottom right corner: inside the frame's border, away from the label it holds.
        QTest::mouseMove(c, QPoint(c->width() - 3, c->height() - 3));
        QCOMPARE(w->infoText(), text.isNull() ? kWall : text);
        if (text.isNull())
            return;
        // Returning to the wall first means the empty text below comes from the move to the
        // window's corner, not from the control.
        QTest::mouseMove(w->picture(0), QPoint(3, 3));
        QTest::mouseMove(w, QPoint(w->width() - 2, w->height() - 2));
        QCOMPARE(w->infoText(), QString());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("bunker") << QStringLiteral("Form_Bunker");
        QTest::newRow("ant hill") << QStringLiteral("Form_Myravei");
    }

    // Pictures, captions, legend and frame stay inside the window and never cover each other, and every
    // caption's text fits its label.
    void layout()
    {
        // Takes only the window's direct children and checks every pair once (i < j); more than
        // four parts are required.
        QFETCH(QString, form);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QList<QWidget *> parts;
        for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            parts.append(c);
        QVERIFY(parts.size() > 4);
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY2(w->rect().contains(parts[i]->geometry()), qPrintable(parts[i]->objectName()));
            for (int j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                         qPrintable(parts[i]->objectName() + QLatin1Char(' ') + parts[j]->objectName()));
            if (auto *l = qobject_cast<QLabel *>(parts[i])) {
                // The text's wrapped bounding box, laid out with the label's own alignment, must
                // lie inside the label, so a caption too long for its label reaches past the rect
                // and fails with the label's name.
                const QRect need = l->fontMetrics().boundingRect(
                    l->rect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
                QVERIFY2(l->rect().contains(need), qPrintable(l->objectName()));
            }
        }
    }

    // An empty tooltip means that no tooltip may show.
    void messages_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("title"); // empty: no message

        const QString box = QStringLiteral("Ящик");
        const QString boxTip = QStringLiteral(" Тут находится ящик ");
        const auto row = [](const char *tag, const char *form, const char *picture, QPoint point,
                            const QString &tip, const QString &title) {
            QTest::newRow(tag) << QString::fromLatin1(form) << QString::fromLatin1(picture) << point << tip
                               << title;
        };
        row("floor 1 box", "Form_Bunker", "Picture1", {3000, 1000}, boxTip, box);
        // Floors 2 and 3 place a box at the same point and expect floor 1's tooltip and message.
        row("floor 2 box runs floor 1's", "Form_Bunker", "Picture2", {3000, 1000}, boxTip, box);
        row("floor 3 box runs floor 1's", "Form_Bunker", "Picture3", {3000, 1000}, boxTip, box);
        row("yellow glow", "Form_Bunker", "Picture3", {1000, 1000}, QString(),
            QStringLiteral("Жёлтое сияние (-2,-23)"));
        row("exit", "Form_Bunker", "Picture1", {600, 2000}, QString(), QString());
        row("staircase", "Form_Bunker", "Picture2", {1000, 1000}, QString(), QString());
        row("green glow", "Form_Myravei", "Picture1", {600, 8200}, QString(),
            QStringLiteral("Зелёное свечение (16,5)"));
        row("passage at (22,4)", "Form_Myravei", "Picture1", {3400, 2500}, kPassageTip, QString());
        row("passage at (24,2)", "Form_Myravei", "Picture1", {4400, 1500}, kPassageTip, QString());
        row("hole", "Form_Myravei", "Picture1", {3400, 9200}, QString(), QString());
    }

    // The spy is made before the window opens, so it records every message box shown during the
    // row; the tooltip is raised with a synthetic help event rather than by hovering, and the
    // double-click must leave the info text as it was.
    void messages()
    {
        QFETCH(QString, form);
        QFETCH(QString, picture);
        QFETCH(QPoint, point);
        QFETCH(QString, tooltip);
        QFETCH(QString, title);
        MessageBoxSpy spy;
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QWidget *box = child(w, picture);
        const QPoint at = px(point);

        QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &help);
        if (tooltip.isEmpty()) {
            // A tooltip left visible with empty text also passes.
            QVERIFY(!QToolTip::isVisible() || QToolTip::text().isEmpty());
        } else {
            // Waits for the tip, then hides it and waits until it is gone, so no tooltip is still
            // up when the next row checks for none.
            QTRY_COMPARE(QToolTip::text(), tooltip);
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }

        QTest::mouseMove(box, at);
        const QString before = w->infoText();
        QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(w->infoText(), before);
        if (title.isEmpty()) {
            QVERIFY(spy.shown.isEmpty());
            return;
        }
        // Exactly one message is allowed, so a second box from the double-click fails here.
        QCOMPARE(spy.shown.size(), 1);
        const MessageBox::Shown &shown = spy.shown.first();
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.icon, MessageBox::Information);
        QCOMPARE(shown.buttons, MessageBox::Ok);
        // The message text depends on the title for the box and otherwise on the form; its lines
        // are joined with \r\n.
        if (title == QStringLiteral("Ящик"))
            QCOMPARE(shown.text, QStringLiteral("Попробуйте открыть ящик... Нашли зелёнку?"));
        else if (form == QStringLiteral("Form_Bunker"))
            QCOMPARE(shown.text,
                     QStringLiteral("Статы: (+4 к силе, ловкости, удаче);\r\nДеньги: (500 монет в час)"));
        else
            QCOMPARE(shown.text,
                     QStringLiteral("Статы: (+1 к ловкости, удаче);\r\nДеньги: (1200 монет в час)"));
    }
};

BRELK_TEST(BunkerAntHillWalkTest)
#include "bunkerantwalktest.moc"
