// The mine at the zone-map cell (-16,2), from the cell (-17,1). The drift runs from the exit down column -16,
// along row 7 and column -11 to row 12, and back along row 12 to the blue glow. The rock is not a hotspot here:
// the picture itself answers for it, from nine rectangles.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Saxta()
{
    LocationSpec s = mapWindow("Form_Saxta", "Шахта (-16,2)", 8400, 6720);
    // clang-format off
    s.pictures = {
        picture("Picture1", "saxta", 240, 240, 256, 416, {
            range("Image10", 480, 960, 495, 1935, "Шахта (", fixed(-16), cells(3, 6), {}),
            range("Image9", 480, 2880, 2415, 495, "Шахта (", cells(-16, -12), fixed(7), {"Зомби [11]"}),
            spot("Image8", 2880, 2880, 495, 495, "Шахта (-11,7)", {"Зомби [11]", "Большая крыса [11]"}),
            range("Image7", 2880, 3360, 495, 1935, "Шахта (", fixed(-11), cells(8, 11), {"Большая крыса [11]"}),
            range("Image6", 960, 5280, 1935, 495, "Шахта (", cells(-15, -12), fixed(12), {"Летучая мышь [11]"}),
            spot("Image5", 2880, 5280, 495, 495, "Шахта (-11,12)", {"Большая крыса [11]", "Летучая мышь [11]"}),
            spot("Image4", 480, 480, 495, 495, "Выход (-16,2)", {}),
            spot("Image1", 480, 5280, 495, 495, "Синее свечение (-16,12)", {"Летучая мышь [11]"})
                .box("Синее свечение (-16,12)", "Статы: (+1 к силе, ловкости);\r\nДеньги: (1200 монет в час)"),
            silent("Image2", 1440, 0, 2415, 2430).carries("saxta_kopyor"),
        }).origin(-17, 1).walled({
            wallRect(2400, 3360, 2880, 5280),
            wallRect(0, 3360, 2880, 3840),
            wallRect(0, 0, 480, INT_MAX),
            wallRect(0, 0, INT_MAX, 480),
            wallRect(960, 0, 1440, 2800), // 5 and 6 stop at 2800: the strip 2800 … 2880 above the drift reads empty
            wallRect(960, 2400, INT_MAX, 2800),
            wallRect(3360, 2400, INT_MAX, INT_MAX),
            wallRect(0, 5760, INT_MAX, INT_MAX),
            wallRect(0, 4800, 2880, 5280),
        }),
    };
    // clang-format on
    info(s, 4320, 120, 3840, 1800);
    legend(s, {"Label1", 0, 4440, 2160, 3720},
           {exitMark(), glowMark(QColor(0x5a, 0xa8, 0xff), "Синее свечение"),
            floorMark(QColor(0x8c, 0x74, 0x52), "Штрек"), wallMark(QColor(0x45, 0x38, 0x2a))});
    return s;
}

} // namespace Places
