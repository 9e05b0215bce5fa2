// The lonely well at the zone-map cell (3,4): three things to do at it, each described when pointed at.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

LocationSpec Form_Kolodec()
{
    LocationSpec s = menuWindow("Form_Kolodec", "Одинокий колодец (3,4)", 8160, 2520);
    // clang-format off
    s.labels = {
        label("Label1", "Одинокий колодец", 240, 240, 3360, 285).styled(9.75, true),
    };
    s.items = {
        item("Label2", "Искать артефакты в воде",
             "Вы можете попытать удачу и попробовать поискать артефакты.",
             360, 720, 3360, 255),
        item("Label3", "Попить воды из колодца",
             "Вы устали? Нет сил? Тогда выпейте этой водицы, и жизненные силы вернутся к вам!",
             360, 1080, 3360, 255),
        item("Label4", "Бросить монетку в колодец",
             "Бросьте монетку на удачу, и, возможно, в следующий раз Вы найдёте здесь артефакт!",
             360, 1440, 3360, 255),
    };
    // clang-format on
    info(s, 3960, 120, 3960, 2160);
    return s;
}

} // namespace Places
