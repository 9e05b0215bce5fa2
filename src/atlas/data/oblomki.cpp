// The cave under the wreckage at the zone-map cell (6,-3): three chambers a side, the way out in the near corner
// and a dark nook in the far one where a bigger rat lives.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Oblomki()
{
    LocationSpec s = mapWindow("Form_Oblomki", "Обломки (6,-3)", 6960, 2910);
    // clang-format off
    s.pictures = {
        picture("Picture1", "oblomki", 240, 240, 162, 162, {
            spot("Image5", 480, 480, 495, 495, "Выход из пещеры (6,-3)", {"Пещерный мутокрыс [4]"}),
            spot("Image2", 1440, 1440, 495, 495, "Темный закоулок пещеры (8,-1)", {"Большой пещерный мутокрыс [5]"})
                .box("Темный закоулок пещеры", "Убив мутокрыса, можно пошарить в темноте.\r\nВозможно, Вы найдёте шкуру убитого животного!"),
            range("Image1", 480, 480, 1455, 1455, "Пещера (", cells(6, 8), cells(-3, -1), {"Пещерный мутокрыс [4]"}),
            wall("Image4", 0, 0, 2415, 2415),
        }).origin(5, -4),
    };
    // The legend stands under the information frame.
    info(s, 2880, 120, 3840, 1230);
    s.labels = {label("Label1", "Обозначения", 2880, 1440, 3840, 255).styled(0, true).clears()};
    legend(s, {"Legend", 0, 2880, 1740, 3840, false},
           {exitMark(), glowMark(QColor(0x20, 0x18, 0x10), "Тёмный закоулок"), floorMark(QColor(0x8c, 0x74, 0x52), "Ход"),
            wallMark(QColor(0x45, 0x38, 0x2a))});
    return s;
}

} // namespace Places
