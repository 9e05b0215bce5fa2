// The sewer entered from the zone-map cell (1,-2), drawn from the cell (-6,1); it has no exit cell of its own.
// The one-cell wall at (-2,8) lies in front of the block around it.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Kanal()
{
    LocationSpec s = mapWindow("Form_Kanal", "Канализация (1,-2)", 7920, 5310);
    // clang-format off
    s.pictures = {
        picture("Picture1", "kanal", 240, 240, 226, 322, {
            wall("Image6", 1920, 3360, 495, 495),
            range("Image8", 1440, 2880, 1455, 1455, "Канализация (", cells(-3, -1), cells(7, 9), {"Крыса-мутант [1-3]"}),
            spot("Image7", 960, 3840, 495, 495, "Канализация (-4,9)", {"Крыса-мутант [1-3]"}),
            range("Image5", 960, 1920, 1935, 495, "Канализация (", cells(-4, -1), fixed(5), {"Крыса-мутант [1-3]"}),
            range("Image3", 480, 1440, 495, 2895, "Канализация (", fixed(-5), cells(4, 9), {"Крыса-мутант [1-3]"}),
            range("Image2", 2400, 480, 495, 1455, "Канализация (", fixed(-1), cells(2, 4), {"Крыса-мутант [1-3]"}),
            range("Image1", 480, 480, 1455, 975, "Канализация (", cells(-5, -3), cells(2, 3), {"Крыса-мутант [1-3]"}),
            wall("Image4", 0, -240, 3375, 5055),
        }).origin(-6, 1),
    };
    // clang-format on
    // The legend stands under the information frame.
    info(s, 3840, 120, 3840, 3600);
    legend(s, {"Legend", 0, 3840, 3840, 3840},
           {floorMark(QColor(0x86, 0x8c, 0x7c)), wallMark(QColor(0x48, 0x4e, 0x46))});
    return s;
}

} // namespace Places
