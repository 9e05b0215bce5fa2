// The ant hill entered from the zone-map cell (16,5): two levels one above the other on one picture, level 1 from
// the top and level 2 from 5280 twips down, each starting at the cell (15,-1). Holes join the levels at (22,0)
// and (22,7); the nurses keep to the block of columns 22 … 24, rows 2 … 4.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

namespace {

// One row of the legend: the sign as the picture draws it and what it is.
void legendRow(LocationSpec &s, int index, int top, const char *sign, QColor colour, const char *what)
{
    // Each row takes two names, Label4(index) and Label4(index + 1), so rows step index by 2. Rows
    // 3, 5, …, 15 use Label4(3) … Label4(16), leaving 0 … 2 to the captions and title and 17 to
    // the note.
    const auto name = [](int i) { return QByteArray("Label4(" + QByteArray::number(i) + ")"); };
    // The sign cell runs from 6720 to 7020. It starts 30 above the row top with a height of 285
    // against 225, so the centred sign sits level with its text.
    s.labels.append(label(name(index).constData(), sign, 6720, top - 30, 300, 285)
                        .styled(12, false, colour, Qt::AlignLeft | Qt::AlignVCenter)
                        .asSign()
                        .clears());
    // The text runs from 7020 to 9480, the right edge of the captions (6720 + 2760).
    s.labels.append(label(name(index + 1).constData(), what, 7020, top, 2460, 225).clears());
}

} // namespace

// The two area() calls give both levels the start cell (15,-1), with level 2 placed 5280 lower. So
// a cell has the same x on both levels, and its level-2 y is 5280 more. The hole (22,0) is at
// 3360,480 above and at 3360,5760 below, and the green glow at (16,5) sits at 480,8160, under the
// exit's 480,2880.
LocationSpec Form_Myravei()
{
    // The last number, 10560, is above 10095, where level 2's wall image ends within the picture
    // (5280 + 4815).
    LocationSpec s = mapWindow("Form_Myravei", "Муравейник (16,5)", 9720, 10560);
    // clang-format off
    s.pictures = {
        picture("Picture1", "myravei", 240, 240, 416, 672, {
            // Level 1.
            range("Image23", 1920, 1440, 1455, 495, "Внутри муравейника (", cells(19, 21), fixed(2), {"Здоровый муравей-солдат [10]"}),
            range("Image24", 1440, 1440, 495, 1455, "Внутри муравейника (", fixed(18), cells(2, 4), {"Здоровый муравей-солдат [10]"}),
            spot("Image10", 480, 2880, 495, 495, "Выход из муравейника (16,5)", {"Здоровый муравей-солдат [10]"}),
            spot("Image13", 3360, 480, 495, 495, "Дыра в полу (22,0)", {"Здоровый муравей-солдат [10]"}),
            range("Image14", 3840, 480, 1455, 495, "Внутри муравейника (", cells(23, 25), fixed(0), {"Здоровый муравей-солдат [10]"}),
            range("Image15", 3840, 3840, 1455, 495, "Внутри муравейника (", cells(23, 25), fixed(7), {"Здоровый муравей-солдат [10]"}),
            spot("Image16", 3360, 3840, 495, 495, "Дыра в полу (22,7)", {"Здоровый муравей-солдат [10]"}),
            range("Image17", 5280, 2880, 495, 1455, "Внутри муравейника (", fixed(26), cells(5, 7), {"Здоровый муравей-солдат [10]"}),
            range("Image18", 5280, 480, 495, 1935, "Внутри муравейника (", fixed(26), cells(0, 3), {"Здоровый муравей-солдат [10]"}),
            range("Image21", 4800, 2400, 975, 495, "Внутри муравейника (", cells(25, 26), fixed(4), {"Здоровый муравей-солдат [10]"}),
            range("Image25", 960, 2880, 975, 495, "Внутри муравейника (", cells(17, 18), fixed(5), {"Здоровый муравей-солдат [10]"}),
            spot("Image22", 3360, 2400, 495, 495, "Проход в полу (22,4)", {"Здоровый муравей-нянька [10]"})
                .tip(" В полу Вы видите проход, который, похоже, ведет на нижние уровни муравейника "),
            spot("Image19", 4320, 1440, 495, 495, "Проход в полу (24,2)", {"Здоровый муравей-нянька [10]"})
                .tip(" В полу Вы видите проход, который, похоже, ведет на нижние уровни муравейника "),
            range("Image20", 3360, 1440, 1455, 1455, "Внутри муравейника (", cells(22, 24), bands({{0, 460, 2}, {460, 940, 3}, {940, 1420, 4}}), {"Здоровый муравей-нянька [10]"}),
            wall("Image11", 0, 0, 6255, 4815),
            // Level 2.
            spot("Image40", 3360, 5760, 495, 495, "Дыра в потолке (22,0)", {"Здоровый муравей-солдат [11]"}),
            range("Image30", 3840, 5760, 1455, 495, "Муравейник (уровень 2) (", cells(23, 25), fixed(0), {"Здоровый муравей-солдат [11]"}),
            range("Image31", 5280, 8160, 495, 975, "Муравейник (уровень 2) (", fixed(26), cells(5, 6), {"Здоровый муравей-солдат [11]"}),
            range("Image32", 3840, 9120, 1935, 495, "Муравейник (уровень 2) (", cells(23, 26), fixed(7), {"Здоровый муравей-солдат [11]"}),
            range("Image33", 5280, 5760, 495, 1935, "Муравейник (уровень 2) (", fixed(26), cells(0, 3), {"Здоровый муравей-солдат [11]"}),
            range("Image34", 4800, 7680, 975, 495, "Муравейник (уровень 2) (", cells(25, 26), fixed(4), {"Здоровый муравей-солдат [11]"}),
            range("Image35", 3360, 6720, 1455, 1455, "Муравейник (уровень 2) (", cells(22, 24), bands({{0, 460, 2}, {460, 940, 3}, {940, 1420, 4}}), {"Здоровый муравей-нянька [11]"}),
            range("Image36", 1920, 6720, 1455, 495, "Муравейник (уровень 2) (", cells(19, 21), fixed(2), {"Здоровый муравей-солдат [11]"}),
            range("Image37", 1440, 6720, 495, 1455, "Муравейник (уровень 2) (", fixed(18), cells(2, 4), {"Здоровый муравей-солдат [10]"}),
            range("Image38", 960, 8160, 975, 495, "Муравейник (уровень 2) (", cells(17, 18), fixed(5), {"Здоровый муравей-солдат [11]"}),
            spot("Image39", 3360, 9120, 495, 495, "Дыра в потолке (22,7)", {"Здоровый муравей-солдат [11]"}),
            spot("Image41", 480, 8160, 495, 495, "Зелёное свечение (16,5)", {"Здоровый муравей-солдат [11]"})
                .box("Зелёное свечение (16,5)", "Статы: (+1 к ловкости, удаче);\r\nДеньги: (1200 монет в час)"),
            wall("Image8", 0, 5280, 6255, 4815),
        }).area(0, 0, 6240, 4800, 15, -1).area(0, 5280, 6240, 4800, 15, -1),
    };
    // clang-format on

    // The level captions stand beside the top of their level; the rest of the array is the legend.
    s.labels = {
        label("Label4(0)", "Уровень 2", 6720, 5520, 2760, 285).styled(9.75, true).clears(),
        label("Label4(1)", "Уровень 1", 6720, 240, 2760, 285).styled(9.75, true).clears(),
        label("Label4(2)", "Обозначения", 6720, 6000, 2760, 255).styled(0, true).clears(),
    };
    // Rows are 300 apart from 6360 to 8160; the last ends at 8385, before the note at 8580.
    legendRow(s, 3, 6360, "■", QColor(0xe0, 0xbc, 0x50), "Выход из муравейника");
    // The floor passages (22,4) and (24,2) are spots on level 1 only, both inside the nurses'
    // block.
    legendRow(s, 5, 6660, "≡", QColor(0x4a, 0x3c, 0x2c), "Проход в полу");
    // Holes in the floor are drawn dark and holes in the ceiling light. Each level-1 hole has its
    // ceiling hole at the same x and 5280 lower.
    legendRow(s, 7, 6960, "●", QColor(0x10, 0x0c, 0x08), "Дыра в полу");
    legendRow(s, 9, 7260, "●", QColor(0xe8, 0xcc, 0x84), "Дыра в потолке");
    // Only level 2 has the green glow, Image41.
    legendRow(s, 11, 7560, "●", QColor(0x50, 0xc8, 0x40), "Зелёное свечение");
    // These passage and wall colours are the ones the burrow, the cave under the wreckage and the
    // two-level cave pass to floorMark and wallMark.
    legendRow(s, 13, 7860, "■", QColor(0x8c, 0x74, 0x52), "Ход");
    legendRow(s, 15, 8160, "■", QColor(0x45, 0x38, 0x2a), "Стена");
    // The note takes the next free name, Label4(17), and runs from 8580 to 9270.
    s.labels.append(label("Label4(17)", "Дыра в полу первого уровня выходит в той же клетке второго уровня.",
                          6720, 8580, 2760, 690)
                        .styled(0, false, QColor(0x50, 0x50, 0x50))
                        .clears());

    // The information frame fills the column beside level 1. It runs from 600, below the level-1
    // caption that ends at 525, down to 5055, above the level-2 caption at 5520.
    info(s, 6720, 600, 2760, 4455);
    // Set after info(), as in the bunker and the catacombs.
    s.frameReaction = Reaction::Clear;
    return s;
}

} // namespace Places
