/*
 * Checks the zone map's landmark table: its 43 entries and their stacking order, which landmark a
 * map point hits, the text and cursor writes of landmarks whose readout comes from the pointer,
 * and what a double-click on each landmark does. Most cases fetch a landmark by number through
 * byNumber and drive one static function of Landmarks. computedRules and
 * landmarkRowCarriesIntoTheMap also pass a ZoneCursor, whose column and row persist between calls
 * and carry from a landmark into later map moves.
 */
#include "map/landmarks.h"

#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// Text that follows the cell in the expected readout of image 15, in both rows that move over it.
const QString kBandits = QStringLiteral("     Бандит (молодой) [13], Бандит (молодой) [14]");
}

class LandmarksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table()
    {
        const QVector<Landmarks::Landmark> &all = Landmarks::all();
        // all() holds one entry per landmark, and stacking() lists 43 numbers with no repeats,
        // since the set and the list both have 43 members.
        QCOMPARE(all.size(), 43);
        QSet<int> stacked;
        for (int n : Landmarks::stacking())
            stacked.insert(n);
        QCOMPARE(stacked.size(), 43);
        QCOMPARE(Landmarks::stacking().size(), 43);

        // A one-cell landmark names the cell it lies on.
        static const QRegularExpression cell(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)"));
        QSet<QString> forms;
        for (const Landmarks::Landmark &l : all) {
            // Entries are stored in number order, so the entry at index 0 is landmark 1 and a
            // number is always its index plus one.
            QCOMPARE(l.number, int(&l - all.data()) + 1);
            // Worked example for the checks below: a fixed-text landmark with left 11520 and top
            // 11040 must name cell (0,0), as 11520 / 480 - 24 = 0 and 11040 / 480 - 23 = 0.
            if (l.hover == Landmarks::Hover::Fixed) {
                QCOMPARE(l.width, 495);
                QCOMPARE(l.height, 495);
                const QRegularExpressionMatch m = cell.match(l.text);
                QVERIFY2(m.hasMatch(), qPrintable(l.name()));
                QCOMPARE(m.captured(1).toInt(), l.left / 480 - 24);
                QCOMPARE(m.captured(2).toInt(), l.top / 480 - 23);
            }
            if (l.action == Landmarks::Action::OpenWindow) {
                // A repeated form name fails here and names the form, so no two landmarks open the
                // same window.
                QVERIFY2(!forms.contains(l.formName), qPrintable(l.formName));
                forms.insert(l.formName);
            }
        }
        // Each of the seventeen places has exactly one way in.
        QCOMPARE(forms.size(), 17);
    }

    // Each row gives a map point and the number of the landmark expected there, or 0 for none;
    // where landmarks overlap, the row checks that the one stacked above wins.
    void hitOrder_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("image");
        QTest::newRow("house corner above the village") << 1540.f << 10160.f << 23;
        QTest::newRow("village alone") << 2940.f << 9660.f << 15;
        QTest::newRow("house above the village") << 2000.f << 8700.f << 9;
        QTest::newRow("camp cell (19,18) above the camp") << 20740.f << 19780.f << 36;
        QTest::newRow("camp cell (20,19)") << 21220.f << 20260.f << 29;
        QTest::newRow("camp cell (18,20) above the block") << 20200.f << 20700.f << 35;
        QTest::newRow("village over a bandit's overhang") << 1445.f << 8200.f << 15;
        QTest::newRow("Image31 over Image32's overhang") << 20645.f << 19300.f << 31;
        QTest::newRow("Image30 over Image31's overhang") << 20200.f << 20165.f << 30;
        QTest::newRow("Image29 over Image33's overhang") << 21000.f << 21605.f << 29;
        QTest::newRow("town") << 11520.f << 11040.f << 1;
        // The row expects no landmark at x = 12015, a point just past the town's right edge.
        QTest::newRow("the town's right edge is outside") << 12015.f << 11100.f << 0;
        QTest::newRow("open map") << 100.f << 100.f << 0;
    }
    void hitOrder()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, image);
        const Landmarks::Landmark *l = Landmarks::at(x, y);
        // at() returns null off every landmark, and that is mapped to 0 to compare with the image
        // column.
        QCOMPARE(l ? l->number : 0, image);
    }

    // Each row gives a landmark, the X and Y passed to mouseMove, the readout it must return, and
    // the cursor's column and row after the call.
    void computedRules_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // The cursor starts at (30,40) in every row.
        QTest::newRow("C1") << 15 << 1500.f << 1500.f << QStringLiteral("Зона (-18,-3)") + kBandits << -18
                            << -3;
        QTest::newRow("C1 column gap")
            << 15 << 470.f << 100.f << QStringLiteral("Зона (30,-6)") + kBandits << 30 << -6;
        QTest::newRow("C2") << 29 << 500.f << 500.f << QStringLiteral("Стоянка сталкеров (20,19)") << 20
                            << 19;
        QTest::newRow("C2 last cell")
            << 29 << 2850.f << 1890.f << QStringLiteral("Стоянка сталкеров (24,21)") << 24 << 21;
        QTest::newRow("C3") << 30 << 600.f << 100.f << QStringLiteral("Стоянка сталкеров (18,19)") << 18
                            << 19;
        // Image31 writes only the row: the cursor keeps column 30, while its text still shows its
        // own column 18.
        QTest::newRow("C4 writes the row only")
            << 31 << 100.f << 600.f << QStringLiteral("Стоянка сталкеров (18,18)") << 30 << 18;
        // In a gap, Image31 writes nothing and its text takes the row from the cursor's starting
        // 40.
        QTest::newRow("C4 in a gap") << 31 << 100.f << 470.f << QStringLiteral("Стоянка сталкеров (18,40)")
                                     << 30 << 40;
        // Image33 writes column 21 but leaves the cursor's row at 40, although its text shows row
        // 22.
        QTest::newRow("C5 writes the column only")
            << 33 << 1000.f << 100.f << QStringLiteral("Стоянка сталкеров (21,22)") << 21 << 40;
        // Image36 returns its stored text and leaves the cursor at (30,40).
        QTest::newRow("fixed text writes nothing")
            << 36 << 100.f << 100.f << QStringLiteral("Стоянка сталкеров (19,18)") << 30 << 40;
    }
    void computedRules()
    {
        QFETCH(int, image);
        QFETCH(float, X);
        QFETCH(float, Y);
        QFETCH(QString, expected);
        QFETCH(int, column);
        QFETCH(int, row);
        ZoneCursor cursor;
        cursor.column = 30;
        cursor.row = 40;
        // byNumber's result is dereferenced without a check, so every image number in the data
        // must exist.
        QCOMPARE(Landmarks::mouseMove(*Landmarks::byNumber(image), X, Y, cursor), expected);
        QCOMPARE(cursor.column, qint16(column));
        QCOMPARE(cursor.row, qint16(row));
    }

    // From Image31, which writes only the row, to a gap strip of the map.
    void landmarkRowCarriesIntoTheMap()
    {
        ZoneCursor cursor;
        cursor.Picture_Karta_Zona_MouseMove(5300, 16400); // (-13,11) in the cemetery
        // Image31 writes row 18 and keeps the column -13 set by the map move above.
        Landmarks::mouseMove(*Landmarks::byNumber(31), 100, 600, cursor);
        // The move lands in a gap strip, where the readout shows the cursor's column -13 and the
        // row 18 written by Image31.
        QCOMPARE(cursor.Picture_Karta_Zona_MouseMove(5750, 16780),
                 QStringLiteral("Кладбище (-13,18)     Мертвяк [7]"));
    }

    void dblClicks_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Message rows leave the form empty and opening rows leave title and text empty; dblClicks
        // uses an empty form to choose which checks to run.
        const auto box = [](int image, const char *title, const char *text) {
            QTest::addRow("Image%d", image)
                << image << QString() << QString::fromUtf8(title) << QString::fromUtf8(text);
        };
        const auto opens = [](int image, const char *form) {
            QTest::addRow("Image%d", image) << image << QString::fromLatin1(form) << QString() << QString();
        };
        const char *m2 =
            "Тут можно попробовать разрыть могилку.\r\n Правда кроме уменьшения жизней это ничего не даст.";
        const char *m9 = "У сталкера можно взять задание.";
        // The seventeen opening rows match the seventeen distinct forms that table() counts.
        opens(1, "Form_Gorod");
        opens(2, "Form_Bunker");
        box(3, "Могильный камень",
            "Поклонитесь могилке, и возможно тогда духи предков \r\nпошлют своё нисхождение и восстановят "
            "Ваши силы.");
        box(4, "Могильный камень", m2);
        box(5, "Склеп", "Вход в склеп завален.");
        opens(6, "Form_Saxta");
        box(7, "Опора ЛЭП", "Ничего особенного тут нет... Только мутособаки водятся.");
        box(8, "Покосившийся туалет",
            "Можете попробовать поискть артефакты.\r\nА больше сдесь делать нечего.");
        opens(9, "Form_Dom1");
        opens(10, "Form_Myravei");
        opens(11, "Form_Sklep2");
        box(12, "Могильный камень", m2);
        opens(13, "Form_Sklep1");
        opens(14, "Form_Dom2");
        opens(16, "Form_Pesera");
        opens(17, "Form_Bana");
        opens(18, "Form_Kolodec");
        box(19, "Дуб",
            "Вы стоите у подножия большого дуба.\r\nНепонятно как, но он неплохо сохранился в Зоне.");
        opens(20, "Form_Oblomki");
        box(21, "Знак",
            "На знаке написано: ''Проход и проезд запрещен''.\r\n"
            "Проигнорировав это предостережение, можно смело идти дальше.");
        box(22, "Серый камень", "Заглянув под камень, вы можете обнаружить приятный сюрприз!");
        opens(27, "Form_Laborat");
        opens(28, "Form_Kanal");
        box(35, "Стоянка сталкеров", m9);
        box(36, "Стоянка сталкеров", m9);
        box(37, "Стоянка сталкеров", m9);
        box(38, "Стоянка сталкеров", m9);
        opens(39, "Form_Nora");
        opens(42, "Form_Katakomb");
        opens(43, "Form_Angar");
    }
    void dblClicks()
    {
        QFETCH(int, image);
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The entry that dblClickOf returns for the numbered landmark is the one whose action and
        // data are checked.
        const Landmarks::Landmark &l = Landmarks::dblClickOf(*Landmarks::byNumber(image));
        if (!form.isEmpty()) {
            QCOMPARE(int(l.action), int(Landmarks::Action::OpenWindow));
            QCOMPARE(l.formName, form);
        } else {
            QCOMPARE(int(l.action), int(Landmarks::Action::Message));
            // message() resolves the landmark's message field to the title and text that are
            // compared.
            QCOMPARE(Landmarks::message(l.message).title, title);
            QCOMPARE(Landmarks::message(l.message).text, text);
        }
    }

    void silentLandmarks()
    {
        // These thirteen numbers and the thirty rows of dblClicks_data together cover all 43
        // landmarks.
        for (int n : {15, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 40, 41})
            QCOMPARE(int(Landmarks::dblClickOf(*Landmarks::byNumber(n)).action),
                     int(Landmarks::Action::None));
    }
};

BRELK_TEST(LandmarksTest)
#include "landmarkstest.moc"
