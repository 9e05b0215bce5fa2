// The bunker under the zone-map cell (-3,-21): three floors of one plan, each on its own picture, all starting at
// the cell (-4,-25). Stairs name their own cell, which is the same cell on the floor they lead to.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

namespace {

// One row of the legend: the sign as the pictures draw it, what it is, and the floors that have it.
void legendRow(LocationSpec &s, int index, int top, const char *sign, QColor colour, const char *what,
               const char *floors)
{
    // Each row takes three names in a row, Label5(index) to Label5(index + 2), so callers step
    // index by 3. Rows at 3, 6, …, 18 fill Label5(3) … Label5(20) and leave Label5(0) … Label5(2)
    // to the title and the two column heads that Form_Bunker sets.
    const auto name = [](int i) { return QByteArray("Label5(" + QByteArray::number(i) + ")"); };
    // The sign cell runs from 7560 to 7860. It starts 30 above the row top and is 285 high against
    // the 225 of the text cells, so with vertical centring the sign sits level with the text
    // beside it.
    s.labels.append(label(name(index).constData(), sign, 7560, top - 30, 300, 285)
                        .styled(12, false, colour, Qt::AlignLeft | Qt::AlignVCenter)
                        .asSign()
                        .clears());
    // The description starts at 7860, where the 300-wide sign cell ends, and runs 900 to 8760.
    s.labels.append(label(name(index + 1).constData(), what, 7860, top, 900, 225).clears());
    // The floors cell runs from 8760 to 9240 and is right-aligned, so its right edge meets that of
    // the "Этажи" head (8640 + 600 = 9240).
    s.labels.append(label(name(index + 2).constData(), floors, 8760, top, 480, 225)
                        .styled(0, false, QColor(), Qt::AlignRight | Qt::AlignTop)
                        .clears());
}

} // namespace

// Builds the three floor pictures, then the labels, then the information frame. s.labels is
// assigned with the captions and legend heads before any legendRow call, because the assignment
// replaces the whole list and rows appended before it would be lost.
LocationSpec Form_Bunker()
{
    // Both last numbers are 9480. Picture2 starts at 4920 and is boxed to 4335, so it reaches 9255
    // across, and the legend column ends at 9240.
    LocationSpec s = mapWindow("Form_Bunker", "Бункер (-3,-21)", 9480, 9480);
    // clang-format off
    s.pictures = {
        picture("Picture1", "bunker1", 240, 120, 288, 288, {
            range("Image2", 960, 2880, 2415, 495, "Бункер (", cells(-2, 2), fixed(-19), {"Лаборант [11]", "Военный (капрал) [11]"}),
            spot("Image11", 2880, 960, 495, 495, "Бункер (2,-23)", {"Лаборант [11]", "Военный (капрал) [11]"})
                .tip(" Тут находится ящик ").box("Ящик", "Попробуйте открыть ящик... Нашли зелёнку?"),
            spot("Image10", 960, 960, 495, 495, "Лестница (-2,-23)", {"Лаборант [11]", "Военный (капрал) [11]"}),
            spot("Image8", 480, 1920, 495, 495, "Выход из бункера (-3,-21)", {"Лаборант [11]", "Военный (капрал) [11]"}),
            spot("Image7", 2400, 1920, 495, 495, "Бункер (1,-21)", {"Лаборант [11]", "Военный (капрал) [11]"}),
            range("Image6", 1920, 1440, 495, 975, "Бункер (", fixed(0), cells(-22, -21), {"Лаборант [11]", "Военный (капрал) [11]"}),
            range("Image5", 1440, 480, 975, 975, "Бункер (", cells(-1, 0), bands({{0, 460, -24}, {460, 940, -23}}), {"Лаборант [11]", "Военный (капрал) [11]"}),
            range("Image4", 2880, 1440, 975, 1455, "Бункер (", cells(2, 3), bands({{0, 460, -22}, {460, 940, -21}, {940, 1420, -20}}), {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image3", 1440, 3360, 1455, 495, "Бункер (", cells(-1, 1), fixed(-18), {"Лаборант [11]", "Военный (капрал) [11]"}),
            range("Image1", 480, 1920, 975, 975, "Бункер (", cells(-3, -2), bands({{0, 460, -21}, {460, 940, -20}}), {"Лаборант [11]", "Военный (капрал) [11]"}),
            wall("Image19", 0, 0, 4335, 4335),
        }).boxed(4335, 4335).origin(-4, -25),
        picture("Picture2", "bunker2", 4920, 120, 288, 288, {
            spot("Image29", 480, 1920, 495, 495, "Лестница (-3,-21)", {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image22", 480, 1920, 975, 975, "Бункер (этаж - 2) (", cells(-3, -2), bands({{0, 460, -21}, {460, 940, -20}}), {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image23", 960, 2880, 2415, 495, "Бункер (этаж - 2) (", cells(-2, 2), fixed(-19), {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image24", 1440, 3360, 1455, 495, "Бункер (этаж - 2) (", cells(-1, 1), fixed(-18), {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image25", 2880, 1440, 975, 1455, "Бункер (этаж - 2) (", cells(2, 3), bands({{0, 460, -22}, {460, 940, -21}, {940, 1420, -20}}), {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image26", 1440, 480, 975, 975, "Бункер (этаж - 2) (", cells(-1, 0), bands({{0, 460, -24}, {460, 940, -23}}), {"Лаборант [12]", "Военный (капрал) [12]"}),
            range("Image27", 1920, 1440, 495, 975, "Бункер (этаж - 2) (", fixed(0), cells(-22, -21), {"Лаборант [12]", "Военный (капрал) [12]"}),
            spot("Image28", 2400, 1920, 495, 495, "Бункер (этаж - 2) (1,-21)", {"Лаборант [12]", "Военный (капрал) [12]"}),
            spot("Image30", 960, 960, 495, 495, "Лестница (-2,-23)", {"Лаборант [12]", "Военный (капрал) [12]"}),
            spot("Image31", 2880, 960, 495, 495, "Бункер (этаж - 2) (2,-23)", {"Лаборант [12]", "Военный (капрал) [12]"})
                .tip(" Тут находится ящик ").runs("Image11"),
            wall("Image21", 0, 0, 4335, 4335),
        }).boxed(4335, 4335).origin(-4, -25),
        picture("Picture3", "bunker3", 3120, 4680, 288, 288, {
            spot("Image48", 960, 960, 495, 495, "Жёлтое сияние (-2,-23)", {"Лаборант [13]"})
                .box("Жёлтое сияние (-2,-23)", "Статы: (+4 к силе, ловкости, удаче);\r\nДеньги: (500 монет в час)"),
            spot("Image49", 2880, 960, 495, 495, "Бункер (этаж - 3) (2,-23)", {"Лаборант [13]", "Военный (сержант) [13]"})
                .tip(" Тут находится ящик ").runs("Image11"),
            spot("Image46", 2400, 1920, 495, 495, "Бункер (этаж - 3) (1,-21)", {"Лаборант [13]"}),
            range("Image45", 1920, 1440, 495, 975, "Бункер (этаж - 3) (", fixed(0), cells(-22, -21), {"Лаборант [13]"}),
            range("Image44", 1440, 480, 975, 975, "Бункер (этаж - 3) (", cells(-1, 0), bands({{0, 460, -24}, {460, 940, -23}}), {"Лаборант [13]", "Военный (сержант) [13]", "Военный (сержант) [14]"}),
            range("Image43", 2880, 1440, 975, 1455, "Бункер (этаж - 3) (", cells(2, 3), bands({{0, 460, -22}, {460, 940, -21}, {940, 1420, -20}}), {"Лаборант [13]", "Военный (сержант) [13]"}),
            range("Image42", 1440, 3360, 1455, 495, "Бункер (этаж - 3) (", cells(-1, 1), fixed(-18), {"Лаборант [13]", "Военный (сержант) [13]"}),
            range("Image41", 960, 2880, 2415, 495, "Бункер (этаж - 3) (", cells(-2, 2), fixed(-19), {"Лаборант [13]", "Военный (сержант) [13]"}),
            spot("Image47", 480, 1920, 495, 495, "Лестница (-3,-21)", {"Лаборант [13]", "Военный (сержант) [13]"}),
            range("Image40", 480, 1920, 975, 975, "Бункер (этаж - 3) (", cells(-3, -2), bands({{0, 460, -21}, {460, 940, -20}}), {"Лаборант [13]", "Военный (сержант) [13]"}),
            wall("Image39", 0, 0, 4335, 4335),
        }).boxed(4335, 4335).origin(-4, -25),
    };
    // clang-format on

    // Each floor's caption sits under its picture and says which floor it is.
    s.labels = {
        label("Label4", "Уровень 1", 240, 4500, 2640, 285)
            .styled(9.75, true)
            .says("Это первый уровень бункера"),
        label("Label3", "Уровень 2", 7560, 4500, 1680, 285)
            .styled(9.75, true, QColor(), Qt::AlignRight | Qt::AlignTop)
            .says("Это второй уровень бункера"),
        label("Label1", "Уровень 3", 3120, 9060, 4320, 285)
            .styled(9.75, true, QColor(), Qt::AlignHCenter | Qt::AlignTop)
            .says("Это третий уровень бункера"),
        // The legend: a title, two column heads and six signs.
        label("Label5(0)", "Обозначения", 7560, 4860, 1680, 255).styled(0, true).clears(),
        label("Label5(1)", "Знак", 7560, 5160, 1080, 225).styled(0, false, QColor(0x50, 0x50, 0x50)).clears(),
        label("Label5(2)", "Этажи", 8640, 5160, 600, 225)
            .styled(0, false, QColor(0x50, 0x50, 0x50), Qt::AlignRight | Qt::AlignTop)
            .clears(),
    };
    // Rows are 300 apart from 5460, so the last, at 6960, ends at 7185, before the note at 7440.
    // The exit lists only floor 1, the one picture with a way out (Image8); floors 2 and 3 put
    // stairs at that position.
    legendRow(s, 3, 5460, "■", QColor(0xe0, 0xbc, 0x50), "Выход", "1");
    // Stairs appear on every floor: (-2,-23) at 960,960 on floors 1 and 2, and (-3,-21) at
    // 480,1920 on floors 2 and 3.
    legendRow(s, 6, 5760, "≡", QColor(0x60, 0x64, 0x5e), "Лестница", "1–3");
    // The box spot is Image11 on floor 1; the box spots on floors 2 and 3 name Image11 through
    // runs().
    legendRow(s, 9, 6060, "■", QColor(0xa8, 0x74, 0x3a), "Ящик", "1–3");
    // This is the yellow glow, Image48, which only floor 3 has.
    legendRow(s, 12, 6360, "●", QColor(0xf0, 0xc8, 0x10), "Сияние", "3");
    legendRow(s, 15, 6660, "■", QColor(0xa4, 0xa8, 0xa0), "Проход", "1–3");
    // The wall row is the last of six; each picture ends with a wall image whose 4335 size matches
    // the picture's box.
    legendRow(s, 18, 6960, "■", QColor(0x50, 0x55, 0x52), "Стена", "1–3");
    // The note spans 7440 to 9000, the same bottom as the information frame (4860 + 4140). Unlike
    // the legend labels, it is appended without clears().
    s.labels.append(label("Label2", "Лестница ведёт в ту же клетку соседнего этажа.", 7560, 7440, 1680, 1560)
                        .styled(0, false, QColor(0x50, 0x50, 0x50)));

    // The information frame takes floor 1's column under its caption, with the same left (240) and
    // width (2640) as Label4, running from 4860 to 9000.
    info(s, 240, 4860, 2640, 4140);
    // Set after info(), as in the catacombs and the ant hill; the single-room houses and the sewer
    // leave frameReaction untouched.
    s.frameReaction = Reaction::Clear;
    return s;
}

} // namespace Places
