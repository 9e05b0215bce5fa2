// The twenty clan emblems of the encyclopedia page: little 25 × 15 banners, one per clan. Three emblem controls
// of the page are narrower than the picture (22 and 24 pixels), so those banners end where their control does.
#include "artgen.h"

#include <QMap>
#include <QPainter>
#include <functional>
#include <vector>

namespace {

// Every emblem image has this size before scaling. An emblem narrower than kWidth fills only its
// first width columns, and the columns to its right stay transparent.
constexpr int kWidth = 25;
constexpr int kHeight = 15;
const QColor kEdge(0x1a, 0x1a, 0x1a);

using Rows = std::vector<const char *>;
using Inks = QMap<char, QColor>;

// A pixel picture: every character of a row is one pixel, '.' leaves the field showing.
void glyph(QImage &img, int left, int top, const Rows &rows, const Inks &inks)
{
    // Each row is read up to its terminating zero, so rows may differ in length. A character
    // missing from inks is skipped just like '.'. left and top give the pixel where the picture's
    // first character lands.
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; rows[y][x]; ++x) {
            const char c = rows[y][x];
            if (c != '.' && inks.contains(c))
                img.setPixelColor(left + x, top + y, inks.value(c));
        }
    }
}

// Centres a pixel picture on a banner of the given width.
void centred(QImage &img, int width, const Rows &rows, const Inks &inks, int dx = 0, int dy = 0)
{
    // Only the first row's length is measured, so every row should be as long as it. Integer
    // division rounds the offset down: a 13 × 7 picture on a 25-wide banner starts at column
    // (25-13)/2 = 6 and row (15-7)/2 = 4, and dy = 1 moves it to row 5.
    const int w = int(qstrlen(rows.front()));
    const int h = int(rows.size());
    glyph(img, (width - w) / 2 + dx, (kHeight - h) / 2 + dy, rows, inks);
}

// Fills the first width columns with a vertical gradient, mixing each channel linearly from top at
// row 0 to bottom at row 14. Row 7 has t = 7/14 = 0.5, halfway between the two colours.
void field(QImage &img, int width, const QColor &top, const QColor &bottom)
{
    for (int y = 0; y < kHeight; ++y) {
        const double t = y / double(kHeight - 1);
        const QColor c = QColor::fromRgbF(top.redF() + (bottom.redF() - top.redF()) * t,
                                          top.greenF() + (bottom.greenF() - top.greenF()) * t,
                                          top.blueF() + (bottom.blueF() - top.blueF()) * t);
        for (int x = 0; x < width; ++x)
            img.setPixelColor(x, y, c);
    }
}

// The banner's dark edge and a lighter top line, drawn last over the field and the picture.
void edge(QImage &img, int width, const QColor &fieldColour)
{
    // The highlight on row 1 skips columns 0 and width-1, which belong to the border. Rows 0 and
    // 14 and columns 0 and width-1 then get kEdge, so any picture pixel on them is covered.
    for (int x = 1; x < width - 1; ++x)
        img.setPixelColor(x, 1, fieldColour.lighter(135));
    for (int x = 0; x < width; ++x) {
        img.setPixelColor(x, 0, kEdge);
        img.setPixelColor(x, kHeight - 1, kEdge);
    }
    for (int y = 0; y < kHeight; ++y) {
        img.setPixelColor(0, y, kEdge);
        img.setPixelColor(width - 1, y, kEdge);
    }
}

// One banner. name becomes the file emblems/<name>.png, and width is how many of the kWidth
// columns the banner occupies. top and bottom are the gradient ends, and paint draws the picture,
// given the image and that width.
struct Emblem
{
    const char *name;
    int width;
    QColor top;
    QColor bottom;
    std::function<void(QImage &, int)> paint;
};

// Built on the first call and kept for the rest of the run. The emblems are painted and saved in
// this order.
const std::vector<Emblem> &emblems()
{
    static const std::vector<Emblem> list = {
        // A watchman's open eye on the night sky.
        {"dozor", 25, QColor(0x1c, 0x25, 0x52), QColor(0x0b, 0x10, 0x2a),
         [](QImage &img, int w) {
             // The 13 × 7 eye lands at columns 6–18 and rows 5–11, with its pupil at column 12,
             // row 8.
             centred(img, w,
                     {"....yyyyy....", "..yywwwwwyy..", ".ywwwbbbwwwy.", "ywwwbbkbbwwwy", ".ywwwbbbwwwy.",
                      "..yywwwwwyy..", "....yyyyy...."},
                     {{'y', QColor(0xf2, 0xc9, 0x2e)},
                      {'w', QColor(0xf4, 0xf4, 0xee)},
                      {'b', QColor(0x3a, 0x7c, 0xc8)},
                      {'k', Qt::black}},
                     0, 1);
         }},
        // The radiation trefoil on a khaki field.
        {"Stalkerz", 25, QColor(0x6f, 0x76, 0x3a), QColor(0x45, 0x4b, 0x22),
         [](QImage &img, int w) {
             centred(img, w,
                     {"...yyyyy...", ".yykkykkyy.", ".ykkkykkky.", "ykkkkykkkky", "yykkkykkkyy", "yyyyykyyyyy",
                      "yyyykkkyyyy", ".yyykkkyyy.", ".yykkkkkyy.", "...ykkky..."},
                     {{'y', QColor(0xf0, 0xc8, 0x1e)}, {'k', QColor(0x1a, 0x1a, 0x12)}}, 0, 1);
         }},
        // Tiger stripes on a lion's tawny coat.
        {"Ligers", 25, QColor(0xf0, 0x9a, 0x2a), QColor(0xc8, 0x6a, 0x14),
         [](QImage &img, int w) {
             const QColor stripe(0x2a, 0x16, 0x08);
             // Stripe pairs start every five columns: x0 = 2, 7, 12, 17 and 22 on a 25-wide
             // banner. Each upper stripe is two pixels wide and steps one column right every two
             // rows, down rows 2–5. The lower stripe mirrors it, from row 12 up to row 9.
             for (int x0 = 2; x0 < w - 1; x0 += 5) {
                 for (int k = 0; k < 4; ++k) {
                     img.setPixelColor(x0 + k / 2, 2 + k, stripe);
                     img.setPixelColor(x0 + 1 + k / 2, 2 + k, stripe);
                     // The lower stripe needs three more columns inside the right border. It is
                     // left out for x0 = 22, where x0 + 3 = 25 is not below w - 1 = 24.
                     if (x0 + 3 < w - 1) {
                         img.setPixelColor(x0 + 3 - k / 2, 12 - k, stripe);
                         img.setPixelColor(x0 + 2 - k / 2, 12 - k, stripe);
                     }
                 }
             }
             // No dy here: the 5 × 4 mark sits at columns 10–14 and rows 5–8, between the upper
             // and lower stripes.
             centred(img, w, {"ww...", "ww...", "ww...", "wwwww"}, {{'w', QColor(0xff, 0xf4, 0xd8)}});
         }},
        // Two crossed axes on blood red.
        {"Bersercers", 25, QColor(0xb8, 0x1c, 0x1c), QColor(0x70, 0x0c, 0x0c),
         [](QImage &img, int w) {
             centred(img, w,
                     {"gg.......gg", "ggg.....ggg", "gggb...bggg", ".g..b.b..g.", ".....b.....", "....b.b....",
                      "...b...b...", "..b.....b..", ".b.......b.", "b.........b"},
                     {{'g', QColor(0xd8, 0xdc, 0xe0)}, {'b', QColor(0x8a, 0x5a, 0x2a)}}, 0, 1);
         }},
        // A green palm on black sand.
        {"Black_Palmira", 25, QColor(0x22, 0x22, 0x22), QColor(0x05, 0x05, 0x05),
         [](QImage &img, int w) {
             centred(img, w,
                     {"..ggg.ggg..", ".gg..ggg.gg", "g...gbg...g", "...g.b.g...", "....b......", "....b......",
                      ".....b.....", ".....b.....", ".....b.....", "yyyyyyyyyyy"},
                     {{'g', QColor(0x3c, 0xc8, 0x3c)},
                      {'b', QColor(0xa8, 0x6c, 0x2c)},
                      {'y', QColor(0x5a, 0x52, 0x3a)}},
                     0, 1);
         }},
        // A pale crescent and stars in the dark.
        {"Darkness", 25, QColor(0x2c, 0x10, 0x3e), QColor(0x02, 0x02, 0x06),
         [](QImage &img, int w) {
             // The 14-wide crescent starts at column (25-14)/2 = 5, with 11/2 rounded down, and
             // spans rows 4–11.
             centred(img, w,
                     {"....vvv......w", "..vvv.........", ".vvv.......w..", ".vv...........", ".vv...........",
                      ".vvv.....w....", "..vvv.........", "....vvv......."},
                     {{'v', QColor(0xc8, 0xb4, 0xf0)}, {'w', QColor(0xff, 0xff, 0xff)}}, 0, 1);
         }},
        // A golden crown with red stones, on royal purple.
        {"Elites", 22, QColor(0x5c, 0x26, 0x86), QColor(0x30, 0x0e, 0x4e),
         [](QImage &img, int w) {
             // With w = 22 the 11-wide crown starts at column (22-11)/2 = 5 rather than 7, so it
             // stays centred on the narrower field.
             centred(img, w,
                     {"y....y....y", "yy..yyy..yy", "yyy.yry.yyy", "yyyyyyyyyyy", "yryyyryyyry", "yyyyyyyyyyy"},
                     {{'y', QColor(0xf2, 0xc0, 0x2a)}, {'r', QColor(0xd8, 0x18, 0x28)}}, 0, 1);
         }},
        // A white skull on grey ash.
        {"Doomed", 25, QColor(0x5a, 0x5a, 0x5a), QColor(0x2a, 0x2a, 0x2a),
         [](QImage &img, int w) {
             centred(img, w,
                     {"..wwwww..", ".wwwwwww.", "wwwwwwwww", "wkkwwwkkw", "wkkwwwkkw", "wwwwkwwww", ".wwwwwww.",
                      "..w.w.w..", "..wwwww.."},
                     {{'w', QColor(0xf0, 0xee, 0xe4)}, {'k', QColor(0x10, 0x10, 0x10)}}, 0, 1);
         }},
        // A red flag on a snowy peak, on sky blue.
        {"Explorers", 25, QColor(0x3a, 0x86, 0xc4), QColor(0x9c, 0xcc, 0xee),
         [](QImage &img, int w) {
             centred(img, w,
                     {"......frr....", "......frrr...", "......frr....", "......f......", ".....www.....",
                      "....wwwww....", "...wwgggww...", "..ggggggggg..", ".ggggggggggg.", "ggggggggggggg"},
                     {{'f', QColor(0x30, 0x22, 0x14)},
                      {'r', QColor(0xe0, 0x20, 0x1c)},
                      {'w', QColor(0xfc, 0xfc, 0xfc)},
                      {'g', QColor(0x6a, 0x5e, 0x52)}},
                     0, 1);
         }},
        // A flask of something green between hazard stripes.
        {"BIOHAZARD", 25, QColor(0xf6, 0xc0, 0x1c), QColor(0xe0, 0x98, 0x08),
         [](QImage &img, int w) {
             const QColor black(0x14, 0x10, 0x08);
             // (x + y) % 4 < 2 gives diagonal bands two pixels wide: on row 1 only x = 3 and 4
             // qualify. Each pixel is mirrored to w-1-x, so the right block covers columns 19–23
             // on a 25-wide banner. Row 1 is repainted later by edge's highlight.
             for (int y = 1; y < kHeight - 1; ++y) {
                 for (int x = 1; x < 6; ++x) {
                     if ((x + y) % 4 < 2) {
                         img.setPixelColor(x, y, black);
                         img.setPixelColor(w - 1 - x, y, black);
                     }
                 }
             }
             // The 9-wide flask spans columns 8–16, clear of both stripe blocks, which end at
             // column 5 and start at column 19.
             centred(img, w,
                     {"..kkkkk..", "...kck...", "...kck...", "..kcwck..", ".kgggggk.", "kgggwgggk", "kggggggwk",
                      ".kkkkkkk."},
                     {{'k', black},
                      {'c', QColor(0xdc, 0xf0, 0xf4)},
                      {'w', QColor(0xe8, 0xff, 0xc8)},
                      {'g', QColor(0x3c, 0xd0, 0x1c)}},
                     0, 1);
         }},
        // A guard's shield with a drop of poison, on acid green.
        {"ToxicGuards", 24, QColor(0x9a, 0xe0, 0x2a), QColor(0x5c, 0xa0, 0x10),
         [](QImage &img, int w) {
             centred(img, w,
                     {"kkkkkkkkk", "kdddddddk", "kdddgdddk", "kddgggddk", "kdgggggdk", "kdgggggdk", ".kdgggdk.",
                      ".kdddddk.", "..kdddk..", "...kdk...", "....k...."},
                     {{'k', QColor(0x10, 0x14, 0x08)}, {'d', QColor(0x2e, 0x34, 0x26)}, {'g', QColor(0xb4, 0xff, 0x30)}},
                     0, 1);
         }},
        // A red rose on ivory.
        {"roza", 25, QColor(0xf6, 0xee, 0xdc), QColor(0xe2, 0xd4, 0xb8),
         [](QImage &img, int w) {
             centred(img, w,
                     {"..rrr..", ".rrdrr.", "rrdrdrr", "rdrrrdr", ".rrrrr.", "..rrr..", "g..g...", ".ggg.g.",
                      "...gg..", "...g..."},
                     {{'r', QColor(0xd8, 0x14, 0x28)}, {'d', QColor(0x80, 0x06, 0x14)}, {'g', QColor(0x2a, 0x8a, 0x2a)}},
                     0, 1);
         }},
        // A fiery mushroom cloud over a burnt sky.
        {"Apocalipsys", 25, QColor(0x6a, 0x0c, 0x06), QColor(0x12, 0x04, 0x02),
         [](QImage &img, int w) {
             centred(img, w,
                     {"...ooooo...", ".ooyyyyyoo.", "ooyyyyyyyoo", ".ooooooooo.", "....oyo....", "....oyo....",
                      "....oyo....", "..ooyyyoo..", "ooooooooooo"},
                     {{'o', QColor(0xf0, 0x6a, 0x10)}, {'y', QColor(0xff, 0xd8, 0x40)}}, 0, 1);
         }},
        // The Jolly Roger.
        {"Piratez", 24, QColor(0x1c, 0x1c, 0x1c), QColor(0x02, 0x02, 0x02),
         [](QImage &img, int w) {
             // On the 24-wide banner, the 13-wide flag starts at column (24-13)/2 = 5 and ends at
             // column 17.
             centred(img, w,
                     {"w...wwwww...w", ".w.wwwwwww.w.", "..wwkwwwkww..", "...wwwwwww...", "....wwkww....",
                      "....w.w.w....", "..w.......w..", ".w.........w.", "w...........w"},
                     {{'w', QColor(0xf4, 0xf4, 0xf4)}, {'k', Qt::black}}, 0, 1);
         }},
        // A bear's paw print on brown fur.
        {"medveds", 25, QColor(0x8a, 0x58, 0x2e), QColor(0x5a, 0x36, 0x18),
         [](QImage &img, int w) {
             centred(img, w,
                     {".kk.kk.kk.", ".kk.kk.kk.", "k........k", "k..kkkk..k", "..kkkkkk..", ".kkkkkkkk.",
                      ".kkkkkkkk.", "..kk..kk.."},
                     {{'k', QColor(0x24, 0x12, 0x06)}}, 0, 1);
         }},
        // A black spider with a red mark in its pale web.
        {"DarkSpiders", 25, QColor(0x6a, 0x5a, 0x8a), QColor(0x3a, 0x2c, 0x52),
         [](QImage &img, int w) {
             const QColor web(0x9a, 0x8c, 0xb8);
             // The two web threads, row 7 and column 12, are drawn before the spider so that its
             // body covers them where they meet.
             for (int x = 1; x < w - 1; ++x)
                 img.setPixelColor(x, 7, web);
             for (int y = 1; y < kHeight - 1; ++y)
                 img.setPixelColor(12, y, web);
             centred(img, w,
                     {"k...k.k...k", ".k..k.k..k.", "..k.kkk.k..", "...kkkkk...", "kkkkkrkkkkk", "...kkkkk...",
                      "..k.kkk.k..", ".k..k.k..k.", "k...k.k...k"},
                     {{'k', QColor(0x08, 0x06, 0x0c)}, {'r', QColor(0xe0, 0x18, 0x18)}}, 0, 1);
         }},
        // The letter pi.
        {"PI", 25, QColor(0x30, 0xb4, 0xd4), QColor(0x14, 0x78, 0x9a),
         [](QImage &img, int w) {
             centred(img, w,
                     {"wwwwwwwww", "wwwwwwwww", "..ww.ww..", "..ww.ww..", "..ww.ww..", "..ww.ww..", ".ww..ww..",
                      ".ww..www."},
                     {{'w', QColor(0xff, 0xff, 0xff)}}, 0, 1);
         }},
        // A red cross on white.
        {"Inquisition", 25, QColor(0xfa, 0xfa, 0xf6), QColor(0xdc, 0xdc, 0xd4),
         [](QImage &img, int w) {
             const QColor red(0xc0, 0x10, 0x10);
             // The cross is filled directly rather than through glyph. The upright runs from row
             // 2, just under the highlight, down to row 13, above the bottom border. The arm
             // leaves one field column on each side, column 1 and column w-2.
             for (int y = 2; y < kHeight - 1; ++y)
                 for (int x = 11; x <= 13; ++x)
                     img.setPixelColor(x, y, red);
             for (int x = 2; x < w - 2; ++x)
                 for (int y = 6; y <= 8; ++y)
                     img.setPixelColor(x, y, red);
         }},
        // A raised sword between two stars, on navy.
        {"SWDep", 25, QColor(0x24, 0x44, 0x80), QColor(0x10, 0x22, 0x48),
         [](QImage &img, int w) {
             // One ink map serves both the sword and the two stars, so the stars share the gold of
             // the guard.
             const Inks inks = {{'w', QColor(0xe4, 0xea, 0xf2)},
                                {'y', QColor(0xf0, 0xc0, 0x2a)},
                                {'b', QColor(0x6a, 0x40, 0x1c)}};
             // The 7 × 10 sword sits at columns 9–15 and rows 3–12, with its guard on row 9.
             centred(img, w,
                     {"...w...", "..www..", "..www..", "..www..", "..www..", "..www..", "yyyyyyy", "...b...",
                      "...b...", "..yyy.."},
                     inks, 0, 1);
             // The stars are placed by hand on rows 6–8: the left one in columns 3–5, the right
             // one from w - 6, columns 19–21 on a 25-wide banner. Each leaves two field columns
             // before its border.
             glyph(img, 3, 6, {".y.", "yyy", ".y."}, inks);
             glyph(img, w - 6, 6, {".y.", "yyy", ".y."}, inks);
         }},
        // A white globe on sky blue.
        {"UnitedNations", 25, QColor(0x68, 0xa2, 0xe8), QColor(0x3c, 0x74, 0xc0),
         [](QImage &img, int w) {
             centred(img, w,
                     {"...wwwww...", ".ww..w..ww.", ".w..www..w.", "w..w.w.w..w", "wwwwwwwwwww", "w..w.w.w..w",
                      ".w..www..w.", ".ww..w..ww.", "...wwwww..."},
                     {{'w', QColor(0xff, 0xff, 0xff)}}, 0, 1);
         }},
    };
    return list;
}

void paintEmblems(const QDir &assets)
{
    // The order field, paint, edge matters: the picture goes over the gradient, and the border and
    // highlight go over both.
    for (const Emblem &emblem : emblems()) {
        // Emblems are pixel art, set pixel by pixel: the larger one doubles every pixel, which keeps it as sharp.
        QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        // The transparent fill is what leaves the columns to the right of a narrow banner
        // see-through, columns 22–24 for a 22-wide one, since field and edge stop at column
        // width-1.
        img.fill(Qt::transparent);
        field(img, emblem.width, emblem.top, emblem.bottom);
        emblem.paint(img, emblem.width);
        edge(img, emblem.width, emblem.top);
        // Scaling whole pixels without smoothing turns the finished 25 × 15 image into 50 × 30
        // when scale is 2. save then writes it under its @2x name.
        if (Artgen::scale() > 1)
            img = img.scaled(img.size() * Artgen::scale(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        Artgen::save(assets, QStringLiteral("emblems/%1.png").arg(QLatin1String(emblem.name)), img);
    }
}

} // namespace

ARTGEN_PAINTER(clans, paintEmblems)
