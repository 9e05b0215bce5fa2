/*
 * Holds the zone map's landmark table and turns a pointer position or a double-click on a landmark
 * into a readout, a window to open or a message box. all() builds the table once, and byNumber()
 * and at() look landmarks up in it; at() goes through the front-to-back order of stacking().
 * dblClickOf() follows one landmark's runs link to another landmark. mouseMove() either returns a
 * fixed text or writes the shared ZoneCursor's column and row, then builds the camp or bandit
 * readout from them.
 */
#include "map/landmarks.h"

#include "atlas/hittest.h"

namespace Landmarks {

namespace {

// Prefix of every computed camp readout; the rules append "column,row)" after its open
// parenthesis.
const QString kCamp = QStringLiteral("Стоянка сталкеров (");
// Suffix placed after the closing parenthesis of the bandit village's cells, both in fixed texts
// and in the BanditVillage rule.
const QString kBandits = QStringLiteral("     Бандит (молодой) [13], Бандит (молодой) [14]");

// A one-cell landmark: 495 twips square, with a fixed readout and no double-click until opens(),
// says() or runs() is applied to the copy it returns.
Landmark cell(int number, int left, int top, const QString &text)
{
    return Landmark{number, left, top, 495, 495, Hover::Fixed, text, Action::None, QString(), 0, 0};
}

// opens, says and runs take the landmark by value and return the changed copy, so each can wrap a
// cell() call inside the table.
Landmark opens(Landmark l, const char *formName)
{
    l.action = Action::OpenWindow;
    l.formName = QString::fromLatin1(formName);
    return l;
}

Landmark says(Landmark l, int message)
{
    l.action = Action::Message;
    l.message = message;
    return l;
}

// Only sets the link and leaves the action as it was; dblClickOf() decides whose action runs.
Landmark runs(Landmark l, int other)
{
    l.runs = other;
    return l;
}

// A multi-cell landmark whose readout is computed from the pointer by its rule, so it carries no
// text.
Landmark block(int number, int left, int top, int width, int height, Hover rule)
{
    return Landmark{number, left, top, width, height, rule, QString(), Action::None, QString(), 0, 0};
}

} // namespace

// Built once, on the first call. Entry i must hold number i + 1, because byNumber() and at() index
// by number - 1; the numbers run 1 to 43 in order. Landmark 12 runs 4 (box 2), and 35, 37 and 38
// run 36 (box 9).
const QVector<Landmark> &all()
{
    // clang-format off
    static const QVector<Landmark> table = {
        opens(cell(1, 11520, 11040, QStringLiteral("Город (0,0)     Радиоактивный червь [1], Гамма-комарик [1]")), "Form_Gorod"),
        opens(cell(2, 10080, 960, QStringLiteral("Вход в бункер (-3,-21)     Военный (капрал) [10]")), "Form_Bunker"),
        says(cell(3, 6720, 17760, QStringLiteral("Могильный камень (-10,14)     Мертвяк [7]")), 1),
        says(cell(4, 5760, 16800, QStringLiteral("Могильный камень (-12,12)     Мертвяк [7]")), 2),
        says(cell(5, 7680, 18240, QStringLiteral("Склеп (-8,15)     Мертвяк [7]")), 3),
        opens(cell(6, 3840, 12000, QStringLiteral("Вход в шахту (-16,2)")), "Form_Saxta"),
        says(cell(7, 10560, 14880, QStringLiteral("Опора ЛЭП (-2,8)     Мутособака [6], Клыкастая мутособака [6]")), 4),
        says(cell(8, 9600, 12480, QStringLiteral("Покосившийся туалет (-4,3)     Мутокрыс [2]")), 5),
        opens(cell(9, 1920, 8640, QStringLiteral("Вход в дом (-20,-5)") + kBandits), "Form_Dom1"),
        opens(cell(10, 19200, 13440, QStringLiteral("Муравейник (16,5)     Здоровый муравей-рабочий [9]")), "Form_Myravei"),
        opens(cell(11, 7680, 19200, QStringLiteral("Склеп (-8,17)     Мертвяк [7]")), "Form_Sklep2"),
        runs(cell(12, 6240, 18720, QStringLiteral("Могильный камень (-11,16)     Мертвяк [7]")), 4),
        opens(cell(13, 7680, 17280, QStringLiteral("Склеп (-8,13)     Мертвяк [7]")), "Form_Sklep1"),
        opens(cell(14, 2400, 9600, QStringLiteral("Вход в дом (-19,-3)") + kBandits), "Form_Dom2"),
        block(15, 1440, 8160, 2415, 2415, Hover::BanditVillage),
        opens(cell(16, 14880, 17280, QStringLiteral("Вход в пещеру (7,13)")), "Form_Pesera"),
        opens(cell(17, 8160, 10560, QStringLiteral("Деревянная банька (-7,-1)")), "Form_Bana"),
        opens(cell(18, 12960, 12960, QStringLiteral("Одинокий колодец (3,4)     Мутокрыс [2]")), "Form_Kolodec"),
        says(cell(19, 15840, 11520, QStringLiteral("Дуб (9,1)     Мутокабанчик [8]")), 6),
        opens(cell(20, 14400, 9600, QStringLiteral("Обломки (6,-3)")), "Form_Oblomki"),
        says(cell(21, 11520, 7680, QStringLiteral("Знак (0,-7)     Большой мутокрыс [3]")), 7),
        says(cell(22, 12480, 10080, QStringLiteral("Серый камень (2,-2)     Огромная гусеница [1]")), 8),
        cell(23, 1440, 10080, QStringLiteral("Зона (-21,-2)")),
        cell(24, 960, 8160, QStringLiteral("Зона (-22,-6)") + kBandits),
        cell(25, 960, 9120, QStringLiteral("Зона (-22,-4)") + kBandits),
        cell(26, 3840, 9120, QStringLiteral("Зона (-16,-4)") + kBandits),
        opens(cell(27, 14400, 21120, QStringLiteral("Вход в лабораторию (6,21)")), "Form_Laborat"),
        opens(cell(28, 11040, 12000, QStringLiteral("Зона (-1,2)     Здесь стоит сталкер, у которого можно взять задание")), "Form_Kanal"),
        block(29, 20640, 19680, 2895, 1935, Hover::CampWide),
        block(30, 19680, 20160, 975, 975, Hover::CampSquare),
        block(31, 20160, 19200, 495, 975, Hover::CampColumn),
        cell(32, 20640, 19200, QStringLiteral("Стоянка сталкеров (19,17)")),
        block(33, 20640, 21600, 1935, 495, Hover::CampRow),
        cell(34, 21600, 22080, QStringLiteral("Стоянка сталкеров (21,23)")),
        runs(cell(35, 20160, 20640, QStringLiteral("Стоянка сталкеров (18,20)")), 36),
        says(cell(36, 20640, 19680, QStringLiteral("Стоянка сталкеров (19,18)")), 9),
        runs(cell(37, 21600, 20640, QStringLiteral("Стоянка сталкеров (21,20)")), 36),
        runs(cell(38, 21120, 21120, QStringLiteral("Стоянка сталкеров (20,21)")), 36),
        opens(cell(39, 10080, 16320, QStringLiteral("Нора мутособак (-3,11)")), "Form_Nora"),
        cell(40, 22080, 30720, QStringLiteral("Овраг (22,41)     Стубор [16]")),
        cell(41, 26400, 31200, QStringLiteral("Овраг (31,42)     Большой стубор [17]")),
        opens(cell(42, 16800, 5760, QStringLiteral("Спуск в катакомбы (11,-11)")), "Form_Katakomb"),
        opens(cell(43, 23040, 4320, QStringLiteral("Ангар #17 (24,-14)")), "Form_Angar"),
    };
    // clang-format on
    return table;
}

const Landmark *byNumber(int number)
{
    const QVector<Landmark> &t = all();
    // Numbers outside 1 … size give nullptr, including 0, which marks no runs link.
    return number >= 1 && number <= t.size() ? &t[number - 1] : nullptr;
}

const QVector<int> &stacking()
{
    // Lists each of the 43 numbers exactly once; at() passes only these numbers to the hit test,
    // so a landmark added to the table but not here is never found.
    static const QVector<int> order = {
        // Above the bandit village (Image15) and the camp blocks (Image29, Image30).
        9, 14, 23, 36, 37, 38, 35,
        // Where the rest meet along their overhangs, front to back.
        15, 17, 5, 3, 13, 12, 11, 4, 22, 21, 20, 19, 18, 16, 10, 8, 7, 6, 1, 2, 24, 25, 26, 27, 28, 29, 30,
        31, 32, 33, 34, 39, 40, 41, 42, 43};
    return order;
}

const Landmark *at(float x, float y)
{
    const QVector<Landmark> &t = all();
    // The hit test gets the stacking order, a lookup from number to landmark and each landmark's
    // twip rectangle, and resolves overlaps by that front-to-back order.
    return Atlas::frontmost(
        stacking(), [&t](int number) -> const Landmark & { return t[number - 1]; },
        [](const Landmark &l) { return l.rect(); }, x, y);
}

const Message &message(int number)
{
    // Box n of M1 … M9 is element n - 1; the \r\n sequences are the boxes' line breaks.
    static const QVector<Message> boxes = {
        {QStringLiteral("Могильный камень"),
         QStringLiteral("Поклонитесь могилке, и возможно тогда духи предков \r\n"
                        "пошлют своё нисхождение и восстановят Ваши силы.")},
        {QStringLiteral("Могильный камень"),
         QStringLiteral("Тут можно попробовать разрыть могилку.\r\n"
                        " Правда кроме уменьшения жизней это ничего не даст.")},
        {QStringLiteral("Склеп"), QStringLiteral("Вход в склеп завален.")},
        {QStringLiteral("Опора ЛЭП"),
         QStringLiteral("Ничего особенного тут нет... Только мутособаки водятся.")},
        {QStringLiteral("Покосившийся туалет"),
         QStringLiteral("Можете попробовать поискть артефакты.\r\nА больше сдесь делать нечего.")},
        {QStringLiteral("Дуб"),
         QStringLiteral(
             "Вы стоите у подножия большого дуба.\r\nНепонятно как, но он неплохо сохранился в Зоне.")},
        {QStringLiteral("Знак"),
         QStringLiteral("На знаке написано: ''Проход и проезд запрещен''.\r\n"
                        "Проигнорировав это предостережение, можно смело идти дальше.")},
        {QStringLiteral("Серый камень"),
         QStringLiteral("Заглянув под камень, вы можете обнаружить приятный сюрприз!")},
        {QStringLiteral("Стоянка сталкеров"), QStringLiteral("У сталкера можно взять задание.")},
    };
    // Clamps the number into 1 … 9, so 0 shows box 1 and 12 shows box 9 instead of reading past
    // the list.
    return boxes[qBound(1, number, int(boxes.size())) - 1];
}

const Landmark &dblClickOf(const Landmark &l)
{
    // Follows one link only: for 35 it returns 36, whose Message action shows box 9. A link to a
    // number that byNumber() rejects leaves l's own action in force.
    if (l.runs != 0) {
        if (const Landmark *other = byNumber(l.runs))
            return *other;
    }
    return l;
}

QString tooltip(const Landmark &l)
{
    // Only landmark 1 has a tooltip; an empty string means none.
    return l.number == 1 ? QStringLiteral(" ГОРОД ") : QString();
}

QString mouseMove(const Landmark &l, float X, float Y, ZoneCursor &cursor)
{
    // The computed rules apply the map's cell rule inside the image: local column k, local row j.
    const auto column = [&](int first, int count) {
        // cellIndex gives -1 in the overhang or gap between cells, and then the column keeps its
        // last value, so the readout still names the previous cell.
        const int k = ZoneGrid::cellIndex(X, count);
        if (k >= 0)
            cursor.column = qint16(first + k);
    };
    const auto row = [&](int first, int count) {
        const int j = ZoneGrid::cellIndex(Y, count);
        if (j >= 0)
            cursor.row = qint16(first + j);
    };
    // Closes the parenthesis that kCamp or the "Зона (" prefix opens.
    const auto pair = [&]() -> QString {
        return QString::number(cursor.column) + QLatin1Char(',') + QString::number(cursor.row) +
               QLatin1Char(')');
    };

    // Example for CampWide: X in the third local column (k = 2) and Y in the first local row (j =
    // 0) set the cursor to 21,18, giving kCamp + "21,18)".
    switch (l.hover) {
    // A fixed readout leaves the cursor as it was.
    case Hover::Fixed:
        return l.text;
    case Hover::BanditVillage:
        column(-21, 5);
        row(-6, 5);
        return QStringLiteral("Зона (") + pair() + kBandits;
    case Hover::CampWide:
        column(19, 6);
        row(18, 4);
        return kCamp + pair();
    case Hover::CampSquare:
        column(17, 2);
        row(19, 2);
        return kCamp + pair();
    // The column and row rules fix one coordinate in the text and write only the other to the
    // cursor; here cursor.column stays untouched.
    case Hover::CampColumn:
        row(17, 2);
        return kCamp + QStringLiteral("18,") + QString::number(cursor.row) + QLatin1Char(')');
    case Hover::CampRow:
        column(19, 4);
        return kCamp + QString::number(cursor.column) + QStringLiteral(",22)");
    }
    // Reached only for a hover value outside the cases above.
    return l.text;
}

} // namespace Landmarks
