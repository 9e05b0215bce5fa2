// The house at the zone-map cell (-20,-5): three rooms a side, a box by the far wall and the door in the near
// corner. The neighbouring house (-19,-3) shows this picture too.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Dom1()
{
    LocationSpec s = mapWindow("Form_Dom1", "Дом (-20,-5)", 6960, 2910);
    // clang-format off
    s.pictures = {
        picture("Picture1", "dom", 240, 240, 161, 162, {
            spot("Image3", 480, 480, 495, 495, "Зона (-22,-7)", {"Бандит (молодой) [15]"})
                .tip(" Тут находится ящик ")
                .box("Ящик", "В этом ящике находится смарт-карта"),
            spot("Image2", 1440, 1440, 495, 495, "Выход из дома (-20,-5)", {"Бандит (молодой) [15]"}),
            range("Image1", 480, 480, 1455, 1455, "Зона (", cells(-22, -20), cells(-7, -5), {"Бандит (молодой) [15]"}),
            wall("Image4", 0, 0, 2415, 2415),
        }).origin(-23, -8),
    };
    // clang-format on
    // The legend stands under the information frame. The picture is shared with the house (-19,-3), whose exit
    // and box lie the other way round, so its corner rooms carry one sign for both.
    info(s, 2880, 120, 3840, 1230);
    legend(s, {"Legend", 0, 2880, 1440, 3840},
           {exitOrBoxMark("Выход или ящик: здесь выход справа внизу, ящик слева вверху", 2),
            floorMark(QColor(0xb8, 0x8a, 0x55), "Пол"), wallMark(QColor(0x6b, 0x45, 0x26))});
    return s;
}

} // namespace Places
