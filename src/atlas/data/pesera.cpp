// The cave at the zone-map cell (7,13): two levels side by side, level 1 from the cell (0,9), level 2 from (-1,11).
// The hole in the floor at (1,12) drops to the hole in the ceiling of the same cell below.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

// The two area() calls start level 1 at the cell (0,9) and level 2 at (-1,11), so the same cell
// sits at different places on the two halves. (1,12) is the floor hole at 480,1440 on level 1, one
// column and three rows of 480 from its start. It is also the ceiling hole at 5760,480 on level 2:
// 4800 plus two columns, and one row down.
LocationSpec Form_Pesera()
{
    LocationSpec s = mapWindow("Form_Pesera", "Пещера (7,13)", 8160, 6300);
    // clang-format off
    s.pictures = {
        picture("Picture1", "pesera", 240, 420, 512, 256, {
            // Level 1
            range("Image18", 480, 480, 1935, 975, "Пещера (", cells(1, 4), cells(10, 11), {"Зомби [9]", "Большая крыса [9]"}),
            range("Image17", 1920, 1920, 1455, 495, "Пещера (", cells(4, 6), fixed(13), {"Летучая мышь [9]"}),
            spot("Image11", 3360, 1920, 495, 495, "Выход из пещеры (7,13)", {"Летучая мышь [9]"}),
            spot("Image5", 480, 1440, 495, 495, "Дыра в полу (1,12)", {"Большая крыса [9]"}),
            range("Image4", 2400, 480, 1455, 975, "Пещера (", cells(5, 7), cells(10, 11), {"Зомби [9]", "Летучая мышь [9]"}),
            range("Image8", 1920, 1440, 1935, 495, "Пещера (", cells(4, 7), fixed(12), {"Зомби [9]", "Летучая мышь [9]"}),
            spot("Image2", 960, 1440, 495, 495, "Пещера (2,12)", {"Зомби [9]", "Большая крыса [9]"}),
            wall("Image1", 0, 0, 4335, 3855),
            // Level 2
            spot("Image19", 5760, 480, 495, 495, "Дыра в потолке (1,12)", {"Летучая мышь [10]"}),
            range("Image14", 6240, 1440, 975, 1455, "Пещера (", cells(2, 3), cells(14, 16), {"Зомби [10]", "Большая крыса [10]"}),
            range("Image13", 5280, 480, 1455, 1455, "Пещера (", cells(0, 2), cells(12, 14), {"Летучая мышь [10]"}),
            spot("Image15", 6720, 2880, 495, 495, "Жёлтое свечение (3,17)", {"Большая крыса [10]"})
                .box("Жёлтое свечение (3,17)", "Статы: (+1 к силе);\r\nДеньги: (1000 монет в час)"),
            wall("Image12", 4800, 0, 2895, 3855),
        }).area(0, 0, 4800, 3840, 0, 9).area(4800, 0, 2880, 3840, -1, 11),
    };
    // The captions start at 240 and at 5040 = 240 + 4800. Their widths, 4335 and 2895, are those
    // of the two wall images.
    s.labels = {
        label("Label1", "Уровень 1", 240, 120, 4335, 285).says("Это первый уровень пещеры").styled(9.75, true),
        label("Label2", "Уровень 2", 5040, 120, 2895, 285).says("Это второй уровень пещеры").styled(9.75, true),
    };
    // clang-format on
    info(s, 240, 4320, 4560, 1740);
    // There are six marks, with separate signs for the floor hole on level 1 and the ceiling hole
    // on level 2.
    legend(s, {"Label3", 0, 5040, 4380, 2880},
           {exitMark(), holeMark(), ceilingHoleMark(), glowMark(QColor(0xf5, 0xe0, 0x40), "Жёлтое свечение"),
            floorMark(QColor(0x8c, 0x74, 0x52), "Ход"), wallMark(QColor(0x45, 0x38, 0x2a))});
    // Of the places here, only this one sets infoReaction, and it sets it to Reaction::None; the
    // others set frameReaction or neither.
    s.infoReaction = Reaction::None;
    return s;
}

} // namespace Places
