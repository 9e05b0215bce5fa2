// The application's icon, the pictures of the "Об игре" page and of the about window, and the link cursor.
#include "artgen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

// The radiation trefoil of the Zone, centred on c with outer radius r.
void drawTrefoil(QPainter &p, QPointF c, double r, const QColor &disc, const QColor &ink)
{
    // The outline pen is 6% of the radius, so it scales with the sign; for r = 92 it is about 5.5
    // units wide.
    p.setPen(QPen(ink.darker(130), r * 0.06));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double inner = r * 0.24, outer = r * 0.86;
    // Three blades are centred at 30°, 150° and 270° in Qt's counter-clockwise angles, so two
    // point up-left and up-right and one points straight down.
    for (double centre : {30.0, 150.0, 270.0}) {
        QPainterPath blade;
        const QRectF o(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
        const QRectF i(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
        // Each blade is an annular sector 60° wide: out along the outer arc, then arcTo joins a
        // straight edge to the inner arc swept backwards, and closing gives the second radial
        // edge.
        blade.arcMoveTo(o, centre - 30);
        blade.arcTo(o, centre - 30, 60);
        blade.arcTo(i, centre + 30, -60);
        blade.closeSubpath();
        p.drawPath(blade);
    }
    // The hub radius, 0.16r, is below the blades' inner radius, 0.24r, which leaves a ring of disc
    // colour between them.
    p.drawEllipse(c, r * 0.16, r * 0.16);
}

QImage icon(int size)
{
    QImage img = Artgen::canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing uses a 256-unit square; for size 32 one unit becomes 0.125 px.
    p.scale(size / 256.0, size / 256.0);

    // An olive map tile with a faint grid.
    QLinearGradient ground(0, 0, 256, 256);
    ground.setColorAt(0, QColor(0x7a, 0x86, 0x3e));
    ground.setColorAt(1, QColor(0x3b, 0x46, 0x1c));
    p.setPen(QPen(QColor(0x22, 0x28, 0x10), 10));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    // Below 48 px the 3-unit grid pen would be under half a pixel wide (0.375 px at 32), so the
    // grid is left out.
    if (size >= 48) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 3));
        // k takes 56, 104, 152 and 200, giving four lines each way inside the tile's 14–242 span.
        for (int k = 56; k < 240; k += 48) {
            p.drawLine(QLineF(k, 14, k, 242));
            p.drawLine(QLineF(14, k, 242, k));
        }
    }
    drawTrefoil(p, QPointF(128, 128), 92, QColor(0xf2, 0xc4, 0x1b), QColor(0x1d, 0x1d, 0x16));
    return img;
}

// Ruined works behind the perimeter fence at dusk.
QImage gamePicture()
{
    const int w = 160, h = 160;
    // The pixel size is the logical 160×160 times the scale, and the device pixel ratio lets every
    // later coordinate stay in logical units.
    QImage img(w * Artgen::scale(), h * Artgen::scale(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(Artgen::scale());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x2a, 0x23, 0x3d));
    sky.setColorAt(0.45, QColor(0x9c, 0x4a, 0x3a));
    sky.setColorAt(0.7, QColor(0xe8, 0xa0, 0x4c));
    p.fillRect(QRect(0, 0, w, h), sky);

    // A low sun behind the haze.
    QRadialGradient sun(QPointF(112, 104), 34);
    sun.setColorAt(0, QColor(255, 236, 170, 230));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(112, 104), 34, 34);

    // The works: halls, two chimneys, a water tower.
    const QColor far(0x3a, 0x2c, 0x38), near(0x1c, 0x17, 0x1e);
    // Later shapes paint over earlier ones, so the far halls come first and the ground later
    // covers their bases below y = 120.
    p.setBrush(far);
    p.drawRect(QRectF(6, 92, 40, 30));
    p.drawRect(QRectF(44, 84, 26, 38));
    p.drawRect(QRectF(120, 96, 36, 26));
    QPainterPath roof;
    roof.moveTo(6, 92);
    // x takes 6, 16, 26 and 36, giving four saw-tooth peaks from 6 to 46; the pen is still NoPen,
    // so the path is only filled.
    for (int x = 6; x < 46; x += 10) {
        roof.lineTo(x + 5, 86);
        roof.lineTo(x + 10, 92);
    }
    p.drawPath(roof);
    p.setBrush(near);
    p.drawRect(QRectF(74, 40, 8, 84));
    p.drawRect(QRectF(90, 56, 7, 68));
    p.drawRect(QRectF(72, 38, 12, 4));
    p.drawRect(QRectF(60, 104, 60, 20));
    p.drawRect(QRectF(132, 70, 3, 50));
    p.drawRect(QRectF(146, 70, 3, 50));
    p.drawEllipse(QRectF(128, 58, 24, 16));
    // A broken window row.
    p.setBrush(QColor(0xe8, 0xa0, 0x4c, 150));
    // Six windows fall at x = 64, 73, …, 109, all within the low hall spanning 60–120.
    for (int x = 64; x < 116; x += 9)
        p.drawRect(QRectF(x, 110, 4, 5));

    // Smoke from the taller chimney.
    p.setBrush(QColor(120, 110, 120, 90));
    // Each puff is 9 units further left, 4 higher and larger, so the smoke drifts and spreads from
    // the chimney top.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(80 - i * 9, 30 - i * 4), 6 + i * 2, 4 + i * 1.5);

    // The ground.
    QLinearGradient ground(0, 120, 0, h);
    ground.setColorAt(0, QColor(0x3d, 0x40, 0x22));
    ground.setColorAt(1, QColor(0x1f, 0x22, 0x12));
    p.setBrush(ground);
    p.drawRect(QRectF(0, 120, w, h - 120));

    // The fence: posts and three strands of wire.
    p.setPen(QPen(QColor(0x14, 0x12, 0x10), 2));
    // Posts stand every 22 units, from 4 to 148, and lean by one unit from foot to top.
    for (int x = 4; x < w; x += 22)
        p.drawLine(QLineF(x, 150, x + 1, 118));
    p.setPen(QPen(QColor(0x14, 0x12, 0x10), 1));
    for (int y : {122, 132, 142}) {
        QPainterPath wire;
        wire.moveTo(0, y);
        // Each span's control point sits midway and 3 units lower, so the wire sags between posts.
        for (int x = 4; x < w; x += 22)
            wire.quadTo(x - 11, y + 3, x, y);
        p.drawPath(wire);
    }

    // A warning sign on a post.
    p.setPen(QPen(QColor(0x14, 0x12, 0x10), 3));
    // This post at x = 30 stands apart from the fence posts; its top, at 126, meets the lower edge
    // of the sign centred at 120 with radius 11.
    p.drawLine(QLineF(30, 156, 30, 126));
    drawTrefoil(p, QPointF(30, 120), 11, QColor(0xf2, 0xc4, 0x1b), QColor(0x1d, 0x1d, 0x16));

    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
    p.setBrush(Qt::NoBrush);
    // A 2-unit pen centred one unit in keeps the whole frame inside the image.
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return img;
}

// A strip for the about window: the skyline of the Zone under the emblem.
QImage aboutPicture()
{
    const int w = 200, h = 48;
    QImage img(w * Artgen::scale(), h * Artgen::scale(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(Artgen::scale());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x34, 0x2a, 0x48));
    sky.setColorAt(1, QColor(0xd8, 0x8a, 0x48));
    p.fillRect(QRect(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x17, 0x1e));
    // Each entry is {x, y, width, height}; most reach the bottom edge at 48, and the three that
    // stop at 38 overlap the block that starts at y = 36.
    const int skyline[][4] = {{0, 34, 30, 14},  {28, 28, 16, 20}, {46, 14, 6, 34},   {56, 24, 22, 24},
                              {80, 32, 40, 16}, {124, 20, 5, 28}, {134, 26, 26, 22}, {162, 36, 38, 12},
                              {170, 18, 4, 20}, {184, 22, 3, 16}};
    for (const auto &b : skyline)
        p.drawRect(QRectF(b[0], b[1], b[2], b[3]));
    // The 72 px icon fills a 36-unit square centred at x = 100, so it has two pixels per unit.
    p.drawImage(QRectF(w / 2 - 18, 6, 36, 36), icon(72));
    p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
    p.setBrush(Qt::NoBrush);
    // The half-unit offset keeps the 1-unit border on whole pixels.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

// A pointing hand in black and white; its fingertip, (7,1), is the hot spot.
QImage linkCursor()
{
    static const char *const rows[] = {
        "       ##",           "      #..#",          "      #..#",          "      #..#",
        "      #..#",          "      #..###",        "      #..#..##",      "      #..#..#.##",
        "      #..#..#..#.#",  " ##   #.........#.#", " #.#  #...........#", " #..# #...........#",
        "  #..##...........#", "   #..............#", "    #.............#", "    #............#",
        "     #...........#",  "     #..........#",   "      #.........#",   "      #.........#",
        "      ###########",
    };
    // The rows fit a 32×32 canvas, up to 19 columns by 21 rows.
    QImage img = Artgen::canvas(32, 32);
    int y = 0;
    for (const char *row : rows) {
        // Rows end at their terminating zero, so they may differ in length, and spaces leave the
        // canvas pixel untouched.
        for (int x = 0; row[x]; ++x) {
            if (row[x] == '#')
                img.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (row[x] == '.')
                img.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
        ++y;
    }
    return img;
}

// The two pictures are written at every scale, while the icons and the cursor are written only at
// scale 1.
void paintShellArt(const QDir &assets)
{
    Artgen::save(assets, QStringLiteral("pictures/game.png"), gamePicture());
    Artgen::save(assets, QStringLiteral("pictures/about.png"), aboutPicture());
    // The icon comes in sizes of its own and the cursor is the desktop's business: one scale each.
    if (Artgen::scale() > 1)
        return;
    // The unsuffixed icon file holds the 32 px size; the other sizes get their pixel size in the
    // file name.
    Artgen::save(assets, QStringLiteral("icons/brelk.png"), icon(32));
    for (int size : {16, 48, 64, 128, 256})
        Artgen::save(assets, QStringLiteral("icons/brelk-%1.png").arg(size), icon(size));
    Artgen::save(assets, QStringLiteral("cursors/link.png"), linkCursor());
}

} // namespace

// This hands paintShellArt to the ARTGEN_PAINTER macro under the name shell.
ARTGEN_PAINTER(shell, paintShellArt)
