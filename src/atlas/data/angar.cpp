// Hangar #17 at the zone-map cell (24,-14) and the cave under it, drawn side by side as two grids: the hangar
// from the cell (23,-15) at the picture's left edge, the cave from (27,-11) at picture x 3840. The cell (27,-10)
// is the way down in the hangar and the way up in the cave.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Angar()
{
    LocationSpec s = mapWindow("Form_Angar", "Ангар (24,-14)", 8640, 5820);
    // clang-format off
    s.pictures = {
        picture("Picture1", "angar", 240, 420, 544, 224, {
            spot("Image18", 7200, 480, 495, 495, "Жёлтое мерцание (34,-10)", {"Большой Шипохвост [19]"})
                .box("Жёлтое мерцание (34,-10)", "Статы: (+15 к силе, ловкости, удаче);\r\nДеньги: (900 монет в час)"),
            spot("Image17", 6720, 480, 495, 495, "Пещера (33,-10)", {"Шипохвост [18]"}),
            range("Image16", 6240, 480, 495, 1935, "Пещера (", fixed(32), cells(-10, -7), {"Шипохвост [18]"}),
            range("Image15", 5280, 2400, 1455, 495, "Пещера (", cells(30, 32), fixed(-6), {"Шипохвост [18]"}),
            range("Image14", 4800, 1440, 495, 1455, "Пещера (", fixed(29), cells(-8, -6), {"Шипохвост [18]"}),
            spot("Image13", 3840, 480, 495, 495, "Выход из пещеры (27,-10)", {"Шипохвост [18]"}),
            range("Image12", 960, 1920, 975, 495, "Ангар (", cells(25, 26), fixed(-11), {"Мутокрыс [17]"}),
            range("Image11", 480, 2400, 1455, 495, "Ангар (", cells(24, 26), fixed(-10), {"Мутокрыс [17]"}),
            spot("Image10", 1440, 1440, 495, 495, "Ангар (26,-12)", {"Мутокрыс [17]"}),
            range("Image9", 1920, 960, 495, 975, "Ангар (", fixed(27), cells(-13, -12), {"Мутокрыс [17]"}),
            range("Image8", 960, 480, 1455, 495, "Ангар (", cells(25, 27), fixed(-14), {"Мутокрыс [17]"}),
            spot("Image7", 960, 960, 495, 495, "Ангар (25,-13)", {"Мутокрыс [17]"}),
            range("Image6", 480, 960, 495, 975, "Ангар (", fixed(24), cells(-13, -12), {"Мутокрыс [17]"}),
            spot("Image5", 1920, 2400, 495, 495, "Спуск в пещеру (27,-10)", {"Мутокрыс [17]"}),
            spot("Image3", 480, 480, 495, 495, "Выход из Ангара (24,-14)", {"Мутокрыс [17]"}),
            range("Image2", 3840, 480, 975, 1455, "Пещера (", cells(27, 28), cells(-10, -8), {"Шипохвост [18]"}),
            wall("Image1", 0, 0, 8175, 3375),
        }).reacts(Reaction::Clear).area(0, 0, 3840, 3360, 23, -15).area(3840, 0, 4320, 3360, 27, -11),
    };
    s.labels = {
        label("Label4", "Уровень 1", 240, 120, 3600, 285).styled(9.75, true),
        label("Label3", "Уровень 2", 4080, 120, 4320, 285).styled(9.75, true),
        // The legend's title and, on its line, the credit.
        label("Label2", "Обозначения", 5040, 3840, 1800, 255).styled(0, true),
        label("Label1", "Карта: Vossik", 6840, 3840, 1560, 255).styled(0, false, QColor(0x60, 0x60, 0x60), Qt::AlignRight | Qt::AlignTop),
    };
    // clang-format on
    info(s, 240, 3900, 4560, 1680);
    legend(s, {"Legend", 0, 5040, 4140, 3360, false, false},
           {exitMark(), stairsMark("Спуск в пещеру"), glowMark(QColor(0xf5, 0xe0, 0x40), "Жёлтое мерцание"),
            floorMark(QColor(0xa4, 0xa8, 0xa0), "Ангар"), floorMark(QColor(0x8c, 0x74, 0x52), "Пещера"),
            wallMark(QColor(0x50, 0x55, 0x52))});
    s.infoReaction = Reaction::None;
    return s;
}

} // namespace Places
