// The catacombs under the zone-map cell (11,-11), from the cell (10,-19): a ring of passages with the green glow
// at (15,-13). No cell of theirs is marked as the way out.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Katakomb()
{
    LocationSpec s = mapWindow("Form_Katakomb", "Катакомбы (11,-11)", 8640, 5280);
    // clang-format off
    s.pictures = {
        picture("Picture1", "katakomb", 240, 240, 288, 320, {
            spot("Image9", 2400, 2880, 495, 495, "Зеленое сияние (15,-13)", {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"})
                .box("Зеленое сияние (15,-13)", "Статы: (+20 к силе);\r\nДеньги: (500 монет в час)"),
            range("Image8", 2400, 1920, 495, 975, "Катакомбы (", fixed(15), cells(-15, -14), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            range("Image7", 1920, 1440, 975, 495, "Катакомбы (", cells(14, 15), fixed(-16), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            range("Image6", 1440, 1440, 495, 2415, "Катакомбы (", fixed(13), cells(-16, -12), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            range("Image5", 1440, 3840, 1935, 495, "Катакомбы (", cells(13, 16), fixed(-11), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            range("Image4", 3360, 960, 495, 3375, "Катакомбы (", fixed(17), cells(-17, -11), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            range("Image2", 960, 480, 2895, 495, "Катакомбы (", cells(12, 17), fixed(-18), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            range("Image1", 480, 480, 495, 3855, "Катакомбы (", fixed(11), cells(-18, -11), {"Панцирник [16]", "Крохобор [16]", "Сверлячок [16]"}),
            wall("Image3", 0, 0, 4335, 4815),
        }).origin(10, -19),
    };
    // clang-format on
    // The legend stands under the information frame.
    info(s, 4800, 120, 3600, 3480);
    legend(s, {"Legend", 0, 4800, 3720, 3600},
           {glowMark(QColor(0x6c, 0xf0, 0x5a), "Зелёное сияние"), floorMark(QColor(0x9a, 0x96, 0x8c)),
            wallMark(QColor(0x4c, 0x4a, 0x48))});
    s.frameReaction = Reaction::Clear;
    return s;
}

} // namespace Places
