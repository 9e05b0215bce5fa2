// The house at the zone-map cell (-19,-3). It is built like its neighbour (-20,-5) and shows that house's
// picture; here the door is the near corner and the box stands in the far one.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Dom2()
{
    LocationSpec s = mapWindow("Form_Dom2", "Дом (-19,-3)", 6960, 2910);
    // clang-format off
    s.pictures = {
        picture("Picture1", "", 240, 240, 161, 162, {
            spot("Image3", 1440, 1440, 495, 495, "Зона (-17,-1)", {"Бандит (молодой) [15]"})
                .tip(" Тут находится ящик ")
                .box("Ящик", "Попробуйте открыть ящик... Нашли зелёнку?"),
            spot("Image2", 480, 480, 495, 495, "Выход из дома (-19,-3)", {"Бандит (молодой) [15]"}),
            range("Image1", 480, 480, 1455, 1455, "Зона (", cells(-19, -17), cells(-3, -1), {"Бандит (молодой) [15]"}),
            wall("Image4", 0, -240, 2415, 2415),
        }).origin(-20, -4),
    };
    // clang-format on
    s.pictureOf = QStringLiteral("Form_Dom1");
    // The legend stands under the information frame; the shared picture's corner sign reads for this house too.
    info(s, 2880, 120, 3840, 1230);
    legend(s, {"Legend", 0, 2880, 1440, 3840},
           {exitOrBoxMark("Выход или ящик: здесь выход слева вверху, ящик справа внизу", 2),
            floorMark(QColor(0xb8, 0x8a, 0x55), "Пол"), wallMark(QColor(0x6b, 0x45, 0x26))});
    return s;
}

} // namespace Places
