// Every place's window walked with real pointer moves, double-clicks and tooltips: the houses, the wreckage
// cave, the crypts, the burrow, the town's and the well's menus, the laboratory, the hangar, the cave, the mine,
// the catacombs, the sewer, the bunker and the ant hill (the bath house has its own walk in
// locationwindowtest.cpp). Points are twips of the picture named in the row (Picture1 unless said); the pointer
// lands on the pixel that holds them, so the window sees the point rounded down to a multiple of 15.
#include "placewalk.h"

#include "atlas/locationwindow.h"
#include "atlas/registry.h"
#include "support/gui.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace Atlas;
using Gui::child;
using Gui::doubleClick;
using Gui::px;

namespace {

// The blank line that withMonsters puts between a head and its monsters. kBandit, kRat and kDog
// each begin with it, so head + kBandit reads the same as withMonsters(head, {"Бандит (молодой)
// [15]"}).
const QString kBreak = QStringLiteral("\r\n\r\n");
const QString kBandit = kBreak + QStringLiteral("Бандит (молодой) [15]");
// Each of these single-monster tails is the only monster line its place lists, so a row expects
// just the head and its tail.
const QString kRat = kBreak + QStringLiteral("Пещерный мутокрыс [4]");
const QString kDog = kBreak + QStringLiteral("Большая мутособака [9]");
using PlaceWalk::kWall;
// The info text a menu window (the town or the well) must show right after it opens, and again
// when the pointer rests on its frame or Label_Info.
const QString kPrompt = QStringLiteral("Подведите указатель мыши к интересующему Вас действию.");
// The far vault of the big crypt is written with a Latin C.
const QString kFarVault = QLatin1Char('C') + QStringLiteral("клеп (-3,22)");

using PlaceWalk::Path;
using Descriptions = QMap<int, QString>; // a few item descriptions, by item number

using PlaceWalk::withMonsters;

// Laboratory heads on its two floors differ only in the worker's level, 14 against 15. Rows left
// of the strip at x 4500 use lab1, and rows right of it use lab2.
QString lab1(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [14]")});
}
QString lab2(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [15]")});
}
// Every catacombs cell walked here lists the same three level-16 monsters in this order, so the
// rows differ only in their heads.
QString catacombs(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Панцирник [16]"), QStringLiteral("Крохобор [16]"),
                               QStringLiteral("Сверлячок [16]")});
}
// The sewer's one monster carries a level range, "[1-3]", which is kept as plain text in the
// expected string.
QString sewer(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Крыса-мутант [1-3]")});
}

// floor1, floor2 and floor3 are the bunker's usual monster pairs. Rows whose cells list other
// monsters build their text with withMonsters directly instead.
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
// soldier and nurse serve the ant hill. The level is left to the row because level 1 uses 10 and
// most of level 2 uses 11: soldier(h, 11) ends with "[11]".
QString soldier(const QString &head, int level)
{
    return withMonsters(head, {QStringLiteral("Здоровый муравей-солдат [%1]").arg(level)});
}
QString nurse(const QString &head, int level)
{
    return withMonsters(head, {QStringLiteral("Здоровый муравей-нянька [%1]").arg(level)});
}

// The leading and trailing spaces belong to the expected tooltip, since messages compares it
// exactly with QTRY_COMPARE.
const QString kPassageTip =
    QStringLiteral(" В полу Вы видите проход, который, похоже, ведет на нижние уровни муравейника ");

// In a row of the reactions table: the wall's text stays.
const QString kStays = QStringLiteral("<the wall text stays>");

} // namespace

// Runs every place's walk, message, reaction, title, menu and layout check. Each test function row
// gets its own windows through init and cleanup, so text, highlights or cells stored by one row
// cannot reach the next.
class PlaceWalkTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaceWalk::Windows> m_windows;

    // Returns nullptr when the form cannot be opened or its window is never exposed; every caller
    // stops at QVERIFY(w) in that case.
    LocationWindow *openShown(const QString &form) { return m_windows->openShown(form); }
    // Item numbers start at 2, so Label2 is reported as 2. Comparing the result with {n} checks
    // that item n alone is drawn on. Comparing with {} checks that none is, and a half-drawn item
    // fails both because it yields {-1}.
    static QList<int> highlighted(LocationWindow *w) { return PlaceWalk::highlighted(w); }

    // The values go in as form, picture, path, text. That order must match the addColumn calls in
    // walk_data, and picture falls back to Picture1.
    static void walkRow(const char *tag, const QString &form, const Path &path, const QString &text,
                        const QString &picture = QStringLiteral("Picture1"))
    {
        QTest::newRow(tag) << form << picture << path << text;
    }
    // Used for the bunker and ant hill rows, which name their picture as Latin-1 text. Unlike
    // walkRow, the picture comes before the path here.
    static void addWalk(const char *tag, const char *form, const char *picture, const Path &path,
                        const QString &text)
    {
        walkRow(tag, QString::fromLatin1(form), path, text, QString::fromLatin1(picture));
    }
    // The values go in as form, picture, point, tooltip, title, text, matching messages_data's
    // columns, even though picture is the last parameter here so that it can default to Picture1.
    static void messageRow(const char *tag, const QString &form, QPoint point, const QString &tooltip,
                           const QString &title, const QString &text,
                           const QString &picture = QStringLiteral("Picture1"))
    {
        QTest::newRow(tag) << form << picture << point << tooltip << title << text;
    }

private Q_SLOTS:
    // Runs before each row. Windows builds its owner widget before LocationWindows, and its
    // destructor resets the windows first, so cleanup tears them down while their owner still
    // exists.
    void init() { m_windows = std::make_unique<PlaceWalk::Windows>(); }
    void cleanup() { m_windows.reset(); }

    // A row gives a path of picture points in twips, moved over in order, and the info text
    // expected after the last move. kWall means the last point lies on a wall, and an empty string
    // means the last move must clear the text.
    void walk_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("text");

        // The coordinates in a head name the cell under the pointer. Every house-1 cell carries
        // the young bandit, while the wall text has no monster line.
        walkRow("house 1: box over the range", "Form_Dom1", Path{{600, 600}}, "Зона (-22,-7)" + kBandit);
        walkRow("house 1: middle room", "Form_Dom1", Path{{1140, 1140}}, "Зона (-21,-6)" + kBandit);
        // The second point lands in a strip that names no cell, so the text written at (1140,1140)
        // must survive. A one-point path could not show that.
        walkRow("house 1: dead strips keep the cell", "Form_Dom1", Path{{1140, 1140}, {1425, 1425}},
                "Зона (-21,-6)" + kBandit);
        walkRow("house 1: exit", "Form_Dom1", Path{{1600, 1600}}, "Выход из дома (-20,-5)" + kBandit);
        walkRow("house 1: wall", "Form_Dom1", Path{{105, 105}}, kWall);

        // In house 2 the exit sits top left and the box bottom right, the reverse of house 1's
        // layout in these rows.
        walkRow("house 2: exit", "Form_Dom2", Path{{600, 600}}, "Выход из дома (-19,-3)" + kBandit);
        walkRow("house 2: box", "Form_Dom2", Path{{1600, 1600}}, "Зона (-17,-1)" + kBandit);
        walkRow("house 2: top row", "Form_Dom2", Path{{1140, 600}}, "Зона (-18,-3)" + kBandit);
        // The first pixel row already belongs to the raised wall: y 15 is exactly one pixel down.
        walkRow("house 2: raised wall covers the top edge", "Form_Dom2", Path{{105, 15}}, kWall);
        // The raised wall stops 255 twips short of the picture's bottom: there the text stays.
        walkRow("house 2: below the wall", "Form_Dom2", Path{{600, 600}, {105, 2250}},
                "Выход из дома (-19,-3)" + kBandit);

        // The wreckage cave's rows carry the rat, except the dark nook, which names a bigger one
        // of level 5.
        walkRow("wreckage: exit", "Form_Oblomki", Path{{600, 600}}, "Выход из пещеры (6,-3)" + kRat);
        walkRow("wreckage: dark nook", "Form_Oblomki", Path{{1600, 1600}},
                "Темный закоулок пещеры (8,-1)" + kBreak + "Большой пещерный мутокрыс [5]");
        walkRow("wreckage: cave", "Form_Oblomki", Path{{1140, 600}}, "Пещера (7,-3)" + kRat);
        walkRow("wreckage: wall", "Form_Oblomki", Path{{2300, 2300}}, kWall);

        // In crypt 1 the exit is at the bottom left and the vault at the top right. Both cells
        // list the same level-8 monster.
        walkRow("crypt 1: exit bottom left", "Form_Sklep1", Path{{600, 1600}},
                "Выход из склепа (-8,13)" + kBreak + "Мертвяк [8]");
        walkRow("crypt 1: far vault", "Form_Sklep1", Path{{1600, 600}},
                "Склеп (-6,11)" + kBreak + "Мертвяк [8]");
        walkRow("crypt 1: wall", "Form_Sklep1", Path{{2300, 105}}, kWall);

        // kFarVault starts with a Latin C. The exact QCOMPARE in walk would fail if the window
        // wrote a Cyrillic С there, and this vault alone lists a level-10 monster.
        walkRow("crypt 2: far vault, Latin C", "Form_Sklep2", Path{{3000, 3000}},
                kFarVault + kBreak + "Мертвяк [10]");
        walkRow("crypt 2: exit", "Form_Sklep2", Path{{600, 600}},
                "Выход из склепа (-8,17)" + kBreak + "Мертвяк [9]");
        walkRow("crypt 2: hall", "Form_Sklep2", Path{{2010, 1500}}, "Склеп (-5,19)" + kBreak + "Мертвяк [9]");
        walkRow("crypt 2: lower vault", "Form_Sklep2", Path{{2415, 2415}},
                "Склеп (-4,21)" + kBreak + "Мертвяк [9]");
        // This is the first move since the window opened and it lands on a band bound, so no cell
        // has been stored yet and the head expects (0,0). Fifteen twips further, at (2415,2415),
        // the same rooms read (-4,21).
        walkRow("crypt 2: first move on a band bound", "Form_Sklep2", Path{{2400, 2400}},
                "Склеп (0,0)" + kBreak + "Мертвяк [9]");
        walkRow("crypt 2: wall", "Form_Sklep2", Path{{3600, 3600}}, kWall);

        // All burrow cells list the big dog except the exit, whose row expects the head alone with
        // no kBreak.
        walkRow("burrow: passage end", "Form_Nora", Path{{2460, 2980}}, "Нора мутособак (0,16)" + kDog);
        walkRow("burrow: side chamber", "Form_Nora", Path{{2500, 2500}}, "Нора мутособак (0,15)" + kDog);
        // x 600 falls in a fixed column, giving column -4, while y 2600 still picks row 15 from
        // its band.
        walkRow("burrow: fixed column", "Form_Nora", Path{{600, 2600}}, "Нора мутособак (-4,15)" + kDog);
        // A fixed row stores nothing: the dead strip shows the row last named by a band.
        walkRow("burrow: fixed row, then a dead strip", "Form_Nora",
                Path{{1100, 1100}, {2460, 2980}, {600, 2390}}, "Нора мутособак (-4,12)" + kDog);
        walkRow("burrow: exit without monsters", "Form_Nora", Path{{1100, 600}}, "Выход (-3,11)");
        walkRow("burrow: wall", "Form_Nora", Path{{3000, 600}}, kWall);

        // The laboratory's floors lie side by side on one picture. The blue glow (6800,560) and
        // the exit (2000,560) share the cell (6,21) but differ in head and monster level.
        const QString lab = QStringLiteral("Form_Laborat");
        walkRow("lab exit above its block", lab, Path{{2000, 560}},
                lab1(QStringLiteral("Выход из лаборатории (6,21)")));
        walkRow("lab blue glow, same cell", lab, Path{{6800, 560}},
                lab2(QStringLiteral("Синее сияние (6,21)")));
        // The trailing space after "(6,25)" is part of the expected text.
        walkRow("lab (6,25) keeps its space", lab, Path{{2000, 2500}},
                lab1(QStringLiteral("Лаборатория 17 (6,25) ")));
        walkRow("lab floor 2 (6,25)", lab, Path{{6800, 2500}},
                lab2(QStringLiteral("Лаборатория 17 (этаж - 2) (6,25) ")));
        walkRow("lab stairs floor 2", lab, Path{{6800, 2000}}, lab2(QStringLiteral("Лестница (6,24)")));
        // Offset 465 lies in the early second band (460,940); a regular band would leave the row at 0.
        walkRow("lab tall block second row", lab, Path{{585, 1425}},
                lab1(QStringLiteral("Лаборатория 17 (3,23)")));
        // The first point sets row 23 (column 3). The second point's row falls in the dead strip
        // named in the tag, so the head keeps row 23 while its column becomes 4.
        walkRow("lab tall block dead strip 1900..1920 keeps the row", lab, Path{{585, 1425}, {1080, 2865}},
                lab1(QStringLiteral("Лаборатория 17 (4,23)")));
        walkRow("lab tall block last row", lab, Path{{585, 3330}},
                lab1(QStringLiteral("Лаборатория 17 (3,26)")));
        walkRow("lab right block third row", lab, Path{{2895, 1905}},
                lab1(QStringLiteral("Лаборатория 17 (8,24)")));
        // y 3390 lies in a fixed row, so the head names 27 without taking it from a band.
        walkRow("lab fixed row 27", lab, Path{{1935, 3390}}, lab1(QStringLiteral("Лаборатория 17 (6,27)")));
        walkRow("lab top block", lab, Path{{2430, 990}}, lab1(QStringLiteral("Лаборатория 17 (7,22)")));
        walkRow("lab floor 2 tall block", lab, Path{{5775, 1905}},
                lab2(QStringLiteral("Лаборатория 17 (этаж - 2) (4,24)")));
        // The first point reads (7,22) on floor 1. The second, on floor 2, expects column 7 with
        // its own row 26.
        walkRow("lab floors share the column", lab, Path{{2430, 990}, {6705, 2910}},
                lab2(QStringLiteral("Лаборатория 17 (этаж - 2) (7,26)")));
        walkRow("lab wall floor 1", lab, Path{{100, 100}}, kWall);
        walkRow("lab wall floor 2", lab, Path{{9000, 4200}}, kWall);
        // (4500,2000) lies between the two floors, so the floor-1 exit text written by the first
        // point stays.
        walkRow("lab strip between the floors", lab, Path{{2000, 560}, {4500, 2000}},
                lab1(QStringLiteral("Выход из лаборатории (6,21)")));

        const QString hangar = QStringLiteral("Form_Angar");
        // The hangar itself lists the level-17 rat and its cave the level-18 tail; the yellow
        // flicker names a third monster, built inline. The heads arrive as UTF-8 char literals,
        // hence QString::fromUtf8.
        const auto rat = [](const char *head) {
            return withMonsters(QString::fromUtf8(head), {"Мутокрыс [17]"});
        };
        const auto tail = [](const char *head) {
            return withMonsters(QString::fromUtf8(head), {"Шипохвост [18]"});
        };
        walkRow("hangar exit", hangar, Path{{500, 500}}, rat("Выход из Ангара (24,-14)"));
        walkRow("hangar way down", hangar, Path{{2000, 2500}}, rat("Спуск в пещеру (27,-10)"));
        walkRow("hangar cave way up", hangar, Path{{3900, 560}}, tail("Выход из пещеры (27,-10)"));
        walkRow("hangar yellow flicker", hangar, Path{{7300, 560}},
                withMonsters(QStringLiteral("Жёлтое мерцание (34,-10)"),
                             {QStringLiteral("Большой Шипохвост [19]")}));
        walkRow("hangar spot inside", hangar, Path{{1000, 1000}}, rat("Ангар (25,-13)"));
        walkRow("hangar top row", hangar, Path{{1950, 510}}, rat("Ангар (27,-14)"));
        // A fixed row is written but not stored: the dead strip after it shows the last banded row.
        walkRow("hangar fixed row, then a dead strip", hangar, Path{{510, 990}, {1950, 510}, {510, 1425}},
                rat("Ангар (24,-13)"));
        walkRow("hangar cave block", hangar, Path{{4335, 1455}}, tail("Пещера (28,-8)"));
        // (4335,1455) gives (28,-8). The second point lies in a fixed column, which sets the
        // column to 32 and keeps row -8.
        walkRow("hangar cave fixed column keeps the row", hangar, Path{{4335, 1455}, {6270, 945}},
                tail("Пещера (32,-8)"));
        walkRow("hangar cave fixed row", hangar, Path{{5310, 2430}}, tail("Пещера (30,-6)"));
        walkRow("hangar wall", hangar, Path{{3000, 3000}}, kWall);

        const QString cave = QStringLiteral("Form_Pesera");
        // The (2,12) spot lists two monsters; this string is shared by the first cave row only.
        const QString zombieRat2 =
            withMonsters(QStringLiteral("Пещера (2,12)"),
                         {QStringLiteral("Зомби [9]"), QStringLiteral("Большая крыса [9]")});
        walkRow("cave spot (2,12)", cave, Path{{1000, 1500}}, zombieRat2);
        // The middle point reads (2,12), yet the third point's text names (1,10). The spot in
        // between does not carry its cell into what (945,945) reads.
        walkRow("cave spot leaves the stored cell", cave, Path{{510, 510}, {1000, 1500}, {945, 945}},
                withMonsters(QStringLiteral("Пещера (1,10)"),
                             {QStringLiteral("Зомби [9]"), QStringLiteral("Большая крыса [9]")}));
        walkRow("cave hole in the floor", cave, Path{{500, 1500}},
                withMonsters(QStringLiteral("Дыра в полу (1,12)"), {QStringLiteral("Большая крыса [9]")}));
        walkRow("cave exit", cave, Path{{3400, 2000}},
                withMonsters(QStringLiteral("Выход из пещеры (7,13)"), {QStringLiteral("Летучая мышь [9]")}));
        // A level-1 fixed row here lists the zombie with the bat instead of the rat.
        walkRow("cave level 1 fixed row", cave, Path{{3330, 1470}},
                withMonsters(QStringLiteral("Пещера (6,12)"),
                             {QStringLiteral("Зомби [9]"), QStringLiteral("Летучая мышь [9]")}));
        // Points right of the strip at x 4500 are on level 2, whose monsters are level 10; level 1
        // lists level 9.
        walkRow("cave hole in the ceiling", cave, Path{{5800, 500}},
                withMonsters(QStringLiteral("Дыра в потолке (1,12)"), {QStringLiteral("Летучая мышь [10]")}));
        walkRow("cave level 2 front block", cave, Path{{6270, 1470}},
                withMonsters(QStringLiteral("Пещера (2,14)"),
                             {QStringLiteral("Зомби [10]"), QStringLiteral("Большая крыса [10]")}));
        walkRow("cave level 2 first cell", cave, Path{{5310, 510}},
                withMonsters(QStringLiteral("Пещера (0,12)"), {QStringLiteral("Летучая мышь [10]")}));
        walkRow(
            "cave yellow glow", cave, Path{{6800, 2900}},
            withMonsters(QStringLiteral("Жёлтое свечение (3,17)"), {QStringLiteral("Большая крыса [10]")}));
        // The second point lies between the two levels and leaves the hole-in-the-ceiling text as
        // it was.
        walkRow("cave strip between the levels", cave, Path{{5800, 500}, {4500, 1000}},
                withMonsters(QStringLiteral("Дыра в потолке (1,12)"), {QStringLiteral("Летучая мышь [10]")}));
        walkRow("cave wall level 2", cave, Path{{7600, 3800}}, kWall);

        const QString mine = QStringLiteral("Form_Saxta");
        // Mine heads without monsters, like these two, expect the head alone with no blank line.
        walkRow("mine shaft without monsters", mine, Path{{585, 1455}}, QStringLiteral("Шахта (-16,4)"));
        walkRow("mine exit alone", mine, Path{{500, 500}}, QStringLiteral("Выход (-16,2)"));
        walkRow("mine drift row 7", mine, Path{{2445, 2910}},
                withMonsters(QStringLiteral("Шахта (-12,7)"), {QStringLiteral("Зомби [11]")}));
        walkRow("mine corner (-11,7)", mine, Path{{2900, 2900}},
                withMonsters(QStringLiteral("Шахта (-11,7)"),
                             {QStringLiteral("Зомби [11]"), QStringLiteral("Большая крыса [11]")}));
        walkRow("mine corner (-11,12)", mine, Path{{2900, 5300}},
                withMonsters(QStringLiteral("Шахта (-11,12)"),
                             {QStringLiteral("Большая крыса [11]"), QStringLiteral("Летучая мышь [11]")}));
        walkRow(
            "mine blue glow", mine, Path{{500, 5300}},
            withMonsters(QStringLiteral("Синее свечение (-16,12)"), {QStringLiteral("Летучая мышь [11]")}));
        // The first point writes the exit text. The second lands on rock and must replace it with
        // the wall text.
        walkRow("mine rock rectangles 5 and 6", mine, Path{{500, 500}, {1200, 2700}}, kWall);
        // Here the strip does not keep the text: after the exit, a move to y 2850 must leave the
        // text empty.
        walkRow("mine open strip below 2800", mine, Path{{500, 500}, {1200, 2850}}, QString());
        walkRow("mine open-ended rectangle 7", mine, Path{{3700, 6100}}, kWall);
        walkRow("mine rectangle 2", mine, Path{{1005, 3510}}, kWall);
        // Moving onto a decoration empties the text. The next row shows it also wins over the rock
        // it lies on, which would otherwise give kWall.
        walkRow("mine decoration is silent", mine, Path{{500, 500}, {2500, 1200}}, QString());
        walkRow("mine decoration lies over the rock", mine, Path{{500, 500}, {3000, 300}}, QString());

        const QString catacomb = QStringLiteral("Form_Katakomb");
        // The green glow sits among the catacombs cells but keeps the same three monsters.
        walkRow("catacombs green glow", catacomb, Path{{2500, 2900}},
                catacombs(QStringLiteral("Зеленое сияние (15,-13)")));
        walkRow("catacombs left column bottom", catacomb, Path{{510, 3870}},
                catacombs(QStringLiteral("Катакомбы (11,-11)")));
        walkRow("catacombs right column bottom", catacomb, Path{{3390, 3870}},
                catacombs(QStringLiteral("Катакомбы (17,-11)")));
        walkRow("catacombs top row end", catacomb, Path{{3390, 510}},
                catacombs(QStringLiteral("Катакомбы (17,-18)")));
        walkRow("catacombs inner passage", catacomb, Path{{2430, 1470}},
                catacombs(QStringLiteral("Катакомбы (15,-16)")));
        walkRow("catacombs wall", catacomb, Path{{100, 100}}, kWall);

        const QString canal = QStringLiteral("Form_Kanal");
        // The one-cell wall lies in front of the block at (2000,3400), so the wall text wins over
        // a sewer cell.
        walkRow("sewer one-cell wall over its block", canal, Path{{2000, 3400}}, kWall);
        walkRow("sewer first block", canal, Path{{585, 585}}, sewer(QStringLiteral("Канализация (-5,2)")));
        walkRow("sewer block corner", canal, Path{{2430, 3870}}, sewer(QStringLiteral("Канализация (-1,9)")));
        walkRow("sewer spot (-4,9)", canal, Path{{1000, 3900}}, sewer(QStringLiteral("Канализация (-4,9)")));
        walkRow("sewer long column", canal, Path{{510, 3870}}, sewer(QStringLiteral("Канализация (-5,9)")));
        // y 5 twips rounds down to 0, the first pixel row, which is wall.
        walkRow("sewer wall at the top edge", canal, Path{{100, 5}}, kWall);

        // A const char* because addWalk takes Latin-1 char pointers.
        const char *bunker = "Form_Bunker";
        // The exit lies in front of Image1, so its cell reads as the exit; the cell below is Image1's.
        addWalk("floor 1 exit above Image1", bunker, "Picture1", {{580, 2020}},
                floor1(QStringLiteral("Выход из бункера (-3,-21)")));
        // Image1 lies just below the exit; this point is Image1's cell, one row under the exit's
        // -21.
        addWalk("floor 1 Image1 at offset (100,580)", bunker, "Picture1", {{580, 2500}},
                floor1(QStringLiteral("Бункер (-3,-20)")));
        addWalk("floor 1 exit", bunker, "Picture1", {{700, 2100}},
                floor1(QStringLiteral("Выход из бункера (-3,-21)")));
        addWalk("floor 1 staircase", bunker, "Picture1", {{1100, 1100}},
                floor1(QStringLiteral("Лестница (-2,-23)")));
        // This floor-1 block lists floor-2 monsters of level 12, so it is built with withMonsters
        // instead of floor1.
        addWalk("floor 1 level-12 block, second row band from 460", bunker, "Picture1", {{2980, 1910}},
                withMonsters(QStringLiteral("Бункер (2,-21)"),
                             {QStringLiteral("Лаборант [12]"), QStringLiteral("Военный (капрал) [12]")}));
        // With two points the fixed row at (1000,2900) is written as (-2,-19), as the next row
        // shows. The third point, in a dead strip, expects row -20 from (600,2500) with its own
        // column 0.
        addWalk("floor 1 fixed row, then a dead strip keeps the banded row", bunker, "Picture1",
                {{600, 2500}, {1000, 2900}, {2020, 1910}}, floor1(QStringLiteral("Бункер (0,-20)")));
        addWalk("floor 1 fixed row is written", bunker, "Picture1", {{600, 2500}, {1000, 2900}},
                floor1(QStringLiteral("Бункер (-2,-19)")));
        addWalk("floor 1 box", bunker, "Picture1", {{3000, 1000}}, floor1(QStringLiteral("Бункер (2,-23)")));
        addWalk("floor 1 wall", bunker, "Picture1", {{100, 100}}, kWall);
        // The box is a pixel wider than its picture; the wall behind everything covers that strip too.
        addWalk("floor 1 strip beyond the picture", bunker, "Picture1", {{4325, 2000}}, kWall);
        // Picture2 is floor 2, and its heads carry "(этаж - 2)" except the staircase.
        addWalk("floor 2 staircase lies above Image22", bunker, "Picture2", {{600, 2000}},
                floor2(QStringLiteral("Лестница (-3,-21)")));
        addWalk("floor 2 Image22", bunker, "Picture2", {{1000, 2500}},
                floor2(QStringLiteral("Бункер (этаж - 2) (-2,-20)")));
        addWalk("floor 2 box", bunker, "Picture2", {{3000, 1000}},
                floor2(QStringLiteral("Бункер (этаж - 2) (2,-23)")));
        addWalk("floor 2 bottom row", bunker, "Picture2", {{2500, 3400}},
                floor2(QStringLiteral("Бункер (этаж - 2) (1,-18)")));
        // withMonsters joins three lines here; two sergeants of different levels stand in one
        // cell.
        addWalk("floor 3 Image44 has three monster lines", bunker, "Picture3", {{1500, 500}},
                withMonsters(QStringLiteral("Бункер (этаж - 3) (-1,-24)"),
                             {QStringLiteral("Лаборант [13]"), QStringLiteral("Военный (сержант) [13]"),
                              QStringLiteral("Военный (сержант) [14]")}));
        // Images 45 and 46 list only the level-13 worker, unlike floor3's usual pair.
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
        // Level 1 of the ant hill sits in the upper part of Picture1, with the nursery rows using
        // nurse and the rest soldier, both at level 10.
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
        // The second point lies between the two levels and keeps the exit text.
        addWalk("the strip between the levels leaves the text", antHill, "Picture1",
                {{600, 3000}, {3000, 5000}}, soldier(QStringLiteral("Выход из муравейника (16,5)"), 10));
        // Level 2 lies lower on the same Picture1, from about y 7190 down. Its wall is at y 5400,
        // and Image37 still lists level-10 soldiers while most level-2 cells list level 11.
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
    // Opens the row's window, moves to a background corner, walks the path over the named picture
    // and compares the info text exactly, \r\n separators and trailing spaces included.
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
        // From the background, which leaves the empty text as it is: a move to where the pointer already is
        // would not be delivered.
        const QPoint corner(w->width() - 2, w->height() - 2);
        // Fails when a child covers the corner, because the move to the corner must reach the
        // window's background rather than a control that could set text.
        QVERIFY(!w->childAt(corner));
        QTest::mouseMove(w, corner);
        // Points are sent relative to the picture widget box, not the window, so a row's twips are
        // picture coordinates.
        for (const QPoint &pt : path)
            QTest::mouseMove(box, px(pt));
        QCOMPARE(w->infoText(), text);
    }

    // A tooltip where the row names one (none elsewhere), then a double-click: the box it shows (none where the
    // row has no title), and the text under the pointer stays.
    void messages_data()
    {
        // These columns must follow messageRow's order: form, picture, point, tooltip, title,
        // text.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        // The house boxes show a tooltip and, on double-click, an information box titled with the
        // first string and holding the second.
        messageRow("house 1 box", "Form_Dom1", QPoint(600, 600), " Тут находится ящик ", "Ящик",
                   "В этом ящике находится смарт-карта");
        messageRow("house 2 box", "Form_Dom2", QPoint(1600, 1600), " Тут находится ящик ", "Ящик",
                   "Попробуйте открыть ящик... Нашли зелёнку?");
        // The nook has no tooltip but still opens a box, and its text spans two lines joined by
        // \r\n.
        messageRow("wreckage nook", "Form_Oblomki", QPoint(1600, 1600), QString(), "Темный закоулок пещеры",
                   "Убив мутокрыса, можно пошарить в темноте.\r\n"
                   "Возможно, Вы найдёте шкуру убитого животного!");
        // Rows with an empty title expect no box at all; here the tooltip is empty too.
        messageRow("house 2 exit says nothing", "Form_Dom2", QPoint(600, 600), QString(), QString(),
                   QString());
        messageRow("crypt 2 far vault says nothing", "Form_Sklep2", QPoint(3000, 3000), QString(), QString(),
                   QString());

        // The glows' boxes are titled with the same head the walk rows expect, and their texts
        // join two lines with \r\n.
        messageRow("lab blue glow", QStringLiteral("Form_Laborat"), QPoint(6800, 560), QString(),
                   QStringLiteral("Синее сияние (6,21)"),
                   QStringLiteral("Статы: (+10 к силе, ловкости, удаче);\r\nДеньги: (500 монет в час)"));
        messageRow("lab exit says nothing", QStringLiteral("Form_Laborat"), QPoint(2000, 560), QString(),
                   QString(), QString());
        messageRow("hangar yellow flicker", QStringLiteral("Form_Angar"), QPoint(7300, 560), QString(),
                   QStringLiteral("Жёлтое мерцание (34,-10)"),
                   QStringLiteral("Статы: (+15 к силе, ловкости, удаче);\r\nДеньги: (900 монет в час)"));
        messageRow("hangar way down says nothing", QStringLiteral("Form_Angar"), QPoint(2000, 2500),
                   QString(), QString(), QString());
        messageRow("cave yellow glow", QStringLiteral("Form_Pesera"), QPoint(6800, 2900), QString(),
                   QStringLiteral("Жёлтое свечение (3,17)"),
                   QStringLiteral("Статы: (+1 к силе);\r\nДеньги: (1000 монет в час)"));
        messageRow("mine blue glow", QStringLiteral("Form_Saxta"), QPoint(500, 5300), QString(),
                   QStringLiteral("Синее свечение (-16,12)"),
                   QStringLiteral("Статы: (+1 к силе, ловкости);\r\nДеньги: (1200 монет в час)"));
        messageRow("catacombs green glow", QStringLiteral("Form_Katakomb"), QPoint(2500, 2900), QString(),
                   QStringLiteral("Зеленое сияние (15,-13)"),
                   QStringLiteral("Статы: (+20 к силе);\r\nДеньги: (500 монет в час)"));

        // Shared by the three bunker box rows: every floor's box expects the same tooltip, title
        // and text.
        const QString box = QStringLiteral("Ящик");
        const QString boxTip = QStringLiteral(" Тут находится ящик ");
        const QString boxText = QStringLiteral("Попробуйте открыть ящик... Нашли зелёнку?");
        // Converts the Latin-1 names and passes the picture last, where messageRow expects it.
        const auto row = [](const char *tag, const char *form, const char *picture, QPoint point,
                            const QString &tip, const QString &title, const QString &text) {
            messageRow(tag, QString::fromLatin1(form), point, tip, title, text, QString::fromLatin1(picture));
        };
        row("bunker floor 1 box", "Form_Bunker", "Picture1", {3000, 1000}, boxTip, box, boxText);
        // The floor-2 and floor-3 boxes expect exactly floor 1's title and text.
        row("bunker floor 2 box runs floor 1's", "Form_Bunker", "Picture2", {3000, 1000}, boxTip, box,
            boxText);
        row("bunker floor 3 box runs floor 1's", "Form_Bunker", "Picture3", {3000, 1000}, boxTip, box,
            boxText);
        row("bunker yellow glow", "Form_Bunker", "Picture3", {1000, 1000}, QString(),
            QStringLiteral("Жёлтое сияние (-2,-23)"),
            QStringLiteral("Статы: (+4 к силе, ловкости, удаче);\r\nДеньги: (500 монет в час)"));
        row("bunker exit", "Form_Bunker", "Picture1", {600, 2000}, QString(), QString(), QString());
        row("bunker staircase", "Form_Bunker", "Picture2", {1000, 1000}, QString(), QString(), QString());
        row("ant hill green glow", "Form_Myravei", "Picture1", {600, 8200}, QString(),
            QStringLiteral("Зелёное свечение (16,5)"),
            QStringLiteral("Статы: (+1 к ловкости, удаче);\r\nДеньги: (1200 монет в час)"));
        // The ant hill passages show a tooltip but open no box.
        row("ant hill passage at (22,4)", "Form_Myravei", "Picture1", {3400, 2500}, kPassageTip, QString(),
            QString());
        row("ant hill passage at (24,2)", "Form_Myravei", "Picture1", {4400, 1500}, kPassageTip, QString(),
            QString());
        row("ant hill hole", "Form_Myravei", "Picture1", {3400, 9200}, QString(), QString(), QString());
    }
    // Shows a tooltip by hand, checks it, then moves to the point, double-clicks, and checks that
    // the info text held still and what box appeared.
    void messages()
    {
        QFETCH(QString, form);
        QFETCH(QString, picture);
        QFETCH(QPoint, point);
        QFETCH(QString, tooltip);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Created before the window opens, so it records every box shown in this row, which
        // checkBox reads at the end.
        MessageBoxSpy spy;
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QWidget *box = child(w, picture);
        QVERIFY(box);
        const QPoint at = px(point);
        // A tooltip left over from an earlier row would make the later visibility checks pass or
        // fail for the wrong reason; QTRY_VERIFY retries until it is gone or times out.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // The ToolTip event is sent straight to the picture instead of waiting for a hover delay.
        // Its global position comes from mapToGlobal of the same point.
        QHelpEvent help(QEvent::ToolTip, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &help);
        // With no tooltip expected, visibility is checked once, right after sendEvent, with no
        // retry.
        if (tooltip.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            // The tooltip may appear after a delay, so the text is polled. It is then hidden so
            // that it cannot cover the picture during the double-click.
            QTRY_COMPARE(QToolTip::text(), tooltip);
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }

        // Starting from the background corner makes the move to at a real change that the picture
        // receives.
        QTest::mouseMove(w, QPoint(w->width() - 2, w->height() - 2));
        QTest::mouseMove(box, at);
        // The text set by hovering; the double-click must leave it unchanged.
        const QString before = w->infoText();
        doubleClick(box, at);
        QCOMPARE(w->infoText(), before);
        // An empty title means no box may have been shown; otherwise exactly one Information box
        // with Ok and the row's title and text.
        PlaceWalk::checkBox(spy, title, text);
    }

    // What the controls around the pictures do once a wall has set the text: the row's text, or the wall's
    // text stays (kStays); an empty control name stands for the window's background.
    void reactions_data()
    {
        // Each row first puts the wall's text in place, then moves onto one control and names the
        // text it must leave.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QPoint>("wall"); // twips on the window's first picture
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");

        // Adds rows for the six places whose controls react alike. Frame1 keeps the wall's text,
        // Label_Info and the listed decorations empty it, and so does the background. Every row
        // starts from the wall at (75,75).
        const auto around = [](const char *form, const QStringList &decorations) {
            const QPoint wall(75, 75);
            QTest::addRow("%s Frame1", form) << QString::fromLatin1(form) << wall << "Frame1" << kStays;
            // Label_Info comes first, then the decorations; each gets a row expecting an empty
            // text.
            for (const QString &emptying : QStringList{QStringLiteral("Label_Info")} + decorations)
                QTest::addRow("%s %s", form, qPrintable(emptying))
                    << QString::fromLatin1(form) << wall << emptying << QString();
            QTest::addRow("%s background", form)
                << QString::fromLatin1(form) << wall << QString() << QString();
        };
        around("Form_Dom1", {});
        around("Form_Dom2", {});
        around("Form_Oblomki", {"Label1"});
        around("Form_Sklep1", {});
        around("Form_Sklep2", {"Label1(0)", "Label1(1)"});
        around("Form_Nora", {"Label1(0)", "Label1(1)"});

        // An empty control name becomes the tag "background", keeping the tags distinct and
        // readable.
        const auto row = [](const char *form, QPoint wall, const char *control, const QString &text) {
            QTest::addRow("%s %s", form, *control ? control : "background")
                << QString::fromLatin1(form) << wall << QString::fromLatin1(control) << text;
        };
        // In the laboratory the two level labels write their own texts; Label1(2), Label_Info and
        // the background empty it.
        const QPoint labWall(100, 100);
        row("Form_Laborat", labWall, "Label4", QStringLiteral("Это 1 уровень лаборатории"));
        row("Form_Laborat", labWall, "Label3", QStringLiteral("Это 2 уровень лаборатории"));
        row("Form_Laborat", labWall, "Label1(2)", QString());
        row("Form_Laborat", labWall, "Frame1", kStays);
        row("Form_Laborat", labWall, "Label_Info", QString());
        row("Form_Laborat", labWall, "", QString());
        const QPoint hangarWall(3000, 3000);
        // In the hangar no control changes the wall's text; only the background empties it.
        for (const char *quiet : {"Label4", "Label3", "Label2", "Label1", "Frame1", "Label_Info"})
            row("Form_Angar", hangarWall, quiet, kStays);
        row("Form_Angar", hangarWall, "", QString());
        const QPoint caveWall(100, 100);
        // Unlike most places, the cave's Label_Info keeps the wall's text instead of emptying it.
        row("Form_Pesera", caveWall, "Label1", QStringLiteral("Это первый уровень пещеры"));
        row("Form_Pesera", caveWall, "Label2", QStringLiteral("Это второй уровень пещеры"));
        row("Form_Pesera", caveWall, "Label3(1)", QString());
        row("Form_Pesera", caveWall, "Frame1", kStays);
        row("Form_Pesera", caveWall, "Label_Info", kStays);
        row("Form_Pesera", caveWall, "", QString());
        // The mine's wall point is rock at (1200,2700), the same point walk uses for its rock
        // rows.
        const QPoint mineWall(1200, 2700);
        row("Form_Saxta", mineWall, "Label1(0)", QString());
        row("Form_Saxta", mineWall, "Frame1", kStays);
        row("Form_Saxta", mineWall, "Label_Info", QString());
        row("Form_Saxta", mineWall, "", QString());
        // In the catacombs Frame1 empties the text, while the sewer's Frame1 below keeps it.
        row("Form_Katakomb", QPoint(100, 100), "Frame1", QString());
        row("Form_Katakomb", QPoint(100, 100), "Label_Info", QString());
        row("Form_Katakomb", QPoint(100, 100), "", QString());
        row("Form_Kanal", QPoint(100, 100), "Frame1", kStays);
        row("Form_Kanal", QPoint(100, 100), "Label_Info", QString());
        row("Form_Kanal", QPoint(100, 100), "", QString());

        // The bunker and the ant hill share one wall point, (45,45) on their first picture.
        const auto rowOnWall = [](const char *form, const char *control, const QString &text) {
            QTest::addRow("%s %s", form, *control ? control : "background")
                << QString::fromLatin1(form) << QPoint(45, 45) << QString::fromLatin1(control) << text;
        };
        // Each bunker level label writes its own text. Label2 keeps the wall's text, and the
        // Label5 entries, Frame1, Label_Info and the background empty it.
        rowOnWall("Form_Bunker", "Label4", QStringLiteral("Это первый уровень бункера"));
        rowOnWall("Form_Bunker", "Label3", QStringLiteral("Это второй уровень бункера"));
        rowOnWall("Form_Bunker", "Label1", QStringLiteral("Это третий уровень бункера"));
        rowOnWall("Form_Bunker", "Label5(0)", QString());
        rowOnWall("Form_Bunker", "Label5(20)", QString());
        rowOnWall("Form_Bunker", "Label2", kStays);
        rowOnWall("Form_Bunker", "Frame1", QString());
        rowOnWall("Form_Bunker", "Label_Info", QString());
        rowOnWall("Form_Bunker", "", QString());
        // Every ant hill control listed here, Frame1 included, empties the text.
        rowOnWall("Form_Myravei", "Label4(0)", QString());
        rowOnWall("Form_Myravei", "Label4(1)", QString());
        rowOnWall("Form_Myravei", "Label4(17)", QString());
        rowOnWall("Form_Myravei", "Frame1", QString());
        rowOnWall("Form_Myravei", "Label_Info", QString());
        rowOnWall("Form_Myravei", "", QString());
    }
    // Sets the wall's text on the first picture, moves onto the row's control or the background,
    // and compares the resulting text.
    void reactions()
    {
        QFETCH(QString, form);
        QFETCH(QPoint, wall);
        QFETCH(QString, control);
        QFETCH(QString, text);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        // Every row starts from the same text; the next check makes sure the wall point really set
        // it before any control is tried.
        QTest::mouseMove(w->picture(0), px(wall));
        QCOMPARE(w->infoText(), PlaceWalk::kWall);
        if (control.isEmpty()) {
            // A bottom-left corner for the background; it must belong to no child, or the move
            // would reach a control instead.
            const QPoint corner(3, w->height() - 3);
            QVERIFY(!w->childAt(corner));
            QTest::mouseMove(w, corner);
        } else {
            QWidget *c = child(w, control);
            // The message names the control, so a missing or hidden one is identified in the
            // failure output.
            QVERIFY2(c && c->isVisible(), qPrintable(control));
            // A frame's lower right corner lies inside its border, away from the label it holds.
            const QPoint at =
                control == QLatin1String("Frame1") ? QPoint(c->width() - 3, c->height() - 3) : QPoint(3, 3);
            // Checks that the chosen point is not covered by a sibling. Otherwise the move would
            // reach another widget and the row would test the wrong control.
            QCOMPARE(w->childAt(c->mapTo(w, at)), c);
            QTest::mouseMove(c, at);
        }
        // kStays is a marker in the table, never a real text, so it is replaced by kWall before
        // comparing.
        QCOMPARE(w->infoText(), text == kStays ? PlaceWalk::kWall : text);
    }

    // Only these six places have their window captions checked here, each naming the place and a
    // cell.
    void titles_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("house 1") << "Form_Dom1"
                                 << "Дом (-20,-5)";
        QTest::newRow("house 2") << "Form_Dom2"
                                 << "Дом (-19,-3)";
        QTest::newRow("wreckage") << "Form_Oblomki"
                                  << "Обломки (6,-3)";
        QTest::newRow("crypt 1") << "Form_Sklep1"
                                 << "Склеп (-8,13)";
        QTest::newRow("crypt 2") << "Form_Sklep2"
                                 << "Склеп (-8,17)";
        QTest::newRow("burrow") << "Form_Nora"
                                << "Нора мутособак (-3,11)";
    }
    // The caption is compared right after the window is shown, before any pointer move.
    void titles()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
    }

    // titlePrompts says whether moving onto Label1 brings back the prompt, as in the town, or
    // leaves the last item's description, as at the well.
    void menus_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("titlePrompts");
        QTest::addColumn<QStringList>("captions"); // of Label2 … LabelN, in order
        // Keys are label numbers, starting at 2 like highlighted's. Only a few items per menu get
        // a literal check; the rest are checked against the window's own spec.
        QTest::addColumn<Descriptions>("descriptions");

        QTest::newRow("town")
            << "Form_Gorod"
            << "Город (0,0)"
            << "Город - это основная локация, в которой можно:" << true
            << QStringList{"Пойти в больницу \"Счастливый путь\" ",
                           "Пойти в сторону выхода в зону",
                           "Пойти в оружейную лавку \"Капут\"",
                           "Пойти в магазин \"1000 мелочей\"",
                           "Пойти в комиссионный магазин",
                           "Пойти в институт",
                           "Пойти в мастерскую",
                           "Пойти в Гос. хран",
                           "Пойти в справочное бюро \"Гуголплекс\"",
                           "Пойти в бар \"Зона отдыха\"",
                           "Пойти на улицу Боя",
                           "Телепорт"}
            << Descriptions{{3, "Ты оказываешься на клетке города, с координатами (0,0). Можешь направить "
                                "свои стопы, куда глаза глядят..."},
                            {4, "Предназначается для покупки большинства вещей за гос цену и для продажи за "
                                "одну десятую госа. Обдиралово жуткое, но чаще всего нужные вещи продаются "
                                "именно тут. "},
                            {9, "Ну тут всё просто - здесь Вы можете сдать свои вещи на хранение. При приеме "
                                "вещи на хранение с Вас берется плата в размере 5% от гос. стоимости вещи"},
                            {13,
                             "Телепорт - хорошее средство быстро попасть в любую точку на Зоне (не считая "
                             "подземелий). Стоит это удовольствие - 10 мн. за клетку."}};
        QTest::newRow("well")
            << "Form_Kolodec"
            << "Одинокий колодец (3,4)"
            << "Одинокий колодец" << false
            << QStringList{"Искать артефакты в воде", "Попить воды из колодца", "Бросить монетку в колодец"}
            << Descriptions{{2, "Вы можете попытать удачу и попробовать поискать артефакты."},
                            {3, "Вы устали? Нет сил? Тогда выпейте этой водицы, и жизненные силы вернутся к "
                                "вам!"},
                            {4, "Бросьте монетку на удачу, и, возможно, в следующий раз Вы найдёте здесь "
                                "артефакт!"}};
    }
    // Checks the caption, opening prompt, title and item count, then walks every item down and
    // back. It then checks the frame, Label_Info, Label1 and the background against the prompt and
    // highlight.
    void menus()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(bool, titlePrompts);
        QFETCH(QStringList, captions);
        QFETCH(Descriptions, descriptions);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        // Right after opening, the text is the prompt and no item is drawn on.
        QCOMPARE(w->infoText(), kPrompt);
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label1"))->text(), title);
        QCOMPARE(w->menuItemCount(), captions.size());
        QCOMPARE(highlighted(w), QList<int>());

        // Down the list and back up: always the item under the pointer alone, with its description.
        QList<int> order;
        // For k captions the order is 2 … k+1, then k … 2. With the well's three items this gives
        // 2, 3, 4, 3, 2, so the last item is visited once and every other item twice.
        for (int n = 2; n < captions.size() + 2; ++n)
            order << n;
        for (int n = captions.size(); n >= 2; --n)
            order << n;
        for (const int n : order) {
            auto *item = child<QLabel>(w, QStringLiteral("Label%1").arg(n));
            QVERIFY(item && item->isVisible());
            // Label n holds caption n-2, matching how highlighted numbers items from 2.
            QCOMPARE(item->text(), captions[n - 2]);
            // The point (4, half height) lies inside the label's left edge, away from its
            // neighbours.
            QTest::mouseMove(item, QPoint(4, item->height() / 2));
            QCOMPARE(highlighted(w), QList<int>{n});
            // The text must be the item's description from spec, which also covers the items with
            // no literal in the table.
            QCOMPARE(w->infoText(), w->spec().items[n - 2].description);
            if (descriptions.contains(n))
                QCOMPARE(w->infoText(), descriptions[n]);
        }

        // The frame and Label_Info show the prompt and keep the highlight; the title only in the town.
        const int last = captions.size() + 1;
        // The last item is Label(k+1); it is re-entered before each control so that the text is
        // that item's description again and each check can see whether it changes.
        QWidget *lastItem = child(w, QStringLiteral("Label%1").arg(last));
        // Puts the last item's description in place before the frame is tried.
        QTest::mouseMove(lastItem, QPoint(4, 4));
        QWidget *frame = child(w, QStringLiteral("Frame1"));
        QTest::mouseMove(frame, QPoint(frame->width() - 3, frame->height() - 3));
        QCOMPARE(w->infoText(), kPrompt);
        QCOMPARE(highlighted(w), QList<int>{last});
        QTest::mouseMove(lastItem, QPoint(4, 4));
        QTest::mouseMove(child(w, QStringLiteral("Label_Info")), QPoint(5, 5));
        QCOMPARE(w->infoText(), kPrompt);
        QTest::mouseMove(lastItem, QPoint(4, 4));
        QTest::mouseMove(child(w, QStringLiteral("Label1")), QPoint(5, 5));
        // The town's Label1 brings back the prompt; the well's leaves the last item's description.
        QCOMPARE(w->infoText(), titlePrompts ? kPrompt : w->spec().items.last().description);
        QCOMPARE(highlighted(w), QList<int>{last});

        // The background empties the text and puts every item back.
        QTest::mouseMove(w, QPoint(w->width() - 3, w->height() - 3));
        // Moving onto the background clears the text and removes every highlight.
        QCOMPARE(w->infoText(), QString());
        QCOMPARE(highlighted(w), QList<int>());
    }
    // Opening only Form_Dom2 in fresh windows must also create Form_Dom1's window, still hidden.
    // Both first pictures must hold the same non-null image at 161 by 162, and opening Form_Dom1
    // afterwards must return that same window.
    void housesShareOnePicture()
    {
        LocationWindow *second = openShown(QStringLiteral("Form_Dom2"));
        QVERIFY(second);
        LocationWindow *first = m_windows->all().existing(QStringLiteral("Form_Dom1"));
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        QVERIFY(!second->picture(0)->pixmap().isNull());
        QCOMPARE(second->picture(0)->pixmap().toImage(), first->picture(0)->pixmap().toImage());
        QCOMPARE(second->picture(0)->size(), QSize(161, 162));
        QCOMPARE(m_windows->all().open(QStringLiteral("Form_Dom1")), first);
    }
    // On floor 1, (600,2500) reads row -20. On floor 2, (2020,1910) on its own would fall in a
    // dead strip, yet the head expects (0,-20), so the row stored on floor 1 carries to floor 2.
    void floorsShareTheCell()
    {
        LocationWindow *w = openShown(QStringLiteral("Form_Bunker"));
        QVERIFY(w);
        QTest::mouseMove(child(w, QStringLiteral("Picture1")), px({600, 2500}));
        QCOMPARE(w->infoText(), floor1(QStringLiteral("Бункер (-3,-20)")));
        QTest::mouseMove(child(w, QStringLiteral("Picture2")), px({2020, 1910}));
        QCOMPARE(w->infoText(), floor2(QStringLiteral("Бункер (этаж - 2) (0,-20)")));
    }
    // Only the bunker and the ant hill, the two places with the most controls, are checked for
    // layout.
    void layout_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("bunker") << QStringLiteral("Form_Bunker");
        QTest::newRow("ant hill") << QStringLiteral("Form_Myravei");
    }
    // Checks that every direct child fits inside the window, that no two children overlap, and
    // that every label's text fits its label when wrapped.
    void layout()
    {
        QFETCH(QString, form);
        LocationWindow *w = openShown(form);
        QVERIFY(w);
        QList<QWidget *> parts;
        // Only direct children: pictures and labels inside frames are not compared with each
        // other.
        for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            parts.append(c);
        // More than four children are required, so an empty or nearly empty window cannot pass the
        // loops trivially.
        QVERIFY(parts.size() > 4);
        for (int i = 0; i < parts.size(); ++i) {
            // Each pair i<j is checked once, and the failure message names both widgets.
            QVERIFY2(w->rect().contains(parts[i]->geometry()), qPrintable(parts[i]->objectName()));
            for (int j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                         qPrintable(parts[i]->objectName() + QLatin1Char(' ') + parts[j]->objectName()));
            // The word-wrapped bounding rectangle of the text, with the label's own alignment,
            // must fit inside the label's rectangle, or some text would be cut off.
            if (auto *l = qobject_cast<QLabel *>(parts[i])) {
                const QRect need = l->fontMetrics().boundingRect(
                    l->rect(), int(l->alignment()) | Qt::TextWordWrap, l->text());
                QVERIFY2(l->rect().contains(need), qPrintable(l->objectName()));
            }
        }
    }
};

BRELK_TEST(PlaceWalkTest)
#include "placewalktest.moc"
