// The crypt at the zone-map cell (-8,13): three vaults a side, the way out in the bottom-left corner.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Sklep1()
{
    LocationSpec s = mapWindow("Form_Sklep1", "Склеп (-8,13)", 6960, 2895);
    // clang-format off
    s.pictures = {
        picture("Picture1", "sklep1", 240, 240, 161, 161, {
            spot("Image2", 480, 1440, 495, 495, "Выход из склепа (-8,13)", {"Мертвяк [8]"}),
            range("Image1", 480, 480, 1455, 1455, "Склеп (", cells(-8, -6), cells(11, 13), {"Мертвяк [8]"}),
            wall("Image4", 0, 0, 2415, 2415),
        }).origin(-9, 10),
    };
    // clang-format on
    // The legend stands under the information frame.
    info(s, 2880, 120, 3840, 1230);
    legend(s, {"Legend", 0, 2880, 1440, 3840},
           {exitMark(), floorMark(QColor(0x9a, 0x96, 0x8c), "Пол"), wallMark(QColor(0x4c, 0x4a, 0x48))});
    return s;
}

} // namespace Places
