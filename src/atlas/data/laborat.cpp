// Laboratory 17 under the zone-map cell (6,21): two floors side by side on one picture, each starting at the cell
// (2,20). The way in is (6,21) on floor 1, where floor 2 has its blue glow; the stairs are (6,24) on both floors.
#include "atlas/locationspec.h"

using namespace Atlas;

namespace Places {

// Both floors share one picture, and the two area() calls give each half the start cell (2,20). So
// a cell on floor 2 sits 4800 to the right of the same cell on floor 1: the floor-1 exit (6,21) is
// at 1920,480 and the floor-2 blue glow (6,21) at 6720,480, and the stairs are at 1920 and 6720.
LocationSpec Form_Laborat()
{
    // tallRows is built once and passed to four ranges, columns 3 … 4 and 8 … 9 on each floor, so
    // any change to its bands moves all four alike.
    LocationSpec s = mapWindow("Form_Laborat", "Лаборатория (6,21)", 9600, 6780);
    // The tall blocks of columns 3 … 4 and 8 … 9: their second and third rows start 20 twips early.
    const Source tallRows =
        bands({{0, 460, 22}, {460, 940, 23}, {940, 1420, 24}, {1440, 1900, 25}, {1920, 2380, 26}});
    // clang-format off
    s.pictures = {
        picture("Picture1", "laborat", 240, 420, 608, 288, {
            // Floor 1
            spot("Image26", 1920, 2400, 495, 495, "Лаборатория 17 (6,25) ", {"Лаборант [14]"}),
            range("Image16", 1440, 3360, 975, 495, "Лаборатория 17 (", cells(5, 6), fixed(27), {"Лаборант [14]"}),
            spot("Image15", 1920, 1920, 495, 495, "Лестница (6,24)", {"Лаборант [14]"}),
            range("Image12", 2880, 960, 975, 2415, "Лаборатория 17 (", cells(8, 9), tallRows, {"Лаборант [14]"}),
            spot("Image3", 1920, 480, 495, 495, "Выход из лаборатории (6,21)", {"Лаборант [14]"}),
            range("Image2", 1440, 2880, 1455, 495, "Лаборатория 17 (", cells(5, 7), fixed(26), {"Лаборант [14]"}),
            range("Image13", 1440, 480, 1455, 975, "Лаборатория 17 (", cells(5, 7), cells(21, 22), {"Лаборант [14]"}),
            range("Image1", 480, 960, 975, 2415, "Лаборатория 17 (", cells(3, 4), tallRows, {"Лаборант [14]"}),
            wall("Image4", 0, 0, 4335, 4335),
            // Floor 2
            spot("Image25", 6720, 2400, 495, 495, "Лаборатория 17 (этаж - 2) (6,25) ", {"Лаборант [15]"}),
            spot("Image24", 6720, 480, 495, 495, "Синее сияние (6,21)", {"Лаборант [15]"})
                .box("Синее сияние (6,21)", "Статы: (+10 к силе, ловкости, удаче);\r\nДеньги: (500 монет в час)"),
            range("Image23", 6240, 480, 1455, 975, "Лаборатория 17 (этаж - 2) (", cells(5, 7), cells(21, 22), {"Лаборант [15]"}),
            range("Image21", 6240, 3360, 975, 495, "Лаборатория 17 (этаж - 2) (", cells(5, 6), fixed(27), {"Лаборант [15]"}),
            spot("Image20", 6720, 1920, 495, 495, "Лестница (6,24)", {"Лаборант [15]"}),
            range("Image19", 7680, 960, 975, 2415, "Лаборатория 17 (этаж - 2) (", cells(8, 9), tallRows, {"Лаборант [15]"}),
            range("Image18", 5280, 960, 975, 2415, "Лаборатория 17 (этаж - 2) (", cells(3, 4), tallRows, {"Лаборант [15]"}),
            range("Image17", 6240, 2880, 1455, 495, "Лаборатория 17 (этаж - 2) (", cells(5, 7), fixed(26), {"Лаборант [15]"}),
            wall("Image22", 4800, 0, 4335, 4335),
        }).area(0, 0, 4800, 4320, 2, 20).area(4800, 0, 4320, 4320, 2, 20),
    };
    // The captions start at 240, the picture's left, and at 5040 = 240 + 4800, where the second
    // area begins. Both are 4335 wide, the width of each floor's wall image.
    s.labels = {
        label("Label4", "Уровень 1", 240, 120, 4335, 285).says("Это 1 уровень лаборатории").styled(9.75, true),
        label("Label3", "Уровень 2", 5040, 120, 4335, 285).says("Это 2 уровень лаборатории").styled(9.75, true),
    };
    // clang-format on
    info(s, 240, 4800, 4680, 1800);
    // The legend lists exit, stairs, glow, floor and wall. Its 5040 starts it under the floor-2
    // caption, beside the information frame, which begins at 240.
    legend(s, {"Label1", 0, 5040, 4860, 4200},
           {exitMark(), stairsMark(), glowMark(QColor(0x5a, 0xa8, 0xff), "Синее сияние"),
            floorMark(QColor(0xa4, 0xa8, 0xa0)), wallMark(QColor(0x50, 0x55, 0x52))});
    return s;
}

} // namespace Places
