// The crypt at the zone-map cell (-8,17): a hall of five by three vaults, a smaller one below it and, in the
// far corner, the vault (-3,22) where a stronger dead man lies. The crypt's picture is carried by its wall, one
// pixel short of the box on each side. The far vault's head is written with a Latin "C", as the game has it.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Sklep2()
{
    LocationSpec s = mapWindow("Form_Sklep2", "Склеп (-8,17)", 8400, 4335);
    // clang-format off
    s.pictures = {
        picture("Picture1", "", 240, 240, 257, 257, {
            spot("Image5", 480, 480, 495, 495, "Выход из склепа (-8,17)", {"Мертвяк [9]"}),
            range("Image4", 480, 480, 2415, 1455, "Склеп (", cells(-8, -4), cells(17, 19), {"Мертвяк [9]"}),
            spot("Image8", 2880, 2880, 495, 495, "Cклеп (-3,22)", {"Мертвяк [10]"}),
            range("Image2", 1920, 1920, 1455, 975, "Склеп (", cells(-5, -3), cells(20, 21), {"Мертвяк [9]"}),
            wall("Image1", 0, 0, 3840, 3840).carries("sklep2"),
        }).origin(-9, 16),
    };
    // clang-format on
    info(s, 4320, 120, 3840, 1920);
    legend(s, {"Label1", 0, 4440, 2280, 3600},
           {exitMark(), floorMark(QColor(0x9a, 0x96, 0x8c)), wallMark(QColor(0x4c, 0x4a, 0x48))});
    return s;
}

} // namespace Places
