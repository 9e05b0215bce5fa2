// The laboratory, the hangar, the cave, the mine, the catacombs and the sewer, walked with real pointer events.
// Points are twips of the window's Picture1; the pointer lands on the pixel that holds them, so the window sees
// the point rounded down to a multiple of 15 (the points below are chosen on that grid where a band bound is near).
#include "atlas/locationwindow.h"
#include "atlas/registry.h"
#include "placewalk.h"
#include "support/seams.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

using namespace Atlas;

namespace {

using PlaceWalk::Path;

using PlaceWalk::kWall;
// Marker used only in the reactions rows: it means the hover leaves the text the wall set.
// reactions() maps it back to kWall before comparing, so it is never compared with the window text
// itself.
const QString kNoChange = QStringLiteral("<unchanged>");

using PlaceWalk::withMonsters;

// Expected text for a first-floor laboratory place: the heading followed by that floor's monster
// list, as withMonsters combines them.
QString lab1(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [14]")});
}
// Same as lab1 but with the second floor's monster entry; the floor-2 rows below expect this form.
QString lab2(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Лаборант [15]")});
}
// Every catacomb row shares this three-monster list, so only the heading varies between them.
QString catacombs(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Панцирник [16]"), QStringLiteral("Крохобор [16]"),
                               QStringLiteral("Сверлячок [16]")});
}
// Sewer places all carry this single monster entry after their heading.
QString sewer(const QString &head)
{
    return withMonsters(head, {QStringLiteral("Крыса-мутант [1-3]")});
}

} // namespace

// Data-driven test of location windows. Each test function opens a fresh window, drives real
// pointer events over it, and checks either infoText() or the message box a double click raises.
class UndergroundPlacesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaceWalk::Windows> m_windows;

    // Returns null when openShown gives no window, so each caller QVERIFYs the result before
    // moving. The move to (1,1) makes the first point of any path a real move that the window
    // receives.
    LocationWindow *open(const QString &form)
    {
        LocationWindow *w = m_windows->openShown(form);
        if (!w)
            return nullptr;
        // A move to where the pointer already is never arrives; start every walk from the window's corner, where
        // the background leaves the empty text as it is.
        QTest::mouseMove(w, QPoint(1, 1));
        return w;
    }
    // Integer division turns twips into a pixel of picture 0, rounding down. For example, 1425
    // twips lands on pixel 95, which the window reads back as 1425, and 1430 would land on the
    // same pixel. Coordinates are relative to Picture1, not to the window.
    static void moveTo(LocationWindow *w, QPoint twips)
    {
        QTest::mouseMove(w->picture(0), QPoint(twips.x() / 15, twips.y() / 15));
    }

private Q_SLOTS:
    // A new Windows per row means no row or column stored by an earlier row's walk can leak into
    // the next one.
    void init() { m_windows = std::make_unique<PlaceWalk::Windows>(); }
    // Destroying the windows after every row pairs with init, so each data row sees untouched
    // window state.
    void cleanup() { m_windows.reset(); }

    // Each row gives a form, the twip points visited in order, and the info text expected after
    // the last move. Paths with more than one point check state the window keeps between moves,
    // such as a stored row or column.
    void walk_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("text");

        const QString lab = QStringLiteral("Form_Laborat");
        QTest::newRow("lab exit above its block")
            << lab << Path{{2000, 560}} << lab1(QStringLiteral("Выход из лаборатории (6,21)"));
        QTest::newRow("lab blue glow, same cell")
            << lab << Path{{6800, 560}} << lab2(QStringLiteral("Синее сияние (6,21)"));
        QTest::newRow("lab (6,25) keeps its space")
            << lab << Path{{2000, 2500}} << lab1(QStringLiteral("Лаборатория 17 (6,25) "));
        QTest::newRow("lab floor 2 (6,25)")
            << lab << Path{{6800, 2500}} << lab2(QStringLiteral("Лаборатория 17 (этаж - 2) (6,25) "));
        QTest::newRow("lab stairs floor 2")
            << lab << Path{{6800, 2000}} << lab2(QStringLiteral("Лестница (6,24)"));
        // Offset 465 lies in the early second band (460,940); a regular band would leave the row at 0.
        QTest::newRow("lab tall block second row")
            << lab << Path{{585, 1425}} << lab1(QStringLiteral("Лаборатория 17 (3,23)"));
        // The second point gives column 4, but the row stays 23 from the first point, so the strip
        // reuses the row stored by the earlier move.
        QTest::newRow("lab tall block dead strip 1900..1920 keeps the row")
            << lab << Path{{585, 1425}, {1080, 2865}} << lab1(QStringLiteral("Лаборатория 17 (4,23)"));
        QTest::newRow("lab tall block last row")
            << lab << Path{{585, 3330}} << lab1(QStringLiteral("Лаборатория 17 (3,26)"));
        QTest::newRow("lab right block third row")
            << lab << Path{{2895, 1905}} << lab1(QStringLiteral("Лаборатория 17 (8,24)"));
        QTest::newRow("lab fixed row 27")
            << lab << Path{{1935, 3390}} << lab1(QStringLiteral("Лаборатория 17 (6,27)"));
        QTest::newRow("lab top block")
            << lab << Path{{2430, 990}} << lab1(QStringLiteral("Лаборатория 17 (7,22)"));
        QTest::newRow("lab floor 2 tall block")
            << lab << Path{{5775, 1905}} << lab2(QStringLiteral("Лаборатория 17 (этаж - 2) (4,24)"));
        // A column set on floor 1 (7) is expected to carry over when the pointer moves to floor 2,
        // where the row becomes 26.
        QTest::newRow("lab floors share the column")
            << lab << Path{{2430, 990}, {6705, 2910}}
            << lab2(QStringLiteral("Лаборатория 17 (этаж - 2) (7,26)"));
        // Points outside every place give the wall text, on either floor.
        QTest::newRow("lab wall floor 1") << lab << Path{{100, 100}} << kWall;
        QTest::newRow("lab wall floor 2") << lab << Path{{9000, 4200}} << kWall;
        // The second point lies between the floors. The expected text is still the exit's, so a
        // move there leaves the earlier text in place.
        QTest::newRow("lab strip between the floors")
            << lab << Path{{2000, 560}, {4500, 2000}} << lab1(QStringLiteral("Выход из лаборатории (6,21)"));

        const QString hangar = QStringLiteral("Form_Angar");
        // Takes a UTF-8 char literal and converts it explicitly. The monster name relies on
        // QString's implicit conversion from const char*.
        const auto rat = [](const char *head) {
            return withMonsters(QString::fromUtf8(head), {"Мутокрыс [17]"});
        };
        // Builds the expected text for the cave half of the hangar form, whose places share a
        // different monster than the hangar half.
        const auto tail = [](const char *head) {
            return withMonsters(QString::fromUtf8(head), {"Шипохвост [18]"});
        };
        QTest::newRow("hangar exit") << hangar << Path{{500, 500}} << rat("Выход из Ангара (24,-14)");
        QTest::newRow("hangar way down") << hangar << Path{{2000, 2500}} << rat("Спуск в пещеру (27,-10)");
        QTest::newRow("hangar cave way up")
            << hangar << Path{{3900, 560}} << tail("Выход из пещеры (27,-10)");
        // This glow has its own monster list, so it is built directly rather than through rat or
        // tail.
        QTest::newRow("hangar yellow flicker") << hangar << Path{{7300, 560}}
                                               << withMonsters(QStringLiteral("Жёлтое мерцание (34,-10)"),
                                                               {QStringLiteral("Большой Шипохвост [19]")});
        QTest::newRow("hangar spot inside") << hangar << Path{{1000, 1000}} << rat("Ангар (25,-13)");
        QTest::newRow("hangar top row") << hangar << Path{{1950, 510}} << rat("Ангар (27,-14)");
        // A fixed row is written but not stored: the dead strip after it shows the last banded row.
        QTest::newRow("hangar fixed row, then a dead strip")
            << hangar << Path{{510, 990}, {1950, 510}, {510, 1425}} << rat("Ангар (24,-13)");
        QTest::newRow("hangar cave block") << hangar << Path{{4335, 1455}} << tail("Пещера (28,-8)");
        // The first point stores row -8. The second lies in a fixed column 32 and shows that
        // column with the stored row.
        QTest::newRow("hangar cave fixed column keeps the row")
            << hangar << Path{{4335, 1455}, {6270, 945}} << tail("Пещера (32,-8)");
        QTest::newRow("hangar cave fixed row") << hangar << Path{{5310, 2430}} << tail("Пещера (30,-6)");
        QTest::newRow("hangar wall") << hangar << Path{{3000, 3000}} << kWall;

        const QString cave = QStringLiteral("Form_Pesera");
        const QString zombieRat2 =
            withMonsters(QStringLiteral("Пещера (2,12)"),
                         {QStringLiteral("Зомби [9]"), QStringLiteral("Большая крыса [9]")});
        QTest::newRow("cave spot (2,12)") << cave << Path{{1000, 1500}} << zombieRat2;
        // A spot visited between two banded moves must not disturb the cell they track. The last
        // point shows (1,10), not anything taken from the spot's (2,12).
        QTest::newRow("cave spot leaves the stored cell")
            << cave << Path{{510, 510}, {1000, 1500}, {945, 945}}
            << withMonsters(QStringLiteral("Пещера (1,10)"),
                            {QStringLiteral("Зомби [9]"), QStringLiteral("Большая крыса [9]")});
        QTest::newRow("cave hole in the floor")
            << cave << Path{{500, 1500}}
            << withMonsters(QStringLiteral("Дыра в полу (1,12)"), {QStringLiteral("Большая крыса [9]")});
        QTest::newRow("cave exit") << cave << Path{{3400, 2000}}
                                   << withMonsters(QStringLiteral("Выход из пещеры (7,13)"),
                                                   {QStringLiteral("Летучая мышь [9]")});
        QTest::newRow("cave level 1 fixed row")
            << cave << Path{{3330, 1470}}
            << withMonsters(QStringLiteral("Пещера (6,12)"),
                            {QStringLiteral("Зомби [9]"), QStringLiteral("Летучая мышь [9]")});
        QTest::newRow("cave hole in the ceiling")
            << cave << Path{{5800, 500}}
            << withMonsters(QStringLiteral("Дыра в потолке (1,12)"), {QStringLiteral("Летучая мышь [10]")});
        QTest::newRow("cave level 2 front block")
            << cave << Path{{6270, 1470}}
            << withMonsters(QStringLiteral("Пещера (2,14)"),
                            {QStringLiteral("Зомби [10]"), QStringLiteral("Большая крыса [10]")});
        QTest::newRow("cave level 2 first cell")
            << cave << Path{{5310, 510}}
            << withMonsters(QStringLiteral("Пещера (0,12)"), {QStringLiteral("Летучая мышь [10]")});
        QTest::newRow("cave yellow glow")
            << cave << Path{{6800, 2900}}
            << withMonsters(QStringLiteral("Жёлтое свечение (3,17)"), {QStringLiteral("Большая крыса [10]")});
        // The second point lies between the cave levels and keeps the ceiling hole's text from the
        // first point.
        QTest::newRow("cave strip between the levels")
            << cave << Path{{5800, 500}, {4500, 1000}}
            << withMonsters(QStringLiteral("Дыра в потолке (1,12)"), {QStringLiteral("Летучая мышь [10]")});
        QTest::newRow("cave wall level 2") << cave << Path{{7600, 3800}} << kWall;

        const QString mine = QStringLiteral("Form_Saxta");
        // Some mine places carry no monsters, so the expected text is the bare heading with no
        // withMonsters call.
        QTest::newRow("mine shaft without monsters")
            << mine << Path{{585, 1455}} << QStringLiteral("Шахта (-16,4)");
        QTest::newRow("mine exit alone") << mine << Path{{500, 500}} << QStringLiteral("Выход (-16,2)");
        QTest::newRow("mine drift row 7")
            << mine << Path{{2445, 2910}}
            << withMonsters(QStringLiteral("Шахта (-12,7)"), {QStringLiteral("Зомби [11]")});
        QTest::newRow("mine corner (-11,7)")
            << mine << Path{{2900, 2900}}
            << withMonsters(QStringLiteral("Шахта (-11,7)"),
                            {QStringLiteral("Зомби [11]"), QStringLiteral("Большая крыса [11]")});
        QTest::newRow("mine corner (-11,12)")
            << mine << Path{{2900, 5300}}
            << withMonsters(QStringLiteral("Шахта (-11,12)"),
                            {QStringLiteral("Большая крыса [11]"), QStringLiteral("Летучая мышь [11]")});
        QTest::newRow("mine blue glow")
            << mine << Path{{500, 5300}}
            << withMonsters(QStringLiteral("Синее свечение (-16,12)"), {QStringLiteral("Летучая мышь [11]")});
        // Starting at the exit, then moving into rock, replaces the exit text with the wall text.
        QTest::newRow("mine rock rectangles 5 and 6") << mine << Path{{500, 500}, {1200, 2700}} << kWall;
        // An empty result, rather than the exit heading, shows that this strip clears the text
        // instead of keeping it.
        QTest::newRow("mine open strip below 2800") << mine << Path{{500, 500}, {1200, 2850}} << QString();
        QTest::newRow("mine open-ended rectangle 7") << mine << Path{{3700, 6100}} << kWall;
        QTest::newRow("mine rectangle 2") << mine << Path{{1005, 3510}} << kWall;
        // Moving from the exit onto the decoration clears the text, so the decoration produces no
        // heading of its own.
        QTest::newRow("mine decoration is silent") << mine << Path{{500, 500}, {2500, 1200}} << QString();
        // Over this point the decoration wins over the rock beneath it: the text is cleared rather
        // than set to the wall text.
        QTest::newRow("mine decoration lies over the rock")
            << mine << Path{{500, 500}, {3000, 300}} << QString();

        const QString catacomb = QStringLiteral("Form_Katakomb");
        QTest::newRow("catacombs green glow")
            << catacomb << Path{{2500, 2900}} << catacombs(QStringLiteral("Зеленое сияние (15,-13)"));
        QTest::newRow("catacombs left column bottom")
            << catacomb << Path{{510, 3870}} << catacombs(QStringLiteral("Катакомбы (11,-11)"));
        QTest::newRow("catacombs right column bottom")
            << catacomb << Path{{3390, 3870}} << catacombs(QStringLiteral("Катакомбы (17,-11)"));
        QTest::newRow("catacombs top row end")
            << catacomb << Path{{3390, 510}} << catacombs(QStringLiteral("Катакомбы (17,-18)"));
        QTest::newRow("catacombs inner passage")
            << catacomb << Path{{2430, 1470}} << catacombs(QStringLiteral("Катакомбы (15,-16)"));
        QTest::newRow("catacombs wall") << catacomb << Path{{100, 100}} << kWall;

        const QString canal = QStringLiteral("Form_Kanal");
        // A one-cell wall drawn over a sewer block takes precedence, giving the wall text inside
        // the block's area.
        QTest::newRow("sewer one-cell wall over its block") << canal << Path{{2000, 3400}} << kWall;
        QTest::newRow("sewer first block")
            << canal << Path{{585, 585}} << sewer(QStringLiteral("Канализация (-5,2)"));
        QTest::newRow("sewer block corner")
            << canal << Path{{2430, 3870}} << sewer(QStringLiteral("Канализация (-1,9)"));
        QTest::newRow("sewer spot (-4,9)")
            << canal << Path{{1000, 3900}} << sewer(QStringLiteral("Канализация (-4,9)"));
        QTest::newRow("sewer long column")
            << canal << Path{{510, 3870}} << sewer(QStringLiteral("Канализация (-5,9)"));
        // Five twips rounds down to pixel row 0, the topmost edge, which counts as wall.
        QTest::newRow("sewer wall at the top edge") << canal << Path{{100, 5}} << kWall;
    }

    // Only the final text is compared; the texts shown at intermediate points of a path are not
    // checked.
    void walk()
    {
        QFETCH(QString, form);
        QFETCH(Path, path);
        QFETCH(QString, text);
        LocationWindow *w = open(form);
        QVERIFY(w);
        for (const QPoint &p : path)
            moveTo(w, p);
        QCOMPARE(w->infoText(), text);
    }

    // Each row names the place double-clicked, plus the title and body the message box should
    // show. Bodies use CR LF between lines. Places named as saying nothing pass empty strings for
    // both.
    void messages_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("lab blue glow")
            << QStringLiteral("Form_Laborat") << QPoint(6800, 560) << QStringLiteral("Синее сияние (6,21)")
            << QStringLiteral("Статы: (+10 к силе, ловкости, удаче);\r\nДеньги: (500 монет в час)");
        QTest::newRow("lab exit says nothing")
            << QStringLiteral("Form_Laborat") << QPoint(2000, 560) << QString() << QString();
        QTest::newRow("hangar yellow flicker")
            << QStringLiteral("Form_Angar") << QPoint(7300, 560) << QStringLiteral("Жёлтое мерцание (34,-10)")
            << QStringLiteral("Статы: (+15 к силе, ловкости, удаче);\r\nДеньги: (900 монет в час)");
        QTest::newRow("hangar way down says nothing")
            << QStringLiteral("Form_Angar") << QPoint(2000, 2500) << QString() << QString();
        QTest::newRow("cave yellow glow")
            << QStringLiteral("Form_Pesera") << QPoint(6800, 2900) << QStringLiteral("Жёлтое свечение (3,17)")
            << QStringLiteral("Статы: (+1 к силе);\r\nДеньги: (1000 монет в час)");
        QTest::newRow("mine blue glow")
            << QStringLiteral("Form_Saxta") << QPoint(500, 5300) << QStringLiteral("Синее свечение (-16,12)")
            << QStringLiteral("Статы: (+1 к силе, ловкости);\r\nДеньги: (1200 монет в час)");
        QTest::newRow("catacombs green glow")
            << QStringLiteral("Form_Katakomb") << QPoint(2500, 2900)
            << QStringLiteral("Зеленое сияние (15,-13)")
            << QStringLiteral("Статы: (+20 к силе);\r\nДеньги: (500 монет в час)");
    }

    void messages()
    {
        QFETCH(QString, form);
        QFETCH(QPoint, point);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The spy exists before the window opens, so it is already in place when the double click
        // raises a box.
        MessageBoxSpy spy;
        LocationWindow *w = open(form);
        QVERIFY(w);
        // The double click goes to picture 0 at the pixel that PlaceWalk::px gives for the twip
        // point.
        PlaceWalk::doubleClick(w->picture(0), PlaceWalk::px(point));
        PlaceWalk::checkBox(spy, title, text);
    }

    // What the controls around the pictures do, after a wall has set the text.
    void reactions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QPoint>("wall");
        QTest::addColumn<QString>("control"); // empty: the window background
        QTest::addColumn<QString>("text");

        // Builds the row name from the form and control, using "background" when the control
        // string is empty. Checking *control treats "" as empty.
        const auto row = [](const char *form, QPoint wall, const char *control, const QString &text) {
            QTest::addRow("%s %s", form, *control ? control : "background")
                << QString::fromLatin1(form) << wall << QString::fromLatin1(control) << text;
        };
        const QPoint labWall(100, 100);
        row("Form_Laborat", labWall, "Label4", QStringLiteral("Это 1 уровень лаборатории"));
        row("Form_Laborat", labWall, "Label3", QStringLiteral("Это 2 уровень лаборатории"));
        // Control names with parentheses are object names as they stand and are looked up verbatim
        // by findChild.
        row("Form_Laborat", labWall, "Label1(2)", QString());
        // On the laboratory, Frame1 leaves the wall text alone, while the plain background clears
        // it.
        row("Form_Laborat", labWall, "Frame1", kNoChange);
        row("Form_Laborat", labWall, "Label_Info", QString());
        row("Form_Laborat", labWall, "", QString());
        const QPoint hangarWall(3000, 3000);
        // On the hangar, every listed control leaves the wall text. Only the window background
        // clears it.
        for (const char *quiet : {"Label4", "Label3", "Label2", "Label1", "Frame1", "Label_Info"})
            row("Form_Angar", hangarWall, quiet, kNoChange);
        row("Form_Angar", hangarWall, "", QString());
        const QPoint caveWall(100, 100);
        row("Form_Pesera", caveWall, "Label1", QStringLiteral("Это первый уровень пещеры"));
        row("Form_Pesera", caveWall, "Label2", QStringLiteral("Это второй уровень пещеры"));
        row("Form_Pesera", caveWall, "Label3(1)", QString());
        row("Form_Pesera", caveWall, "Frame1", kNoChange);
        row("Form_Pesera", caveWall, "Label_Info", kNoChange);
        row("Form_Pesera", caveWall, "", QString());
        const QPoint mineWall(1200, 2700);
        row("Form_Saxta", mineWall, "Label1(0)", QString());
        row("Form_Saxta", mineWall, "Frame1", kNoChange);
        row("Form_Saxta", mineWall, "Label_Info", QString());
        row("Form_Saxta", mineWall, "", QString());
        // The catacomb rows start from the same wall point. Both listed controls and the
        // background clear the text.
        row("Form_Katakomb", QPoint(100, 100), "Frame1", QString());
        row("Form_Katakomb", QPoint(100, 100), "Label_Info", QString());
        row("Form_Katakomb", QPoint(100, 100), "", QString());
        row("Form_Kanal", QPoint(100, 100), "Frame1", kNoChange);
        row("Form_Kanal", QPoint(100, 100), "Label_Info", QString());
        row("Form_Kanal", QPoint(100, 100), "", QString());
    }

    void reactions()
    {
        QFETCH(QString, form);
        QFETCH(QPoint, wall);
        QFETCH(QString, control);
        QFETCH(QString, text);
        LocationWindow *w = open(form);
        QVERIFY(w);
        // The wall check comes first, so a kNoChange row proves the control left the wall text
        // rather than never seeing it.
        moveTo(w, wall);
        QCOMPARE(w->infoText(), kWall);
        if (control.isEmpty()) {
            // Three pixels in from the bottom-left corner. The QVERIFY that no child covers it
            // makes sure the move reaches the window background itself.
            const QPoint corner(3, w->height() - 3);
            QVERIFY(!w->childAt(corner));
            QTest::mouseMove(w, corner);
        } else {
            QWidget *c = w->findChild<QWidget *>(control);
            QVERIFY2(c, qPrintable(control));
            // The frame's lower right corner lies outside the label it holds.
            const QPoint at =
                control == QLatin1String("Frame1") ? QPoint(c->width() - 3, c->height() - 3) : QPoint(5, 5);
            // The control must be the topmost widget at that point, otherwise the move would be
            // delivered to whatever overlaps it.
            QCOMPARE(w->childAt(c->mapTo(w, at)), c);
            QTest::mouseMove(c, at);
        }
        // kNoChange rows expect the wall text still shown; all others expect the text given in the
        // row.
        QCOMPARE(w->infoText(), text == kNoChange ? kWall : text);
    }
};

BRELK_TEST(UndergroundPlacesTest)
#include "undergroundplacestest.moc"
