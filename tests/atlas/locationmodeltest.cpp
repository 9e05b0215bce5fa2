/*
 * Tests the model functions behind a place's information text. cellIn reads a cell from text.
 * hotspotAt, hotspotText and pictureText turn a pointer point in picture twips into a text while
 * updating a CellState. messageFor follows a hotspot's runs link to a box message, and
 * reactionText maps a Reaction to optional text. The walk helper replays a pointer path through
 * that lookup with one shared CellState, so path rows check both the last text and the column and
 * row the path leaves behind.
 */
#include "atlas/locationmodel.h"

#include "atlas/registry.h"
#include "support/testregistry.h"

#include <QTest>

using namespace Atlas;

namespace {
// Expected monster tail of every bath-house text: two CRLF pairs separate the head from the
// monster list.
const QString kSpider = QStringLiteral("\r\n\r\nЗдоровый паук [5]");

// Two hotspots of one small place: a corridor with a fixed row above a hall with banded rows.
PictureSpec corridorAndHall()
{
    // The wall is listed last and covers the whole picture, yet points on the other hotspots read
    // their own heads (texts_data checks (100,100) as the exit), so those entries win over the
    // wall in hotspotAt.
    return picture("Picture1", "", 0, 0, 160, 160,
                   {
                       range("Image1", 480, 480, 1455, 495, "Коридор (", cells(1, 3), fixed(7), {}),
                       range("Image2", 480, 960, 1455, 975, "Зал (", cells(1, 3), cells(8, 9), {"Крыса [1]"}),
                       spot("Image3", 0, 0, 495, 495, "Выход (-3,11)", {}),
                       spot("Image4", 1920, 0, 495, 495, "Лаборатория 17 (6,25) ", {"Лаборант [14]"}),
                       wall("Image5", 0, 0, 2415, 2415),
                   });
}
} // namespace

class LocationModelTest : public QObject
{
    Q_OBJECT

    // Walks the pointer over a picture (points in picture twips) and returns the last text and the state.
    static QString walk(const PictureSpec &p, const QList<QPoint> &path, CellState &state)
    {
        QString text;
        for (const QPoint &pt : path) {
            // hotspotText gets the point as an offset from the hit hotspot's top-left; only a miss
            // falls through to pictureText, whose empty optional is shown as "<no reaction>".
            const Hotspot *h = hotspotAt(p, pt.x(), pt.y());
            text = h ? hotspotText(*h, pt.x() - h->rect.left(), pt.y() - h->rect.top(), state)
                     : pictureText(p, pt.x(), pt.y()).value_or(QStringLiteral("<no reaction>"));
        }
        // Only the last point's text is returned; earlier points matter only through the CellState
        // they leave behind.
        return text;
    }

private Q_SLOTS:
    // The first "(x,y)" in a text is the cell it names; anything else in brackets is not.
    void cellInAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<bool>("found");
        QTest::newRow("caption") << "Бункер (-3,-21)" << QPoint(-3, -21) << true;
        QTest::newRow("first of two") << "Лестница (2,-23) → (0,-19)" << QPoint(2, -23) << true;
        // A bracket without a coordinate pair is skipped, so the level note before the cell does
        // not count.
        QTest::newRow("level in brackets first") << "Бункер (этаж - 3) (0,-21)" << QPoint(0, -21) << true;
        QTest::newRow("six digits") << "(123456,-654321)" << QPoint(123456, -654321) << true;
        // Six digits per number are accepted and seven are rejected, so the limit lies between
        // them.
        QTest::newRow("seven digits") << "(1234567,1)" << QPoint() << false;
        QTest::newRow("space after the comma") << "(1, 2)" << QPoint() << false;
        QTest::newRow("sign alone") << "(-,2)" << QPoint() << false;
        QTest::newRow("unclosed") << "(1,2" << QPoint() << false;
        QTest::newRow("no cell") << "Здесь нельзя пройти" << QPoint() << false;
    }
    void cellInAText()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, cell);
        QFETCH(bool, found);
        // An empty optional means no cell was found, so the value is only compared when a cell is
        // expected.
        const std::optional<QPoint> read = Atlas::cellIn(text);
        QCOMPARE(read.has_value(), found);
        if (found)
            QCOMPARE(*read, cell);
    }

    // Each row gives a pointer path in Form_Bana picture twips, the last text expected and the
    // column and row CellState must hold afterwards.
    void bathHouse_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("cell range") << QList<QPoint>{{700, 1000}} << QStringLiteral("Баня (-9,-2)") + kSpider
                                    << -9 << -2;
        // The first point stores (-9,-2); the second lies in the column's dead strip, so the
        // stored -9 is reused while the row becomes -3.
        QTest::newRow("dead strip keeps the column")
            << QList<QPoint>{{700, 1000}, {950, 700}} << QStringLiteral("Баня (-9,-3)") + kSpider << -9 << -3;
        // With a fresh state the stored column is still 0, so the dead strip shows 0.
        QTest::newRow("first move in a dead strip")
            << QList<QPoint>{{950, 700}} << QStringLiteral("Баня (0,-3)") + kSpider << 0 << -3;
        // The exit spot's text does not touch the state, which keeps (-9,-2) from the first point.
        QTest::newRow("exit on top, state unchanged")
            << QList<QPoint>{{700, 1000}, {1600, 1600}} << QStringLiteral("Выход на улицу (-7,-1)") + kSpider
            << -9 << -2;
        QTest::newRow("wall") << QList<QPoint>{{100, 100}} << QStringLiteral("Здесь нельзя пройти") << 0 << 0;
        // A point exactly on a band edge reads as a dead strip in both directions and brings back
        // the stored cell.
        QTest::newRow("offset 0 is a bound")
            << QList<QPoint>{{700, 1000}, {480, 480}} << QStringLiteral("Баня (-9,-2)") + kSpider << -9 << -2;
        QTest::newRow("offset 460 is a bound") << QList<QPoint>{{1000, 1000}, {940, 940}}
                                               << QStringLiteral("Баня (-8,-2)") + kSpider << -8 << -2;
        // The rows' second band starts at 460: offset 470 is row -2, not a dead strip.
        QTest::newRow("row band from 460")
            << QList<QPoint>{{700, 950}} << QStringLiteral("Баня (-9,-2)") + kSpider << -9 << -2;
        QTest::newRow("last cell") << QList<QPoint>{{1800, 1430}} << QStringLiteral("Баня (-7,-1)") + kSpider
                                   << -7 << -1;
        // This point hits no hotspot but is still inside the picture, so pictureText answers with
        // an empty optional.
        QTest::newRow("picture strip below the wall")
            << QList<QPoint>{{100, 2420}} << QStringLiteral("<no reaction>") << 0 << 0;
    }
    void bathHouse()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(QString, expected);
        QFETCH(int, column);
        QFETCH(int, row);
        const LocationSpec *bana = builtInSpec(QStringLiteral("Form_Bana"));
        QVERIFY(bana);
        CellState state;
        QCOMPARE(walk(bana->pictures[0], path, state), expected);
        QCOMPARE(state.column, qint16(column));
        QCOMPARE(state.row, qint16(row));
    }

    void texts_data()
    {
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("expected");
        // The corridor's fixed row 7 appears in the text but is not stored in CellState.
        QTest::newRow("fixed row is written, not stored")
            << QList<QPoint>{{1000, 1000}, {1000, 600}} << QStringLiteral("Коридор (2,7)");
        // Trace: the hall point stores column 2 and row 8, the corridor shows (2,7) without
        // storing it, and the hall's dead strip then shows the stored (2,8).
        QTest::newRow("a dead strip after a fixed row shows the banded row")
            << QList<QPoint>{{1000, 1000}, {1000, 600}, {1000, 1430}}
            << QStringLiteral("Зал (2,8)\r\n\r\nКрыса [1]");
        // With an empty monster list no CRLF separators are appended.
        QTest::newRow("spot without monsters has no line breaks")
            << QList<QPoint>{{100, 100}} << QStringLiteral("Выход (-3,11)");
        QTest::newRow("trailing space of a head is kept")
            << QList<QPoint>{{2000, 100}} << QStringLiteral("Лаборатория 17 (6,25) \r\n\r\nЛаборант [14]");
        // A fresh state holds zeros, and a point in dead strips on both axes prints them as "0".
        QTest::newRow("zero is written as 0")
            << QList<QPoint>{{950, 1430}} << QStringLiteral("Зал (0,0)\r\n\r\nКрыса [1]");
    }
    void texts()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(QString, expected);
        CellState state;
        QCOMPARE(walk(corridorAndHall(), path, state), expected);
    }

    // A picture that is its own wall: the mine's rectangles, some with open sides.
    void wallRectangles_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("expected");
        // Below the bottom edge at 2800 of the first two rectangles and outside the third, so
        // pictureText gives an empty string rather than an empty optional.
        QTest::newRow("between the rectangles") << QPoint(1200, 2850) << QString();
        // Lies in both the first and second rectangle; overlap still gives the wall text once.
        QTest::newRow("inside two") << QPoint(1200, 2700) << QStringLiteral("Здесь нельзя пройти");
        // The third rectangle's right edge is INT_MAX, so its right side is open and any x to the
        // right still hits it.
        QTest::newRow("open side") << QPoint(100000, 100) << QStringLiteral("Здесь нельзя пройти");
        // x 960 is the first rectangle's left edge and counts as outside it.
        QTest::newRow("on a bound") << QPoint(960, 1000) << QString();
    }
    void wallRectangles()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, expected);
        const PictureSpec p = picture("Picture1", "", 0, 0, 256, 416, {})
                                  .walled({
                                      wallRect(960, 0, 1440, 2800),
                                      wallRect(960, 2400, INT_MAX, 2800),
                                      wallRect(0, 0, INT_MAX, 480),
                                  });
        QCOMPARE(pictureText(p, point.x(), point.y()), std::optional<QString>(expected));
    }

    void messages()
    {
        LocationSpec s = mapWindow("Form_Test", "Тест", 3000, 3000);
        s.pictures = {
            picture("Picture1", "", 0, 0, 100, 100,
                    {
                        spot("Image11", 0, 0, 495, 495, "Ящик (1,1)", {}).box("Ящик", "Нашли зелёнку?"),
                        spot("Image31", 480, 0, 495, 495, "Ящик (2,1)", {}).runs("Image11"),
                        spot("Image5", 960, 0, 495, 495, "Лестница (3,1)", {}),
                        spot("Image6", 1440, 0, 495, 495, "Петля (4,1)", {}).runs("Image6"),
                    })};
        // Image31 has no box of its own; its runs link to Image11 yields Image11's text.
        QCOMPARE(messageFor(s, *s.hotspot(QStringLiteral("Image31")))->text,
                 QStringLiteral("Нашли зелёнку?"));
        QCOMPARE(messageFor(s, *s.hotspot(QStringLiteral("Image11")))->title, QStringLiteral("Ящик"));
        QVERIFY(!messageFor(s, *s.hotspot(QStringLiteral("Image5"))));
        // Image6 runs itself and still yields no message.
        QVERIFY(!messageFor(s, *s.hotspot(QStringLiteral("Image6"))));
    }

    // None gives no optional, Clear gives an empty string, Text passes its argument through and
    // Prompt gives the fixed prompt.
    void reactions()
    {
        QCOMPARE(reactionText(Reaction::None), std::optional<QString>());
        QCOMPARE(reactionText(Reaction::Clear), std::optional<QString>(QString()));
        QCOMPARE(reactionText(Reaction::Text, QStringLiteral("Это первый уровень бункера")),
                 std::optional<QString>(QStringLiteral("Это первый уровень бункера")));
        QCOMPARE(
            reactionText(Reaction::Prompt),
            std::optional<QString>(QStringLiteral("Подведите указатель мыши к интересующему Вас действию.")));
    }
};

BRELK_TEST(LocationModelTest)
#include "locationmodeltest.moc"
