/*
 * Tests the map readout and the map scrolling helpers. Each readout row sets the cursor's column
 * and row, makes one pointer move, and compares the returned line. The line holds the area name,
 * the cell as (column,row), five blanks and the area's monsters. When the pointer is in a gap, at
 * zero, negative or beyond the grid, the column or row the cursor already held is kept. The
 * panning rows check clamping and rounding, and the scroll maximum rows check how the maximum
 * grows for a narrow viewport.
 */
#include "map/zonegrid.h"

#include "support/testregistry.h"

#include <QTest>

namespace {
// Shared by the town row, where the monsters of two kinds are joined by a comma.
const QString kWorm = QStringLiteral("Радиоактивный червь [1], Гамма-комарик [1]");
// Used by two rows, the L-shaped rat area and its first box, so both must show the same list.
const QString kRats = QStringLiteral("Мутокрыс [2]");
} // namespace

class ZoneGridTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One pointer move over the map picture from a known cell state.
    void readout_data()
    {
        // The start column and row are the cursor state before the move; they show through
        // whenever the pointer does not select a new cell on that axis.
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        QTest::addColumn<QString>("expected");

        const auto row = [](const char *name, int c0, int r0, float x, float y, const QString &text) {
            QTest::newRow(name) << c0 << r0 << x << y << text;
        };
        // With no monsters the line still ends in the five blanks that separate the cell from the
        // list.
        const QString five = QStringLiteral("     ");
        // Bounds of the cell rule.
        row("first move in a gap on both axes", 0, 0, 470, 470, QStringLiteral("Зона (0,0)") + five);
        row("x on a cell start keeps the column", 7, 0, 480, 1000, QStringLiteral("Зона (7,-21)") + five);
        row("x = 0 keeps the column", -3, 0, 0, 100, QStringLiteral("Зона (-3,-23)") + five);
        row("negative position keeps both", 4, 5, -15, -15, QStringLiteral("Зона (4,5)") + five);
        // Just inside the end of a cell's live part, a new cell is chosen on both axes.
        row("end of the hot part", 0, 0, 459.5f, 459.5f, QStringLiteral("Зона (-24,-23)") + five);
        // From 460 on the x axis the pointer is in the dead strip, so the start values 9 and 9 are
        // kept.
        row("start of the dead strip", 9, 9, 460, 940, QStringLiteral("Зона (9,9)") + five);
        row("last hot column and row", 0, 0, 31000, 35400, QStringLiteral("Зона (40,50)") + five);
        row("beyond the last column and row", 3, 3, 31200, 35600, QStringLiteral("Зона (3,3)") + five);
        row("no area", 0, 0, 28000, 100, QStringLiteral("Зона (34,-23)") + five);
        // Every area, inside and on its bounds.
        row("cemetery corner", 0, 0, 5300, 16400, QStringLiteral("Кладбище (-13,11)     Мертвяк [7]"));
        row("cemetery, gap strip keeps the column", 3, 0, 5750, 16400,
            QStringLiteral("Кладбище (3,11)     Мертвяк [7]"));
        // The cemetery's lower x bound is itself outside: the line reads the plain zone, while the
        // row comes from y.
        row("cemetery lower bound is outside", 3, 0, 5280, 16400, QStringLiteral("Зона (3,11)") + five);
        row("cemetery far corner", 0, 0, 8610, 19650, QStringLiteral("Кладбище (-7,17)     Мертвяк [7]"));
        row("dogs", 0, 0, 9500, 14500,
            QStringLiteral("Зона (-5,7)     Мутособака [6], Клыкастая мутособака [6]"));
        row("around the town", 0, 0, 12100, 11600, QStringLiteral("Зона (1,1)     ") + kWorm);
        row("town area ends, the L of rats begins", 0, 0, 12100, 12500,
            QStringLiteral("Зона (1,3)     ") + kRats);
        row("first box of the rats", 0, 0, 9200, 12100, QStringLiteral("Зона (-5,2)     ") + kRats);
        row("between the two boxes of the rats", 0, 0, 11000, 12600, QStringLiteral("Зона (-2,3)") + five);
        row("small stubors", 0, 0, 21000, 25000, QStringLiteral("Зона (19,29)     Маленький стубор [10]"));
        row("bandits", 0, 0, 25000, 20000, QStringLiteral("Зона (28,18)     Бандюк [16]"));
        row("boars", 0, 0, 15400, 11100, QStringLiteral("Зона (8,0)     Мутокабанчик [8]"));
        row("ants", 0, 0, 20000, 14000, QStringLiteral("Зона (17,6)     Здоровый муравей-рабочий [9]"));
        row("big rats", 0, 0, 13800, 8600, QStringLiteral("Зона (4,-6)     Большой мутокрыс [3]"));
        // One unit above the cell start, the soldiers still own the spot; at 1920 they do not.
        row("soldiers take the strip below their last row", 0, 5, 9200, 1919,
            QStringLiteral("Зона (-5,5)     Военный (капрал) [10]"));
        row("soldiers end on the cell start", 0, 5, 9200, 1920, QStringLiteral("Зона (-5,5)") + five);
        row("stubors", 0, 0, 23400, 32500, QStringLiteral("Зона (24,44)     Стубор [16]"));
        row("big stubors", 0, 0, 28290, 29770, QStringLiteral("Зона (34,39)     Большой стубор [17]"));
        // 28300 is past both the big stubors' right bound and the live part, so the area is the
        // plain zone and the column stays 0.
        row("big stubors' right bound", 0, 0, 28300, 29770, QStringLiteral("Зона (0,39)") + five);
    }
    void readout()
    {
        QFETCH(int, startColumn);
        QFETCH(int, startRow);
        QFETCH(float, X);
        QFETCH(float, Y);
        QFETCH(QString, expected);
        // A fresh cursor per row, so only the fetched start state carries into the move.
        ZoneCursor cursor;
        cursor.column = qint16(startColumn);
        cursor.row = qint16(startRow);
        // The method both updates the cursor's fields and returns the readout line that is
        // compared here.
        QCOMPARE(cursor.Picture_Karta_Zona_MouseMove(X, Y), expected);
    }

    // The area fields are always overwritten, also by the plain Zone.
    void areaIsOverwrittenEveryMove()
    {
        // The first move sets the area to the cemetery and the column to -13. The second move, at
        // x 470, falls in a gap, so the column stays -13. The area still becomes the plain zone,
        // with no monsters.
        ZoneCursor cursor;
        cursor.Picture_Karta_Zona_MouseMove(5300, 16400);
        QCOMPARE(cursor.areaName, QStringLiteral("Кладбище"));
        cursor.Picture_Karta_Zona_MouseMove(470, 16400);
        QCOMPARE(cursor.areaName, QStringLiteral("Зона"));
        QCOMPARE(cursor.areaMonsters, QString());
        QCOMPARE(cursor.column, qint16(-13));
    }

    // Rows pin the bounds. A position beyond the range clamps to min or max, while one whose
    // result lands exactly on a bound leaves the current value untouched (500 and 300 stay).
    // Halves round to even.
    void pan_data()
    {
        QTest::addColumn<float>("pos");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 4000.f << 0 << 10440 << 0 << 2001;
        QTest::newRow("beyond the maximum") << 22000.f << 0 << 10440 << 0 << 10440;
        QTest::newRow("exactly the maximum leaves the value") << 20878.f << 0 << 10440 << 500 << 500;
        QTest::newRow("below the minimum") << -5000.f << 0 << 10440 << 700 << 0;
        QTest::newRow("exactly the minimum leaves the value") << 0.f << 1 << 20250 << 300 << 300;
        QTest::newRow("half goes down to even") << 3.f << 0 << 10440 << 0 << 2;
        QTest::newRow("half goes up to even") << 5.f << 0 << 10440 << 0 << 4;
        QTest::newRow("vertical half above the minimum") << 1.f << 1 << 20250 << 1 << 2;
        QTest::newRow("vertical beyond") << 40499.f << 1 << 20250 << 1 << 20250;
        // A float position with a fraction checks that the computation rounds as single precision.
        QTest::newRow("single precision") << 12345.67f << 0 << 10440 << 0 << 6174;
    }
    void pan()
    {
        QFETCH(float, pos);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, current);
        QFETCH(int, expected);
        QCOMPARE(ZoneGrid::panValue(pos, min, max, current), expected);
    }

    // The map is 1918 pixels wide; a viewport of 1222 pixels or more is reached by the designed 10440 twips.
    void reachingMaximum_data()
    {
        // The rows agree with (1918 − viewport) × 15 twips per pixel, kept when above 10440. For
        // 1200 that gives 718 × 15 = 10770, and for 1222 it gives exactly 10440. A viewport wider
        // than the map gives a negative figure, so the design value stays.
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("expected");
        QTest::newRow("wide viewport keeps the design") << 1300 << 10440;
        QTest::newRow("exactly reached by the design") << 1222 << 10440;
        QTest::newRow("narrower grows to the edge") << 1200 << 10770;
        QTest::newRow("viewport wider than the map") << 2000 << 10440;
    }
    void reachingMaximum()
    {
        QFETCH(int, viewport);
        QFETCH(int, expected);
        QCOMPARE(ZoneGrid::reachingMaximum(10440, 1918, viewport), expected);
    }
};

BRELK_TEST(ZoneGridTest)
#include "zonegridtest.moc"
