// The mutant-dog burrow at the zone-map cell (-3,11): from the entrance the burrow goes down column -3, turns
// into column -4 and opens into a passage along row 16, with a side chamber above its end in row 15.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Nora()
{
    LocationSpec s = mapWindow("Form_Nora", "Нора мутособак (-3,11)", 7920, 4335);
    // clang-format off
    s.pictures = {
        picture("Picture1", "nora", 240, 240, 225, 257, {
            range("Image5", 960, 2880, 1935, 495, "Нора мутособак (", cells(-3, 0), fixed(16), {"Большая мутособака [9]"}),
            range("Image4", 1920, 2400, 975, 495, "Нора мутособак (", cells(-1, 0), fixed(15), {"Большая мутособака [9]"}),
            range("Image3", 480, 1920, 495, 1455, "Нора мутособак (", fixed(-4), cells(14, 16), {"Большая мутособака [9]"}),
            range("Image2", 960, 960, 495, 1455, "Нора мутособак (", fixed(-3), cells(12, 14), {"Большая мутособака [9]"}),
            spot("Image1", 960, 480, 495, 495, "Выход (-3,11)", {}),
            wall("Image6", 0, 0, 3375, 3855),
        }).origin(-5, 10),
    };
    // clang-format on
    info(s, 3840, 120, 3840, 1920);
    legend(s, {"Label1", 0, 3960, 2280, 3600},
           {exitMark(), floorMark(QColor(0x8c, 0x74, 0x52), "Ход"), wallMark(QColor(0x45, 0x38, 0x2a))});
    return s;
}

} // namespace Places
