// The wooden bath house at the zone-map cell (-7,-1): three rooms a side, the door in the far corner.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Bana()
{
    LocationSpec s = mapWindow("Form_Bana", "Деревянная банька (-7,-1)", 6960, 2910);
    // clang-format off
    s.pictures = {
        picture("Picture1", "bana", 240, 240, 161, 162, {
            spot("Image2", 1440, 1440, 495, 495, "Выход на улицу (-7,-1)", {"Здоровый паук [5]"}),
            range("Image1", 480, 480, 1455, 1455, "Баня (", cells(-9, -7), bands({{0, 460, -3}, {460, 940, -2}, {940, 1420, -1}}), {"Здоровый паук [5]"}),
            wall("Image4", 0, 0, 2415, 2415),
        }).origin(-10, -4),
    };
    // clang-format on
    // The legend stands under the information frame.
    info(s, 2880, 120, 3840, 1230);
    legend(s, {"Legend", 0, 2880, 1440, 3840},
           {exitMark(), floorMark(QColor(0xb8, 0x8a, 0x55), "Пол"), wallMark(QColor(0x6b, 0x45, 0x26))});
    return s;
}

} // namespace Places
