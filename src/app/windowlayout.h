#pragma once

// The two sizes of the main window. All lengths are twips of the window's outer size, the unit the window
// design is drawn in; the normal layout is the design size, the map layout follows the screen.
namespace WindowLayout {

constexpr int kNormalWidth = 9270;
constexpr int kNormalHeight = 10905;
constexpr int kTabWidth = 8895;
constexpr int kTabHeight = 9855;

struct MapLayout
{
    int tabWidth;
    int tabHeight;
    int frameWidth; // the map viewport
    int frameHeight;
    int vscrollLeft; // the vertical scroll bar beside it
    int hscrollTop;  // the horizontal one below it
};

// The map page's controls for a window whose outer size, read back after it was moved to (0,0) and sized to the
// screen, is width × height.
inline MapLayout mapLayout(int width, int height)
{
    return MapLayout{width - 80, height - 105, width - 800, height - 2425, width - 680, height - 1330};
}

// The left or top edge that centres a window length on a screen length.
inline double centred(double screenLength, double windowLength)
{
    return (screenLength - windowLength) * 0.5;
}

} // namespace WindowLayout
