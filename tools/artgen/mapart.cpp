// The zone map, 1918 × 2209 pixels on the 32-pixel cell grid: terrain, the twelve areas where the region table
// puts them, roads, a river, woods, and every landmark drawn over the cells the landmark table gives it.
#include "artgen.h"
#include "map/landmarks.h"
#include "map/zonegrid.h"
#include "platform/twips.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Paints the zone map as one large picture and reduces it to an indexed palette before saving.
// MapPainter::paint runs a fixed sequence. Noise-based terrain and area grounds are written
// straight into pixels. Then a QPainter draws water, roads, area props, trees, landmarks, the
// grid, labels, the title and the frame on top. A second grayscale mask at logical size records
// ground already taken; only woods() reads it, so every reservation must happen before woods().
// Game cells become 32-pixel squares through centre(), landmarkRect() and areaBox(). Each random
// scatter uses a fixed-seed generator, so the same tables give the same picture.
constexpr int kWidth = 1918;
constexpr int kHeight = 2209;

// Game cell (column, row) in pixels of the map.
QPointF centre(double column, double row)
{
    // Column 0, row 0 lands at (784, 752). Column -24, row -23 is the top-left cell, centred at
    // (16, 16). Fractional columns and rows place points between cell centres, as the river and
    // road waypoints do.
    return QPointF((column + 24) * 32 + 16, (row + 23) * 32 + 16);
}

// Left and top are divided by Twips::kPerPixel. Width and height are floored to whole 480-twip
// cells, and each cell becomes 32 pixels. A width of 990 twips gives 2 cells, so 64 pixels.
QRectF landmarkRect(int number)
{
    // The result is used directly, so every number passed here must be one the landmark table
    // knows.
    const Landmarks::Landmark *l = Landmarks::byNumber(number);
    // The image overhangs its cells by 15 twips; the drawing keeps to the cells.
    return QRectF(l->left / double(Twips::kPerPixel), l->top / double(Twips::kPerPixel),
                  (l->width / 480) * 32, (l->height / 480) * 32);
}

// The anchor for landmark drawings, for road waypoints given as L(n) and for most labels.
QPointF landmarkCentre(int number)
{
    return landmarkRect(number).center();
}

// An area's box in pixels, out to whole cells: an upper bound at the end of a cell's hot part takes the cell.
QRectF areaBox(const ZoneGrid::Box &b)
{
    // Rounds a twip bound up to the next multiple of 480, then scales to 32 pixels per cell. A
    // bound of 960 gives 64 pixels, while 961 rounds up to 1440 and gives 96.
    const auto cellEnd = [](int bound) { return ((bound + 479) / 480) * 32.0; };
    // Left and top are divided without rounding, so only the right and bottom edges snap outward
    // to whole cells.
    return QRectF(QPointF(b.left / double(Twips::kPerPixel), b.top / double(Twips::kPerPixel)),
                  QPointF(cellEnd(b.right), cellEnd(b.bottom)));
}

// ---- Noise -------------------------------------------------------------------------------------------------

float hash2(int x, int y, int seed)
{
    // Unsigned multiplication wraps instead of overflowing, so negative lattice coordinates and
    // seeds hash as well as positive ones.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 24 bits of the mixed value and divides by their maximum, giving a value in [0,
    // 1].
    return float((h ^ (h >> 16)) & 0xffffff) / float(0xffffff);
}

float valueNoise(float x, float y, int seed)
{
    // floor rather than truncation, so negative coordinates pick the lattice corner below rather
    // than the one nearer zero.
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const float fx = x - float(xi), fy = y - float(yi);
    // Smoothstep weights f²(3 − 2f). An fx of 0.5 gives 0.5 and an fx of 0.25 gives 0.15625. The
    // slope is zero at each corner, so lattice lines don't show as creases.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = hash2(xi, yi, seed), b = hash2(xi + 1, yi, seed);
    const float c = hash2(xi, yi + 1, seed), d = hash2(xi + 1, yi + 1, seed);
    // The top pair is blended by sx, the bottom pair by sx, and the two results by sy. A blend of
    // values in [0, 1] stays in [0, 1].
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Each octave doubles the frequency (×2.03) and halves the amplitude. Each octave hashes with its
// own seed, offset by 17 per octave, so the octaves are not copies of one pattern.
float fbm(float x, float y, int seed, int octaves = 4)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + i * 17) * amp;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // With four octaves the weights 0.5 + 0.25 + 0.125 + 0.0625 add to 0.9375. Dividing by that
    // sum keeps the result in [0, 1] whatever the octave count.
    return sum / norm;
}

// Callers pass ramps such as (broad − 0.55) × 2.5 that run outside [0, 1]. The clamp turns them
// into "all a" below and "all b" above. Channels truncate toward zero, and the result is always
// opaque.
QRgb mix(QRgb a, QRgb b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// Scales each channel by f and clamps it to 0–255, so a factor above 1 brightens without wrapping
// past white.
QRgb shade(QRgb c, float f)
{
    return qRgb(std::clamp(int(qRed(c) * f), 0, 255), std::clamp(int(qGreen(c) * f), 0, 255),
                std::clamp(int(qBlue(c) * f), 0, 255));
}

// ---- Palette ------------------------------------------------------------------------------------------------

// Median cut to at most 256 colours: the map is a drawing with a limited palette, which keeps the file small.
QImage toPalette(const QImage &source)
{
    // RGB32 lets each scanline be read as one QRgb per pixel, both when counting and when mapping
    // pixels to indices.
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    // Colours are counted after masking with 0xfcfcfc. This drops the two low bits of each channel
    // and the alpha byte, so near-identical shades share one entry. The final lookup uses the same
    // mask, so every pixel finds its key.
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++counts[line[x] & 0xfcfcfc];
    }
    // One distinct masked colour and the number of pixels that have it.
    struct Entry
    {
        QRgb c;
        int n;
    };
    std::vector<Entry> colours;
    colours.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.push_back({it.key(), it.value()});

    // A half-open range [begin, end) of the colours vector. The boxes always partition the whole
    // vector, because a split replaces one range with two adjacent ones.
    struct Box
    {
        int begin, end;
    };
    std::vector<Box> boxes{{0, int(colours.size())}};
    const auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // The loop stops at 256 boxes, one palette entry each, which is as many as Format_Indexed8 can
    // index.
    while (boxes.size() < 256) {
        // Split the box with the widest channel range, weighted by its pixels.
        int best = -1, bestChannel = 0;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A box holding a single colour cannot be split, so it is never chosen.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            long pixels = 0;
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            for (int k = boxes[i].begin; k < boxes[i].end; ++k) {
                pixels += colours[k].n;
                for (int ch = 0; ch < 3; ++ch) {
                    lo[ch] = std::min(lo[ch], channel(colours[k].c, ch));
                    hi[ch] = std::max(hi[ch], channel(colours[k].c, ch));
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                // Range times the square root of the pixel count. A box with range 40 and 100
                // pixels scores 400 and beats one with range 100 and 9 pixels, which scores 300.
                // Crowded boxes therefore split before wide but rare ones.
                const double score = double(hi[ch] - lo[ch]) * std::sqrt(double(pixels));
                if (score > bestScore) {
                    bestScore = score;
                    best = i;
                    bestChannel = ch;
                }
            }
        }
        // No box has two colours left, so the image had fewer distinct masked colours than 256 and
        // each keeps an entry of its own.
        if (best < 0)
            break;
        Box b = boxes[best];
        // Only this box's slice is sorted, so the ranges of the other boxes still cover the same
        // colours.
        std::sort(colours.begin() + b.begin, colours.begin() + b.end, [&](const Entry &x, const Entry &y) {
            return channel(x.c, bestChannel) < channel(y.c, bestChannel);
        });
        long total = 0, half = 0;
        for (int k = b.begin; k < b.end; ++k)
            total += colours[k].n;
        // split begins at begin + 1 and the loop stops before the last colour, so both halves keep
        // at least one colour. With counts 1, 1, 10 the running half never reaches 6 before the
        // loop ends. Split lands after the second colour, and the heavy colour gets a box alone.
        int split = b.begin + 1;
        for (int k = b.begin; k < b.end - 1; ++k) {
            half += colours[k].n;
            split = k + 1;
            if (half * 2 >= total)
                break;
        }
        // The lower part stays at this index and the upper part is appended. The partition stays
        // contiguous, though no longer in vector order.
        boxes[best] = {b.begin, split};
        boxes.push_back({split, b.end});
    }
    QVector<QRgb> table;
    QHash<QRgb, int> index;
    // Each palette entry is the pixel-weighted mean of its box's colours, rounded to nearest. A
    // colour used by many pixels pulls the entry toward itself.
    for (const Box &b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (int k = b.begin; k < b.end; ++k) {
            r += qRed(colours[k].c) * double(colours[k].n);
            g += qGreen(colours[k].c) * double(colours[k].n);
            bl += qBlue(colours[k].c) * double(colours[k].n);
            n += colours[k].n;
        }
        // Every colour in the box maps to the index the following append will take.
        for (int k = b.begin; k < b.end; ++k)
            index[colours[k].c] = int(table.size());
        table.append(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x)
            dst[x] = uchar(index.value(line[x] & 0xfcfcfc));
    }
    return out;
}

// ---- Drawing helpers ----------------------------------------------------------------------------------------

// A smooth curve through the points (Catmull-Rom turned into cubic segments).
QPainterPath smoothPath(const QVector<QPointF> &pts)
{
    // Needs at least one point; a single point gives a path with no segments. Each segment p1→p2
    // takes its neighbours p0 and p3, clamped at the ends, so the first and last segments reuse
    // their endpoints. Control points sit at one sixth of the neighbour differences. That is the
    // Catmull-Rom tangent (p2 − p0)/2 divided by 3 for a Bézier handle, so the curve passes
    // through every point.
    QPainterPath path(pts.first());
    for (int i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = pts[qMax(0, i - 1)], p1 = pts[i], p2 = pts[i + 1],
                      p3 = pts[qMin(int(pts.size()) - 1, i + 2)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

// The text becomes a path so it can be outlined. It is laid out at the origin and measured, then
// moved so its bounding-box centre sits on at.y. Horizontally it is centred on at.x, or, with
// centred false, its starting point goes to at.x.
void label(QPainter &p, const QString &text, QPointF at, double size, bool bold = false, bool centred = true)
{
    QFont f(QStringLiteral("DejaVu Serif Condensed"));
    // Pixel size is truncated to an integer, so a size of 19.7 draws at 19.
    f.setPixelSize(int(size));
    f.setItalic(true);
    f.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF r = path.boundingRect();
    path.translate(centred ? at.x() - r.center().x() : at.x(), at.y() - r.center().y());
    // save and restore keep the caller's pen, brush and antialiasing setting unchanged, unlike the
    // shape helpers below.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pale halo is stroked first, 0.28 × size wide, and the dark fill goes on top. Only the
    // outer half of the stroke stays visible: a 19-pixel label gets a rim of about 2.7 pixels.
    p.setPen(QPen(QColor(0xf1, 0xe6, 0xc4, 215), size * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3b, 0x26, 0x14));
    p.drawPath(path);
    p.restore();
}

// A crown seen from above: an offset shadow, the body, then a smaller lighter blob up-left as a
// highlight.
void tree(QPainter &p, QPointF c, double r, QRandomGenerator &rng, bool dark = false)
{
    // Like every shape helper in this group, it sets pen and brush and leaves them changed.
    // Callers set their own before drawing anything else.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(r * 0.35, r * 0.45), r, r * 0.8);
    const QColor base =
        dark ? QColor(0x2c, 0x45, 0x22) : QColor(0x3d, 0x5e, 0x2a).darker(90 + int(rng.bounded(25)));
    p.setBrush(base);
    p.drawEllipse(c, r, r);
    p.setBrush(base.lighter(135));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.45, r * 0.45);
}

// s is the overall size. The helper draws a shadow slab at the foot, a stone with straight sides
// and a round top, and a carved cross.
void headstone(QPainter &p, QPointF c, double s)
{
    p.setPen(QPen(QColor(0x2e, 0x2e, 0x2a), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(QRectF(c.x() - s * 0.35, c.y() + s * 0.25, s * 0.9, s * 0.25));
    p.setBrush(QColor(0x9c, 0x9a, 0x92));
    QPainterPath stone;
    stone.moveTo(c.x() - s * 0.35, c.y() + s * 0.35);
    stone.lineTo(c.x() - s * 0.35, c.y() - s * 0.15);
    // The arc starts at 180° and sweeps −180° over a 0.7s circle. It runs over the top from the
    // left side to the right side, joining the two straight edges.
    stone.arcTo(QRectF(c.x() - s * 0.35, c.y() - s * 0.5, s * 0.7, s * 0.7), 180, -180);
    stone.lineTo(c.x() + s * 0.35, c.y() + s * 0.35);
    stone.closeSubpath();
    p.drawPath(stone);
    p.setPen(QPen(QColor(0x5a, 0x58, 0x52), 1));
    p.drawLine(QPointF(c.x(), c.y() - s * 0.28), QPointF(c.x(), c.y() + s * 0.12));
    p.drawLine(QPointF(c.x() - s * 0.14, c.y() - s * 0.12), QPointF(c.x() + s * 0.14, c.y() - s * 0.12));
}

// Two round-capped strokes for the cross and a flattened translucent ellipse for the mound at its
// foot.
void crossGrave(QPainter &p, QPointF c, double s)
{
    p.setPen(QPen(QColor(0x4a, 0x36, 0x22), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() - s * 0.45), QPointF(c.x(), c.y() + s * 0.35));
    p.drawLine(QPointF(c.x() - s * 0.22, c.y() - s * 0.22), QPointF(c.x() + s * 0.22, c.y() - s * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x48, 0x30, 120));
    p.drawEllipse(QRectF(c.x() - s * 0.3, c.y() + s * 0.25, s * 0.6, s * 0.2));
}

// A small house with a pitched roof seen from above at an angle.
void house(QPainter &p, QPointF c, double s, QColor roof, bool ruined = false)
{
    p.setPen(QPen(QColor(0x2a, 0x1c, 0x10), 1.2));
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is offset by 3 pixels down and right and drawn first, so the walls cover all but
    // its lower-right edge.
    p.drawRect(QRectF(c.x() - s * 0.42 + 3, c.y() - s * 0.2 + 3, s * 0.84, s * 0.6));
    p.setBrush(QColor(0xb8, 0x9a, 0x6c));
    p.drawRect(QRectF(c.x() - s * 0.42, c.y() - s * 0.05, s * 0.84, s * 0.45));
    QPolygonF r;
    // The roof is a trapezoid whose eaves overhang the walls by 0.08s on each side and whose ridge
    // sits at 0.42s above the centre.
    r << QPointF(c.x() - s * 0.5, c.y()) << QPointF(c.x() - s * 0.3, c.y() - s * 0.42)
      << QPointF(c.x() + s * 0.3, c.y() - s * 0.42) << QPointF(c.x() + s * 0.5, c.y());
    p.setBrush(roof);
    p.drawPolygon(r);
    // A ruined house gets a dark hole punched into its roof.
    if (ruined) {
        p.setBrush(QColor(0x20, 0x18, 0x10));
        p.drawEllipse(QRectF(c.x() - s * 0.1, c.y() - s * 0.3, s * 0.25, s * 0.18));
    }
    p.setBrush(QColor(0x3a, 0x26, 0x14));
    p.drawRect(QRectF(c.x() - s * 0.08, c.y() + s * 0.12, s * 0.16, s * 0.28));
}

void tent(QPainter &p, QPointF c, double s, QColor cloth)
{
    p.setPen(QPen(QColor(0x22, 0x22, 0x16), 1.2));
    p.setBrush(QColor(0, 0, 0, 55));
    // A flattened shadow ellipse under the tent's base.
    p.drawEllipse(QRectF(c.x() - s * 0.45, c.y() + s * 0.15, s * 0.95, s * 0.3));
    QPolygonF t;
    t << QPointF(c.x() - s * 0.45, c.y() + s * 0.3) << QPointF(c.x(), c.y() - s * 0.4)
      << QPointF(c.x() + s * 0.45, c.y() + s * 0.3);
    p.setBrush(cloth);
    p.drawPolygon(t);
    // The door is a smaller triangle on the same base line in the cloth colour darkened by half
    // again (darker(150)).
    p.setBrush(cloth.darker(150));
    QPolygonF door;
    door << QPointF(c.x() - s * 0.1, c.y() + s * 0.3) << QPointF(c.x(), c.y() - s * 0.05)
         << QPointF(c.x() + s * 0.1, c.y() + s * 0.3);
    p.drawPolygon(door);
}

void campfire(QPainter &p, QPointF c, double s)
{
    // The glow fades from semi-opaque yellow at the centre to fully transparent at radius s, so it
    // blends into whatever lies under it.
    QRadialGradient g(c, s);
    g.setColorAt(0, QColor(255, 200, 80, 150));
    g.setColorAt(1, QColor(255, 140, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, s, s);
    p.setBrush(QColor(0x6a, 0x6a, 0x64));
    // Seven stones spaced 2π/7 apart on a ring of radius 0.38s.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        p.drawEllipse(c + QPointF(std::cos(a) * s * 0.38, std::sin(a) * s * 0.38), s * 0.1, s * 0.1);
    }
    // Two nested flame ellipses, orange then a smaller yellow core shifted slightly down.
    p.setBrush(QColor(0xf0, 0x70, 0x18));
    p.drawEllipse(c, s * 0.2, s * 0.26);
    p.setBrush(QColor(0xff, 0xd8, 0x50));
    p.drawEllipse(c + QPointF(0, s * 0.04), s * 0.1, s * 0.14);
}

void boulder(QPainter &p, QPointF c, double s, QColor colour)
{
    p.setPen(QPen(colour.darker(180), 1));
    p.setBrush(colour);
    QPainterPath b;
    b.moveTo(c + QPointF(-s * 0.5, s * 0.3));
    // Two cubic curves plus the closing straight edge make an irregular lump about s wide. The
    // outline uses the same colour darkened (darker(180)).
    b.cubicTo(c + QPointF(-s * 0.6, -s * 0.2), c + QPointF(-s * 0.2, -s * 0.5),
              c + QPointF(s * 0.15, -s * 0.4));
    b.cubicTo(c + QPointF(s * 0.55, -s * 0.3), c + QPointF(s * 0.6, s * 0.2), c + QPointF(s * 0.4, s * 0.35));
    b.closeSubpath();
    p.drawPath(b);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(130));
    // A small lighter ellipse up-left gives the lump a lit top.
    p.drawEllipse(c + QPointF(-s * 0.15, -s * 0.15), s * 0.18, s * 0.1);
}

void darkOpening(QPainter &p, QPointF c, double w, double h)
{
    QPainterPath arch;
    // The bottom edge is at c.y + h/2 and the sides rise to c.y. The arc's rectangle spans the
    // full w × h, so the rounded top peaks at c.y − h/2.
    arch.moveTo(c.x() - w / 2, c.y() + h / 2);
    arch.lineTo(c.x() - w / 2, c.y());
    arch.arcTo(QRectF(c.x() - w / 2, c.y() - h / 2, w, h), 180, -180);
    arch.lineTo(c.x() + w / 2, c.y() + h / 2);
    arch.closeSubpath();
    p.setPen(QPen(QColor(0x18, 0x12, 0x0c), 1));
    p.setBrush(QColor(0x12, 0x0e, 0x0a));
    p.drawPath(arch);
}

} // namespace

namespace {

// Holds the output image, a free-space mask and the active painter for one run of paint(), which
// is its only public entry. paintMap makes one temporary instance and paints it once.
class MapPainter
{
public:
    // The output is scale times the logical size. The mask stays at logical size, one byte per
    // logical pixel.
    MapPainter()
        : m_img(kWidth * Artgen::scale(), kHeight * Artgen::scale(), QImage::Format_RGB32),
          m_free(kWidth, kHeight, QImage::Format_Grayscale8)
    {
        // Drawn in logical pixels; the ground, worked pixel by pixel, is sampled at the image's own resolution.
        m_img.setDevicePixelRatio(Artgen::scale());
        // 255 marks a pixel free; reserve() and reserveStroke() paint it 0.
        m_free.fill(255);
    }

    // Each step draws over the ones before it, so the call order is also the stacking order.
    QImage paint()
    {
        // terrain() and areas() write scanlines directly and run before any painter is opened on
        // m_img.
        terrain();
        areas();
        QPainter p(&m_img);
        p.setRenderHint(QPainter::Antialiasing);
        // m_p points at this stack painter and is cleared before returning. Any method that uses
        // *m_p works only when called from here.
        m_p = &p;
        // Landmark, area and corner reservations come first. water() and roads() add their own
        // bands while drawing. woods() comes after all of them, as the only reader of the mask.
        reserveLandmarks();
        water();
        roads();
        areaDetails();
        woods();
        // Landmarks are drawn after the woods. Grid, names, cartouche and frame follow, so lines
        // and labels sit over everything below.
        landmarks();
        grid();
        names();
        cartouche();
        // The frame darkens edge pixels last, so the darkening applies to everything already
        // drawn.
        frame();
        m_p = nullptr;
        return m_img;
    }

private:
    // Marks a shape as taken, so that woods keep clear of it.
    void reserve(const QPainterPath &shape, double margin = 0)
    {
        // Paints black onto the logical-size mask. Since the mask never carries the scale,
        // reservations use the same logical coordinates as the drawing.
        QPainter m(&m_free);
        // Without antialiasing each mask pixel is either 0 or 255.
        m.setRenderHint(QPainter::Antialiasing, false);
        if (margin > 0) {
            // A pen 2 × margin wide, centred on the outline, grows the filled shape by margin on
            // every side. The lake uses 18, keeping trees 18 pixels clear of its shore.
            m.setPen(QPen(Qt::black, margin * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m.setBrush(Qt::black);
        } else {
            m.setPen(Qt::NoPen);
            m.setBrush(Qt::black);
        }
        m.drawPath(shape);
    }
    // Marks only a band width wide centred on the path, not the area the path encloses. The
    // river's 60 keeps woods 30 pixels from its centre line.
    void reserveStroke(const QPainterPath &path, double width)
    {
        QPainter m(&m_free);
        m.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m.drawPath(path);
    }
    bool isFree(QPointF at) const
    {
        // Coordinates are truncated to a mask pixel. Points outside the image count as taken, so
        // nothing is planted past an edge.
        const int x = int(at.x()), y = int(at.y());
        // Any non-zero value counts as free.
        return x >= 0 && y >= 0 && x < kWidth && y < kHeight && m_free.constScanLine(y)[x] != 0;
    }

    void terrain()
    {
        const QRgb meadowDark = qRgb(0x5b, 0x68, 0x37), meadowLight = qRgb(0x8a, 0x92, 0x54);
        const QRgb dry = qRgb(0xa3, 0x97, 0x63), moss = qRgb(0x4b, 0x5d, 0x34);
        const int k = Artgen::scale();
        // Runs over every device pixel but divides by k for logical coordinates. The noise pattern
        // is the same at any scale, only sampled more finely.
        for (int py = 0; py < kHeight * k; ++py) {
            QRgb *line = reinterpret_cast<QRgb *>(m_img.scanLine(py));
            const float y = float(py) / float(k);
            for (int px = 0; px < kWidth * k; ++px) {
                const float x = float(px) / float(k);
                // Broad patches about 260 pixels across, a wetness field at 170 with x shifted by
                // 40 so it does not line up with the first, and a fine 9-pixel grain.
                const float broad = fbm(x / 260.0f, y / 260.0f, 3);
                const float wet = fbm(x / 170.0f + 40, y / 170.0f, 9);
                const float fine = valueNoise(x / 9.0f, y / 9.0f, 21);
                // broad 0.5 gives t = 0.55. Low broad values stay dark meadow and high ones reach
                // light meadow.
                QRgb c = mix(meadowDark, meadowLight, broad * 1.5f - 0.2f);
                // Dry grass starts once broad passes 0.55 and takes over fully at 0.95.
                c = mix(c, dry, (broad - 0.55f) * 2.5f);
                // Moss starts where wet exceeds 0.6 and is complete by about 0.93.
                c = mix(c, moss, (wet - 0.6f) * 3.0f);
                // The fine grain varies brightness between 0.97 and 1.02.
                line[px] = shade(c, 0.97f + fine * 0.05f);
            }
        }
    }

    // Each area's own ground, with a ragged edge that stays within its cells.
    void areas()
    {
        // One ground colour per region index; region i reads grounds[i].
        static const QRgb grounds[12] = {
            qRgb(0x55, 0x5e, 0x3e), qRgb(0xa8, 0x9a, 0x5c), qRgb(0x92, 0x80, 0x5e), qRgb(0x9e, 0x6e, 0x4a),
            qRgb(0x5e, 0x52, 0x46), qRgb(0x7c, 0x74, 0x62), qRgb(0x3e, 0x52, 0x2c), qRgb(0xc4, 0xa2, 0x66),
            qRgb(0x70, 0x70, 0x6a), qRgb(0x8c, 0x8e, 0x86), qRgb(0x7e, 0x5a, 0x3c), qRgb(0x74, 0x50, 0x34),
        };
        const QVector<ZoneGrid::Region> &regions = ZoneGrid::regions();
        for (int i = 0; i < regions.size(); ++i) {
            // A region may have several boxes; each is painted separately with that region's
            // ground and noise seeds.
            for (const ZoneGrid::Box &b : regions[i].boxes) {
                const QRectF box = areaBox(b);
                const int k = Artgen::scale();
                // Rows and columns are limited to the image, so a box reaching past the bottom or
                // right edge is cut off there.
                for (int py = int(box.top()) * k; py < int(box.bottom()) * k && py < kHeight * k; ++py) {
                    QRgb *line = reinterpret_cast<QRgb *>(m_img.scanLine(py));
                    const float y = float(py) / float(k);
                    for (int px = int(box.left()) * k; px < int(box.right()) * k && px < kWidth * k; ++px) {
                        const float x = float(px) / float(k);
                        // Distance in logical pixels to the nearest edge of the box, 0 on its
                        // outermost row and column.
                        const double inside = std::min(
                            {x - box.left(), box.right() - 1 - x, y - box.top(), box.bottom() - 1 - y});
                        // The soft edge is pushed inward by 2 plus up to 9 pixels of noise. With
                        // fbm 0.5, t is 0 up to 4.5 pixels in and 1 from 8 pixels in. t is 0
                        // wherever inside is 0.5 or less, so ground never reaches past the box.
                        const float edge = float(inside) - 2.0f - fbm(x / 9.0f, y / 9.0f, 30 + i) * 9.0f;
                        const float t = std::clamp(edge / 3.0f + 0.5f, 0.0f, 1.0f);
                        // Seeds 50 + i and 70 + i give each region its own grain and blotches.
                        const float fine = valueNoise(x / 7.0f, y / 7.0f, 50 + i);
                        const float blotch = fbm(x / 30.0f, y / 30.0f, 70 + i, 3);
                        const QRgb g = shade(grounds[i], 0.88f + fine * 0.07f + blotch * 0.12f);
                        // At most 92% ground, so a trace of the terrain underneath still shows.
                        line[px] = mix(line[px], g, t * 0.92f);
                    }
                }
            }
        }
    }

    void reserveLandmarks()
    {
        // Each landmark's rectangle is reserved with 10 pixels to spare on every side.
        for (const Landmarks::Landmark &l : Landmarks::all()) {
            QPainterPath r;
            r.addRect(landmarkRect(l.number).adjusted(-10, -10, 10, 10));
            reserve(r);
        }
        for (const ZoneGrid::Region &region : ZoneGrid::regions()) {
            for (const ZoneGrid::Box &b : region.boxes) {
                // Only the open areas keep their ground; the grove and the bandits' waste grow trees of their own.
                QPainterPath r;
                // Every box of every region, grown by 6 pixels on each side, is reserved here.
                r.addRect(areaBox(b).adjusted(-6, -6, 6, 6));
                reserve(r);
            }
        }
        QPainterPath corner;
        // Covers the cartouche at (40, 74, 380, 200) and its shadow offset by (5, 6).
        corner.addRect(QRectF(24, 60, 420, 240));        // the title
        // Radius 110 clears the compass rose (62) and its letters placed 76–78 pixels out.
        corner.addEllipse(QPointF(150, 2060), 110, 110); // the compass
        reserve(corner);
    }

    void water()
    {
        QPainter &p = *m_p;
        // A river from the western edge down to the south.
        const QVector<QPointF> riverPts = {
            centre(-25, 26), centre(-18, 25), centre(-12, 23.3), centre(-6, 25), centre(-2, 27.5),
            centre(3, 30),   centre(8, 33),   centre(10.5, 38),  centre(12, 42), centre(13, 47)};
        // centre(-25, 26) sits at x = −16 and centre(13, 47) at y = 2256. The river therefore
        // enters past the left edge and leaves past the bottom, and the painter clips both ends.
        const QPainterPath river = smoothPath(riverPts);
        // Reserved before drawing, so the woods planted later keep off the riverbanks.
        reserveStroke(river, 60);
        p.setBrush(Qt::NoBrush);
        // Four strokes, each narrower than the one before: dark bank, pale bank, deep water,
        // lighter channel. Each leaves a rim of the one under it.
        p.setPen(QPen(QColor(0x4e, 0x5a, 0x30), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(river);
        p.setPen(QPen(QColor(0x6e, 0x7a, 0x5a), 24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(river);
        p.setPen(QPen(QColor(0x3e, 0x6c, 0x80), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(river);
        p.setPen(QPen(QColor(0x5a, 0x8c, 0x9e), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(river);
        // A dashed, translucent highlight shifted up-left by (−2, −1) for glints on the current.
        p.setPen(QPen(QColor(0xa8, 0xcc, 0xd4, 140), 1.5, Qt::DashLine, Qt::RoundCap));
        p.drawPath(river.translated(-2, -1));

        // A lake in the north-west, with reeds.
        QPainterPath lake;
        // Cell (−13, −11) is pixel (368, 400).
        const QPointF lc = centre(-13, -11);
        // 49 points from angle 0 to 2π. The last repeats the first, so the outline closes without
        // a kink.
        for (int i = 0; i <= 48; ++i) {
            const double a = i * 2 * M_PI / 48;
            // The noise is sampled on a circle of radius 2 around (5, 5). Angles 0 and 2π read the
            // same spot, so the shore wobbles between radii 40 and 84 yet meets itself.
            const double r =
                62 + 22 * (fbm(float(std::cos(a) * 2 + 5), float(std::sin(a) * 2 + 5), 90) - 0.5) * 2;
            // The horizontal radius is stretched 1.3 times, so the lake is wider than tall.
            const QPointF pt = lc + QPointF(std::cos(a) * r * 1.3, std::sin(a) * r);
            i == 0 ? lake.moveTo(pt) : lake.lineTo(pt);
        }
        lake.closeSubpath();
        reserve(lake, 18);
        p.setPen(QPen(QColor(0x6e, 0x7a, 0x5a), 10));
        p.setBrush(QColor(0x3e, 0x6c, 0x80));
        p.drawPath(lake);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x8c, 0x9e));
        // The paler inner water is the same outline scaled 0.7 × 0.65 about the lake's centre.
        p.drawPath(
            QTransform().translate(lc.x(), lc.y()).scale(0.7, 0.65).translate(-lc.x(), -lc.y()).map(lake));
        // An own generator with seed 7, so the reeds stay put when other random scatters change.
        QRandomGenerator rng(7);
        p.setPen(QPen(QColor(0x4a, 0x5a, 0x2a), 1.5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 70; ++i) {
            const double a = rng.bounded(2 * M_PI);
            // Reeds sit on a ring 100–127.5 pixels out horizontally and 70–88 vertically.
            const QPointF base = lc + QPointF(std::cos(a) * (80 + rng.bounded(22.0)) * 1.25,
                                              std::sin(a) * (70 + rng.bounded(18.0)));
            p.drawLine(base, base + QPointF(rng.bounded(4.0) - 2, -5 - rng.bounded(5.0)));
        }
    }

    void roads()
    {
        QPainter &p = *m_p;
        // Shorthand so waypoints can mix landmark centres with cell positions.
        const auto L = [](int n) { return landmarkCentre(n); };
        // Most roads start at L(1). Branches start on a waypoint of another road so they join it:
        // centre(-12, -1.4) lies on the second road, centre(2.5, 5.5) on the sixth, centre(22.4,
        // 32) on the eighth and centre(19, 16.6) on the fifth. Offsets like L(21) + (26, 0) run a
        // road beside a landmark instead of through its drawing.
        const QVector<QVector<QPointF>> ways = {
            {L(1), centre(0.6, -4), L(21) + QPointF(26, 0), centre(-1, -13), centre(-3, -18), L(2)},
            {L(1), centre(-3, -0.6), L(17) + QPointF(0, 20), centre(-12, -1.4), centre(-16, -2.6)},
            {centre(-12, -1.4), centre(-14, 0.8), L(6)},
            {L(1), centre(-0.6, 4.5), centre(-1.4, 7), centre(-2.6, 10), L(39), centre(-5, 12.4),
             centre(-6.5, 13), centre(-7, 13)},
            {L(1), centre(4, 0.6), L(19) + QPointF(0, 22), centre(13, 3), L(10) + QPointF(-20, 10),
             centre(17, 10), centre(18.6, 14.5), centre(19, 16.6)},
            {L(1), centre(2.5, 5.5), centre(5.5, 9.5), L(16), centre(6.5, 17), L(27)},
            {L(1), centre(3, -1.5), L(20), centre(9, -7), L(42), centre(17, -13), L(43)},
            {centre(21, 23), centre(21.6, 27), centre(22.4, 32), centre(22, 36.5), L(40)},
            {centre(22.4, 32), centre(26.5, 35.5), centre(29.5, 39), L(41)},
            {L(1), L(28)},
            {L(1), centre(-2, 2.5), L(8)},
            {centre(2.5, 5.5), L(18)},
            {L(1), L(22)},
            {centre(19, 16.6), centre(23, 18.5), centre(26, 19.5)},
        };
        QVector<QPainterPath> paths;
        for (const auto &w : ways)
            paths.append(smoothPath(w));
        for (const QPainterPath &path : paths)
            reserveStroke(path, 26);
        p.setBrush(Qt::NoBrush);
        // Three passes over all roads rather than one road at a time. Each light surface then
        // covers the dark verges of roads that cross it, and junctions read as merged.
        for (const QPainterPath &path : paths) {
            p.setPen(QPen(QColor(0x5c, 0x48, 0x2c, 200), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        for (const QPainterPath &path : paths) {
            p.setPen(QPen(QColor(0xb8, 0xa0, 0x72), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        // Two thin dashed ruts, 1.2 pixels above and below each centre line.
        for (const QPainterPath &path : paths) {
            p.setPen(QPen(QColor(0x8a, 0x72, 0x4c, 150), 1, Qt::DashLine, Qt::RoundCap));
            p.drawPath(path.translated(0, -1.2));
            p.drawPath(path.translated(0, 1.2));
        }
    }

    // gapFrom and gapTo are distances along the walk, inclusive at both ends, with no post or wire
    // drawn between them. wire switches from picket style to barbed wire and ignores colour.
    void fence(const QRectF &box, QColor colour, double gapFrom, double gapTo, bool wire = false)
    {
        QPainter &p = *m_p;
        p.setBrush(Qt::NoBrush);
        // Walked clockwise; the gate is a stretch of that walk, measured from the top-left corner.
        const QVector<QPointF> corners = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(),
                                          box.topLeft()};
        double walked = 0;
        for (int i = 0; i + 1 < corners.size(); ++i) {
            const QLineF side(corners[i], corners[i + 1]);
            // Four-pixel pieces; at is the distance walked from the top-left corner.
            for (double d = 0; d < side.length(); d += 4) {
                const double at = walked + d;
                if (at >= gapFrom && at <= gapTo)
                    continue;
                const QPointF a = side.pointAt(d / side.length());
                // The last piece of a side is clamped to the corner when the side's length is not
                // a multiple of 4.
                const QPointF b = side.pointAt(std::min(1.0, (d + 4) / side.length()));
                if (wire) {
                    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
                    p.drawLine(a, b);
                    // A barb every 8 pixels: a tick across the wire as long as one 4-pixel piece,
                    // half on each side.
                    if (int(d) % 8 == 0) {
                        const QPointF n = QPointF(-(b - a).y(), (b - a).x()) / 2.0;
                        p.drawLine(a + n, a - n);
                    }
                    // A post dot every 24 pixels. The brush goes back to none afterwards so later
                    // lines stay plain.
                    if (int(d) % 24 == 0) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor(0x50, 0x50, 0x50));
                        p.drawEllipse(a, 1.8, 1.8);
                        p.setBrush(Qt::NoBrush);
                    }
                } else {
                    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
                    p.drawLine(a, b);
                    // A darker post every 12 pixels along a picket fence.
                    if (int(d) % 12 == 0) {
                        p.setPen(QPen(colour.darker(140), 3.2, Qt::SolidLine, Qt::RoundCap));
                        p.drawPoint(a);
                    }
                }
            }
            walked += side.length();
        }
    }

    // What lives in each area: graves, rubble, ant mounds, rocks, wire.
    void areaDetails()
    {
        QPainter &p = *m_p;
        const QVector<ZoneGrid::Region> &regions = ZoneGrid::regions();
        // Regions are indexed from 0 while the section comments count from 1, so the cemetery
        // ("1") is box(0). box(i, k) is the k-th box of region i.
        const auto box = [&](int i, int k = 0) { return areaBox(regions[i].boxes[k]); };
        // True only when the point lies outside every landmark rectangle grown by margin. Points
        // that fail are dropped, not moved.
        const auto clearOfLandmarks = [](QPointF at, double margin) {
            for (const Landmarks::Landmark &l : Landmarks::all()) {
                if (landmarkRect(l.number).adjusted(-margin, -margin, margin, margin).contains(at))
                    return false;
            }
            return true;
        };
        // One generator runs through all sections below. A change to how many numbers one section
        // draws shifts every later section's scatter.
        QRandomGenerator rng(1918);

        // 1: the cemetery, in rows of graves behind a picket fence; its gate faces the road from the east.
        {
            // Inset 3 pixels so graves and fence sit inside the ground's ragged edge.
            const QRectF b = box(0).adjusted(3, 3, -3, -3);
            // Rows every 20 pixels and columns every 19, each grave jittered ±2.5 by ±2.
            for (double y = b.top() + 14; y < b.bottom() - 8; y += 20) {
                for (double x = b.left() + 12; x < b.right() - 8; x += 19) {
                    const QPointF at(x + rng.bounded(5.0) - 2.5, y + rng.bounded(4.0) - 2);
                    // One in five places is left empty. That draw happens only for places clear of
                    // landmarks, because the || stops early.
                    if (!clearOfLandmarks(at, 8) || rng.bounded(10) < 2)
                        continue;
                    (rng.bounded(3) == 0) ? crossGrave(p, at, 12) : headstone(p, at, 11);
                }
            }
            // Walked clockwise, the top side takes b.width(). Adding the drop from the top to the
            // road's y at centre(-7, 13) reaches that point on the east side. Subtracting 14 opens
            // a 28-pixel gap centred on the road.
            const double gate = b.width() + (centre(-7, 13).y() - b.top()) - 14;
            fence(b, QColor(0x4e, 0x36, 0x1e), gate, gate + 28);
        }
        // 2: dry grass with bones where the dogs roam.
        for (int i = 0; i < 40; ++i) {
            // 40 tries; bones near landmarks are skipped, so fewer than 40 may appear.
            const QRectF b = box(1);
            const QPointF at(b.left() + rng.bounded(b.width()), b.top() + rng.bounded(b.height()));
            if (!clearOfLandmarks(at, 4))
                continue;
            p.setPen(QPen(QColor(0xe8, 0xe0, 0xc8), 1.6, Qt::SolidLine, Qt::RoundCap));
            // An angle in [0, π) is enough, since a stroke pointing at a and at a + π looks the
            // same.
            const double a = rng.bounded(M_PI);
            p.drawLine(at, at + QPointF(std::cos(a) * 5, std::sin(a) * 5));
        }
        // 4, 11, 12: rocks in the stubors' badlands.
        for (int area : {3, 10, 11}) {
            // Region indices 3, 10 and 11 are areas 4, 11 and 12.
            const QRectF b = box(area);
            for (int i = 0; i < 45; ++i) {
                // Inset 6 pixels so boulders of size 5–12 stay mostly inside the box.
                const QPointF at(b.left() + 6 + rng.bounded(b.width() - 12),
                                 b.top() + 6 + rng.bounded(b.height() - 12));
                if (clearOfLandmarks(at, 14))
                    boulder(p, at, 5 + rng.bounded(7.0), QColor(0x8a, 0x76, 0x66));
            }
        }
        // 5: the bandits' burnt camp.
        {
            const QRectF b = box(4);
            // Four tents in a 2 × 2 grid, columns 70 pixels apart and rows 110.
            for (int i = 0; i < 4; ++i)
                tent(p, QPointF(b.left() + 22 + (i % 2) * 70, b.top() + 30 + (i / 2) * 110), 22,
                     QColor(0x6a, 0x5a, 0x44));
            campfire(p, b.center(), 14);
            for (int i = 0; i < 14; ++i) {
                const QPointF at(b.left() + rng.bounded(b.width()), b.top() + rng.bounded(b.height()));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x2a, 0x22, 0x1c, 120));
                // Dark translucent blotches scattered anywhere in the box, landmarks included.
                p.drawEllipse(at, 4 + rng.bounded(5.0), 3 + rng.bounded(3.0));
            }
        }
        // 6: rubble heaps and junk where the rats breed.
        for (int k = 0; k < 2; ++k) {
            // Area 6 is region 5, and both its first two boxes get rubble.
            const QRectF b = box(5, k);
            for (int i = 0; i < 26; ++i) {
                const QPointF at(b.left() + 6 + rng.bounded(b.width() - 12),
                                 b.top() + 6 + rng.bounded(b.height() - 12));
                if (!clearOfLandmarks(at, 10))
                    continue;
                // Each heap is four small boulders jittered around one point.
                for (int j = 0; j < 4; ++j)
                    boulder(p, at + QPointF(rng.bounded(8.0) - 4, rng.bounded(6.0) - 3), 3 + rng.bounded(3.0),
                            QColor(0x8e, 0x86, 0x7a));
            }
        }
        // 7: the boars' grove.
        {
            // An 11-pixel grid jittered ±3, dense enough that crowns of radius 6–8.5 overlap into
            // one canopy.
            const QRectF b = box(6);
            for (double y = b.top() + 8; y < b.bottom() - 4; y += 11)
                for (double x = b.left() + 8; x < b.right() - 4; x += 11) {
                    const QPointF at(x + rng.bounded(6.0) - 3, y + rng.bounded(6.0) - 3);
                    if (clearOfLandmarks(at, 6))
                        tree(p, at, 6 + rng.bounded(2.5), rng, true);
                }
        }
        // 8: small ant mounds and their trails.
        {
            const QRectF b = box(7);
            p.setPen(QPen(QColor(0x5a, 0x3a, 0x1e, 160), 1.2, Qt::DotLine));
            for (int i = 0; i < 7; ++i) {
                // Each trail starts at landmark 10's centre, where landmarks() later draws the ant
                // hill over its start.
                QPainterPath trail(landmarkCentre(10));
                const QPointF end(b.left() + rng.bounded(b.width()), b.top() + rng.bounded(b.height()));
                // The control point is the trail's midpoint moved up to 20 pixels either way, so
                // trails bow differently.
                trail.quadTo((landmarkCentre(10) + end) / 2 +
                                 QPointF(rng.bounded(40.0) - 20, rng.bounded(40.0) - 20),
                             end);
                p.setBrush(Qt::NoBrush);
                p.drawPath(trail);
            }
            for (int i = 0; i < 16; ++i) {
                const QPointF at(b.left() + 8 + rng.bounded(b.width() - 16),
                                 b.top() + 8 + rng.bounded(b.height() - 16));
                if (!clearOfLandmarks(at, 8))
                    continue;
                // The gradient centre is offset up-left, lighting each mound from that side.
                QRadialGradient g(at + QPointF(-2, -2), 7);
                g.setColorAt(0, QColor(0xb0, 0x7a, 0x44));
                g.setColorAt(1, QColor(0x6e, 0x48, 0x24));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(at, 6, 4.5);
            }
        }
        // 9: broken asphalt with cracks.
        {
            const QRectF b = box(8);
            p.setPen(QPen(QColor(0x3e, 0x3e, 0x3a), 1));
            for (int i = 0; i < 22; ++i) {
                QPointF at(b.left() + rng.bounded(b.width()), b.top() + rng.bounded(b.height()));
                QPainterPath crack(at);
                for (int j = 0; j < 4; ++j) {
                    // Each crack is four random steps of up to 6 pixels in each direction.
                    at += QPointF(rng.bounded(12.0) - 6, rng.bounded(12.0) - 6);
                    crack.lineTo(at);
                }
                p.setBrush(Qt::NoBrush);
                p.drawPath(crack);
            }
            p.setPen(QPen(QColor(0xd8, 0xd0, 0x9a, 150), 2, Qt::DashLine));
            p.drawLine(QPointF(b.left() + 4, b.center().y() + 6), QPointF(b.right() - 4, b.center().y() + 6));
        }
        // 10: the military zone behind barbed wire, with concrete blocks; its gate lets the road through.
        {
            const QRectF b = box(9).adjusted(2, 2, -2, -2);
            // The walk passes the top (width) and the right side (height), then runs left along
            // the bottom. The distance from the right edge to landmark 2's x, less 14, opens a
            // 28-pixel gate on the bottom side centred under it.
            const double gateAt = b.width() + b.height() + (b.right() - landmarkCentre(2).x()) - 14;
            fence(b, QColor(0x30, 0x30, 0x30), gateAt, gateAt + 28, true);
            for (int i = 0; i < 6; ++i) {
                // Up to six blocks in 3 columns 40 pixels apart and 2 rows 80 apart; any near a
                // landmark is skipped.
                const QPointF at(b.left() + 12 + (i % 3) * 40, b.top() + 14 + (i / 3) * 80);
                if (!clearOfLandmarks(at, 6))
                    continue;
                p.setPen(QPen(QColor(0x4a, 0x4c, 0x46), 1));
                p.setBrush(QColor(0xa8, 0xaa, 0xa0));
                p.drawRect(QRectF(at, QSizeF(12, 7)));
            }
        }
        // 11, 12: the ravines that name the two areas, cut through their landmark cells.
        for (int n : {40, 41}) {
            const QPointF c = landmarkCentre(n);
            QVector<QPointF> pts;
            // Nine points 18 pixels apart across the landmark's centre.
            for (int i = -4; i <= 4; ++i)
                pts.append(c + QPointF(i * 18.0, (i * i) * 1.6 - 6 + rng.bounded(10.0) - 5));
            const QPainterPath cut = smoothPath(pts);
            p.setBrush(Qt::NoBrush);
            // Three strokes, wide and pale, then narrower and darker, then a thin near-black line,
            // for a lit rim and a deep bottom.
            p.setPen(QPen(QColor(0xb0, 0x8a, 0x62), 15, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(cut);
            p.setPen(QPen(QColor(0x3a, 0x24, 0x14), 9, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(cut);
            p.setPen(QPen(QColor(0x16, 0x0e, 0x08), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(cut);
        }
    }

    void woods()
    {
        QPainter &p = *m_p;
        // Seed 42, kept apart from the other generators.
        QRandomGenerator rng(42);
        for (int y = 4; y < kHeight - 4; y += 10) {
            for (int x = 4; x < kWidth - 4; x += 10) {
                // A 10-pixel grid jittered ±4 in each direction.
                const QPointF at(x + rng.bounded(8.0) - 4, y + rng.bounded(8.0) - 4);
                const float forest = fbm(float(at.x() / 150.0), float(at.y() / 150.0), 111);
                // Dense wood where the 150-pixel noise passes 0.57. Between 0.45 and 0.57 a tree
                // stands alone with a 3% chance. Below 0.45 there are none.
                const bool inWood = forest > 0.57f;
                const bool lone = !inWood && forest > 0.45f && rng.bounded(100) < 3;
                // The point and the two points 6 pixels away on its diagonal must all be free, so
                // a crown doesn't straddle the edge of a reserved shape.
                if ((!inWood && !lone) || !isFree(at) || !isFree(at + QPointF(6, 6)) ||
                    !isFree(at - QPointF(6, 6)))
                    continue;
                // Wood trees get radius 5.5–8; lone trees a fixed 4.5.
                tree(p, at, inWood ? 5.5 + rng.bounded(2.5) : 4.5, rng);
            }
        }
        // Tufts of grass over the open land.
        p.setPen(QPen(QColor(0x48, 0x56, 0x2a, 150), 1));
        // Trees do not mark the mask, so tufts may also land among them. Being drawn later, they
        // appear on top.
        for (int i = 0; i < 2600; ++i) {
            const QPointF at(rng.bounded(double(kWidth)), rng.bounded(double(kHeight)));
            if (!isFree(at))
                continue;
            p.drawLine(at, at + QPointF(-1.5, -3));
            p.drawLine(at, at + QPointF(1.5, -3));
        }
    }

    void landmarks()
    {
        QPainter &p = *m_p;
        // Seed 17 for this method's own scatters: ants and wreckage plates.
        QRandomGenerator rng(17);
        const auto C = [](int n) { return landmarkCentre(n); };

        // The bandits' farmstead (Image15) behind a wattle fence, with its two houses.
        {
            // The yard is landmark 15's rectangle inset 4 pixels.
            const QRectF yard = landmarkRect(15).adjusted(4, 4, -4, -4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x8a, 0x78, 0x52, 110));
            p.drawRoundedRect(yard, 10, 10);
            // After top, right and bottom sides (2 × width + height) the walk climbs the left
            // side. The gate spans 10 to 36 pixels up from the bottom-left corner.
            fence(yard, QColor(0x6a, 0x4a, 0x26), yard.width() * 2 + yard.height() + 10,
                  yard.width() * 2 + yard.height() + 36);
            house(p, C(9), 30, QColor(0x8a, 0x3a, 0x2a));
            house(p, C(14), 30, QColor(0x7a, 0x4a, 0x2e));
            // A smaller ruined house with a holed roof.
            house(p, centre(-18, -5), 24, QColor(0x5a, 0x4a, 0x3a), true);
            // A haystack and a woodpile.
            p.setPen(QPen(QColor(0x6a, 0x52, 0x20), 1));
            p.setBrush(QColor(0xd4, 0xb0, 0x52));
            p.drawEllipse(centre(-20, -3), 9, 7);
            p.setBrush(QColor(0x7a, 0x52, 0x2a));
            // Three logs on the bottom row and two above.
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(C(23) + QPointF(-6 + i * 6, 2), 3.5, 3.5);
            p.drawEllipse(C(23) + QPointF(-3, -3), 3.5, 3.5);
            p.drawEllipse(C(23) + QPointF(3, -3), 3.5, 3.5);
        }
        // Bandit lookouts outside the fence.
        for (int n : {24, 25, 26}) {
            // Each lookout's tent is shifted left and its fire placed down-right, so the two don't
            // overlap.
            tent(p, C(n) + QPointF(-3, 0), 20, QColor(0x5a, 0x54, 0x3a));
            campfire(p, C(n) + QPointF(9, 8), 6);
        }

        // The town: a walled square with towers and roofs.
        {
            const QPointF c = C(1);
            // A 44-pixel square centred on the town landmark, with its shadow offset by 3.
            const QRectF wall(c.x() - 22, c.y() - 22, 44, 44);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawRect(wall.translated(3, 3));
            p.setPen(QPen(QColor(0x3a, 0x34, 0x2e), 1.5));
            p.setBrush(QColor(0x9a, 0x8c, 0x76));
            p.drawRect(wall);
            p.setBrush(QColor(0xb8, 0xa8, 0x8a));
            p.drawRect(wall.adjusted(4, 4, -4, -4));
            const QColor roofs[] = {QColor(0xa0, 0x40, 0x2e), QColor(0x8a, 0x4e, 0x30),
                                    QColor(0x6e, 0x5e, 0x56), QColor(0xa6, 0x58, 0x34)};
            for (int i = 0; i < 4; ++i) {
                p.setBrush(roofs[i]);
                // Four roofs in a 2 × 2 grid 15 pixels apart, each with a darker ridge line across
                // its middle.
                p.drawRect(QRectF(c.x() - 14 + (i % 2) * 15, c.y() - 14 + (i / 2) * 15, 12, 11));
                p.setPen(QPen(roofs[i].darker(140), 1));
                p.drawLine(QPointF(c.x() - 14 + (i % 2) * 15, c.y() - 8.5 + (i / 2) * 15),
                           QPointF(c.x() - 2 + (i % 2) * 15, c.y() - 8.5 + (i / 2) * 15));
                // The wall pen is restored so the next roof and the corner towers are outlined
                // alike.
                p.setPen(QPen(QColor(0x3a, 0x34, 0x2e), 1.5));
            }
            p.setBrush(QColor(0x7a, 0x70, 0x62));
            for (const QPointF &corner :
                 {wall.topLeft(), wall.topRight(), wall.bottomLeft(), wall.bottomRight()})
                p.drawEllipse(corner, 5, 5);
            p.setPen(QPen(QColor(0x30, 0x24, 0x18), 1.5));
            // A pole 14 pixels up from the top-left tower with a red pennant pointing right.
            p.drawLine(wall.topLeft(), wall.topLeft() + QPointF(0, -14));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xd8, 0x2a, 0x1e));
            p.drawPolygon(QPolygonF({wall.topLeft() + QPointF(0, -14), wall.topLeft() + QPointF(11, -11),
                                     wall.topLeft() + QPointF(0, -8)}));
        }
        // The bunker's entrance: a concrete hatch with a hazard trefoil.
        {
            const QPointF c = C(2);
            p.setPen(QPen(QColor(0x2c, 0x2e, 0x2a), 1.5));
            p.setBrush(QColor(0x7a, 0x7e, 0x76));
            // A 28 × 24 concrete slab with an arched dark opening and a yellow disc above it.
            p.drawRect(QRectF(c.x() - 14, c.y() - 12, 28, 24));
            darkOpening(p, c + QPointF(0, 3), 14, 16);
            p.setBrush(QColor(0xf2, 0xc4, 0x1b));
            p.setPen(QPen(QColor(0x1d, 0x1d, 0x16), 1));
            p.drawEllipse(c + QPointF(0, -8), 4, 4);
        }
        // Graves and crypts.
        for (int n : {3, 4, 12})
            headstone(p, C(n), 22);
        for (int n : {5, 11, 13}) {
            const QPointF c = C(n);
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x28), 1.3));
            p.setBrush(QColor(0, 0, 0, 60));
            // A shadow one pixel wider than the slab and shifted, then the slab, then a gabled
            // top.
            p.drawRect(QRectF(c.x() - 11, c.y() - 10, 25, 24));
            p.setBrush(QColor(0x86, 0x84, 0x7c));
            p.drawRect(QRectF(c.x() - 13, c.y() - 12, 26, 24));
            p.setBrush(QColor(0x5e, 0x5c, 0x56));
            p.drawPolygon(QPolygonF({QPointF(c.x() - 15, c.y() - 10), QPointF(c.x(), c.y() - 17),
                                     QPointF(c.x() + 15, c.y() - 10)}));
            // Crypt 5 gets five boulders across its door; the others get a dark opening.
            if (n == 5) {
                // This crypt's doorway is choked with fallen stone.
                for (int i = 0; i < 5; ++i)
                    boulder(p, c + QPointF(-5 + i * 2.5, 5 + (i % 2) * 2), 5, QColor(0x9a, 0x96, 0x8c));
            } else {
                darkOpening(p, c + QPointF(0, 4), 10, 14);
            }
        }
        // The mine: a timbered adit with rails.
        {
            const QPointF c = C(6);
            // The mine is a large boulder with a dark adit, two timber posts and a lintel; rails
            // run out below.
            boulder(p, c + QPointF(0, -2), 30, QColor(0x7a, 0x6a, 0x5a));
            darkOpening(p, c + QPointF(0, 2), 14, 16);
            p.setPen(QPen(QColor(0x6a, 0x46, 0x22), 3));
            p.drawLine(c + QPointF(-8, 10), c + QPointF(-8, -5));
            p.drawLine(c + QPointF(8, 10), c + QPointF(8, -5));
            p.drawLine(c + QPointF(-10, -6), c + QPointF(10, -6));
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
            p.drawLine(c + QPointF(-3, 10), c + QPointF(-4, 18));
            p.drawLine(c + QPointF(3, 10), c + QPointF(4, 18));
        }
        // The power line and its pylon.
        {
            const QPointF c = C(7);
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a, 170), 1));
            // Both wires run far past the map's edges and are clipped. The first has slope
            // 583/2100, about 0.278, and passes within a fraction of a pixel of the pylon's
            // centre. The second lies 6 pixels below it.
            p.drawLine(c + QPointF(-900, -250), c + QPointF(1200, 333));
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a, 120), 1));
            p.drawLine(c + QPointF(-900, -244), c + QPointF(1200, 339));
            p.setPen(QPen(QColor(0x30, 0x30, 0x34), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(QPolygonF({c + QPointF(-10, 13), c + QPointF(0, -15), c + QPointF(10, 13)}));
            p.drawLine(c + QPointF(-14, -6), c + QPointF(14, -6));
            p.drawLine(c + QPointF(-11, 3), c + QPointF(11, 3));
            p.drawLine(c + QPointF(-7, 3), c + QPointF(6, -6));
            p.drawLine(c + QPointF(-9, 12), c + QPointF(8, 3));
        }
        // The leaning privy.
        {
            const QPointF c = C(8);
            p.save();
            // Translate then rotate 12°, so the privy's rectangles are given around its own centre
            // and the whole thing leans. restore() undoes both.
            p.translate(c);
            p.rotate(12);
            p.setPen(QPen(QColor(0x3a, 0x26, 0x12), 1.3));
            p.setBrush(QColor(0x9a, 0x70, 0x40));
            p.drawRect(QRectF(-8, -12, 16, 24));
            p.setBrush(QColor(0x6a, 0x4a, 0x28));
            p.drawRect(QRectF(-10, -14, 20, 4));
            p.setPen(QPen(QColor(0x2a, 0x1a, 0x0a), 2));
            p.drawPoint(QPointF(0, -5));
            p.restore();
        }
        // The ant hill.
        {
            const QPointF c = C(10);
            QRadialGradient g(c + QPointF(-4, -6), 20);
            g.setColorAt(0, QColor(0xc8, 0x92, 0x52));
            g.setColorAt(1, QColor(0x6e, 0x44, 0x1e));
            p.setPen(QPen(QColor(0x4e, 0x30, 0x14), 1));
            p.setBrush(g);
            p.drawEllipse(c, 17, 13);
            p.setBrush(QColor(0x1a, 0x10, 0x08));
            p.drawEllipse(c + QPointF(0, -2), 4, 3);
            p.setPen(QPen(QColor(0x2a, 0x1a, 0x0a), 1.5, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 6; ++i) {
                // Six ant dots scattered within 15 × 10 pixels of the hill's centre.
                const QPointF at = c + QPointF(rng.bounded(30.0) - 15, rng.bounded(20.0) - 10);
                p.drawPoint(at);
            }
        }
        // Cave mouths: the cave, the burrow, the catacombs' steps.
        {
            const QPointF c = C(16);
            boulder(p, c, 30, QColor(0x7e, 0x74, 0x6a));
            darkOpening(p, c + QPointF(0, 3), 16, 14);
        }
        {
            const QPointF c = C(39);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x7a, 0x5a, 0x36));
            p.drawEllipse(c + QPointF(2, 4), 14, 9);
            p.setBrush(QColor(0x14, 0x0e, 0x08));
            p.drawEllipse(c, 8, 6);
            p.setPen(QPen(QColor(0xe8, 0xe0, 0xc8), 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(8, 8), c + QPointF(13, 6));
        }
        {
            const QPointF c = C(42);
            p.setPen(QPen(QColor(0x2e, 0x2c, 0x28), 1.3));
            p.setBrush(QColor(0x8a, 0x84, 0x78));
            p.drawRect(QRectF(c.x() - 13, c.y() - 13, 26, 26));
            // Five steps, each darker than the one above, going down into the dark.
            for (int i = 0; i < 5; ++i)
                p.fillRect(QRectF(c.x() - 9, c.y() - 9 + i * 4.2, 18, 3.4),
                           QColor(0x5a, 0x56, 0x50).darker(100 + i * 28));
        }
        // The bath house: a log cabin with smoke from the chimney.
        {
            const QPointF c = C(17);
            p.setPen(QPen(QColor(0x3a, 0x22, 0x0e), 1.2));
            p.setBrush(QColor(0x9a, 0x66, 0x34));
            p.drawRect(QRectF(c.x() - 12, c.y() - 6, 24, 17));
            // Log lines every 4 pixels across the cabin's wall.
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(c.x() - 12, c.y() - 2 + i * 4), QPointF(c.x() + 12, c.y() - 2 + i * 4));
            p.setBrush(QColor(0x6a, 0x42, 0x22));
            p.drawPolygon(QPolygonF({QPointF(c.x() - 15, c.y() - 5), QPointF(c.x(), c.y() - 15),
                                     QPointF(c.x() + 15, c.y() - 5)}));
            p.setBrush(QColor(0x5a, 0x56, 0x50));
            p.drawRect(QRectF(c.x() + 5, c.y() - 16, 4, 7));
            p.setPen(QPen(QColor(255, 255, 255, 130), 2, Qt::SolidLine, Qt::RoundCap));
            // A single cubic curl rising from the chimney's top.
            QPainterPath smoke(QPointF(c.x() + 7, c.y() - 17));
            smoke.cubicTo(QPointF(c.x() + 3, c.y() - 22), QPointF(c.x() + 13, c.y() - 24),
                          QPointF(c.x() + 9, c.y() - 30));
            p.setBrush(Qt::NoBrush);
            p.drawPath(smoke);
        }
        // The well.
        {
            const QPointF c = C(18);
            p.setPen(QPen(QColor(0x3a, 0x38, 0x34), 1.5));
            p.setBrush(QColor(0x9a, 0x96, 0x8c));
            p.drawEllipse(c, 11, 11);
            p.setBrush(QColor(0x2e, 0x4e, 0x5e));
            p.drawEllipse(c, 6.5, 6.5);
            p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 2.2));
            // A crossbar wider than the well's rim.
            p.drawLine(c + QPointF(-13, 0), c + QPointF(13, 0));
        }
        // The oak.
        {
            const QPointF c = C(19);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawEllipse(c + QPointF(4, 5), 16, 13);
            p.setBrush(QColor(0x2e, 0x4a, 0x1e));
            p.drawEllipse(c, 16, 15);
            p.setBrush(QColor(0x44, 0x68, 0x2a));
            // Five lobes 7 pixels out from the centre, 72° apart, over a darker core.
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                p.drawEllipse(c + QPointF(std::cos(a) * 7, std::sin(a) * 7), 7, 7);
            }
            p.setBrush(QColor(0x6c, 0x8e, 0x3c));
            p.drawEllipse(c + QPointF(-5, -5), 5, 5);
        }
        // Wreckage: twisted plates.
        {
            const QPointF c = C(20);
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2c), 1));
            const QColor metal[] = {QColor(0x8a, 0x8e, 0x92), QColor(0x6e, 0x66, 0x5c),
                                    QColor(0xa0, 0x6a, 0x3a)};
            // Six quadrilaterals cycling through three metal colours, jittered within 20 × 18
            // pixels.
            for (int i = 0; i < 6; ++i) {
                p.setBrush(metal[i % 3]);
                const QPointF at = c + QPointF(rng.bounded(20.0) - 10, rng.bounded(18.0) - 9);
                p.drawPolygon(QPolygonF({at, at + QPointF(9, -3), at + QPointF(7, 5), at + QPointF(-2, 6)}));
            }
            darkOpening(p, c + QPointF(2, 3), 8, 8);
        }
        // The sign.
        {
            const QPointF c = C(21);
            p.setPen(QPen(QColor(0x3a, 0x2a, 0x1a), 2));
            p.drawLine(c + QPointF(0, 13), c + QPointF(0, -2));
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), 1));
            p.setBrush(QColor(0xe8, 0xe0, 0xd0));
            p.drawRect(QRectF(c.x() - 12, c.y() - 13, 24, 12));
            p.setPen(QPen(QColor(0xc8, 0x1e, 0x1e), 2));
            // A red ring with a diagonal stroke on the sign's board.
            p.drawEllipse(QRectF(c.x() - 4.5, c.y() - 11.5, 9, 9));
            p.drawLine(c + QPointF(-3, -10), c + QPointF(3, -4));
        }
        // The grey stone.
        boulder(p, C(22), 24, QColor(0x9e, 0x9e, 0x98));
        // The laboratory: a concrete block with hazard stripes at the door.
        {
            const QPointF c = C(27);
            p.setPen(QPen(QColor(0x2a, 0x2c, 0x2a), 1.3));
            p.setBrush(QColor(0xb0, 0xb4, 0xac));
            p.drawRect(QRectF(c.x() - 14, c.y() - 12, 28, 24));
            p.setBrush(QColor(0xf0, 0xc0, 0x20));
            p.drawRect(QRectF(c.x() - 7, c.y() + 2, 14, 10));
            p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 2));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(c.x() - 6 + i * 5, c.y() + 11), QPointF(c.x() - 2 + i * 5, c.y() + 3));
            p.setPen(QPen(QColor(0x3a, 0x6e, 0x9a), 1.5));
            p.setBrush(QColor(0x9a, 0xc4, 0xe0));
            p.drawRect(QRectF(c.x() - 11, c.y() - 9, 7, 6));
            p.drawRect(QRectF(c.x() + 4, c.y() - 9, 7, 6));
        }
        // The stalker by the sewer hatch.
        {
            const QPointF c = C(28);
            p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), 1.2));
            p.setBrush(QColor(0x4e, 0x50, 0x50));
            p.drawEllipse(c + QPointF(4, 4), 9, 9);
            p.setPen(QPen(QColor(0x7a, 0x7c, 0x7a), 1));
            // Three lines across a round hatch beside the figure.
            for (int i = -1; i <= 1; ++i)
                p.drawLine(c + QPointF(-3, 4 + i * 4), c + QPointF(11, 4 + i * 4));
            p.setPen(QPen(QColor(0x1a, 0x1a, 0x12), 1.2));
            p.setBrush(QColor(0x4a, 0x5e, 0x2e));
            p.drawEllipse(c + QPointF(-7, -2), 5, 7);
            p.setBrush(QColor(0xd8, 0xb0, 0x88));
            p.drawEllipse(c + QPointF(-7, -10), 3.5, 3.5);
        }
        // The stalkers' camp on its trodden ground: tents on its cells and a fire in the middle.
        {
            QPainterPath ground;
            // The cells grown by 3 pixels are merged into one shape, so neighbouring cells share a
            // single outline without seams between them.
            for (int n : {29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
                QPainterPath cell;
                cell.addRect(landmarkRect(n).adjusted(-3, -3, 3, 3));
                ground = ground.united(cell);
            }
            p.setPen(QPen(QColor(0x6a, 0x56, 0x36), 2));
            p.setBrush(QColor(0xa0, 0x8a, 0x60, 200));
            p.drawPath(ground);
            const QColor cloths[] = {QColor(0x4a, 0x6a, 0x3a), QColor(0x7a, 0x6a, 0x3a),
                                     QColor(0x3a, 0x5a, 0x6a)};
            int k = 0;
            // Five tents on their cells, cycling through three cloth colours.
            for (int n : {32, 34, 35, 37, 38})
                tent(p, C(n), 24, cloths[k++ % 3]);
            // The fire is placed by cell rather than by landmark.
            campfire(p, centre(21, 19), 16);
            // The stalker who hands out errands.
            const QPointF s = C(36);
            p.setPen(QPen(QColor(0x1a, 0x1a, 0x12), 1.2));
            p.setBrush(QColor(0x3e, 0x56, 0x2a));
            p.drawEllipse(s + QPointF(0, 3), 6, 8);
            p.setBrush(QColor(0xd8, 0xb0, 0x88));
            p.drawEllipse(s + QPointF(0, -7), 4, 4);
            p.setPen(QPen(QColor(0x2a, 0x22, 0x1a), 2));
            // A staff held out to the figure's right.
            p.drawLine(s + QPointF(5, 0), s + QPointF(12, -8));
            // Logs to sit on round the fire.
            p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 4, Qt::SolidLine, Qt::RoundCap));
            // Two logs at the fire's lower left and right.
            p.drawLine(centre(21, 19) + QPointF(-20, 18), centre(21, 19) + QPointF(-6, 22));
            p.drawLine(centre(21, 19) + QPointF(22, -14), centre(21, 19) + QPointF(24, 2));
            // Three more tents at columns 23, 22 and 21. The middle one sits at row 20.5, the
            // others at 20.6.
            for (int i = 0; i < 3; ++i)
                tent(p, centre(23 - i, 20.6 - (i == 1 ? 0.1 : 0)), 20, cloths[(i + 1) % 3]);
        }
        // The hangar: a long vaulted roof with its number.
        {
            const QPointF c = C(43);
            p.setPen(QPen(QColor(0x2a, 0x2c, 0x2e), 1.3));
            // A horizontal gradient, dark at the edges and light in the middle, makes the flat
            // rounded rectangle read as a curved roof.
            QLinearGradient g(c.x() - 16, 0, c.x() + 16, 0);
            g.setColorAt(0, QColor(0x6a, 0x70, 0x74));
            g.setColorAt(0.5, QColor(0xb4, 0xba, 0xbe));
            g.setColorAt(1, QColor(0x5a, 0x60, 0x64));
            p.setBrush(g);
            p.drawRoundedRect(QRectF(c.x() - 16, c.y() - 13, 32, 26), 8, 8);
            p.setPen(QPen(QColor(0x4a, 0x50, 0x54), 1));
            // Five ribs 6 pixels apart across the roof.
            for (int i = -2; i <= 2; ++i)
                p.drawLine(QPointF(c.x() + i * 6, c.y() - 12), QPointF(c.x() + i * 6, c.y() + 12));
            // Bold 12-pixel text through the label helper, so it gets the same pale halo as the
            // map names.
            label(p, QStringLiteral("17"), c + QPointF(0, 1), 12, true);
        }
        // Outcrops beside the two ravine cells.
        for (int n : {40, 41})
            boulder(p, C(n) + QPointF(10, -10), 10, QColor(0x9a, 0x80, 0x66));
    }

    void grid()
    {
        QPainter &p = *m_p;
        // Antialiasing is off for the grid so 1-pixel lines fall on whole pixels instead of
        // blurring across two. It is switched back on before the numbers.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int x = 0; x < kWidth; x += 32) {
            // x/32 − 24 is the column of that line. x = 128 gives −20, a major line; x = 0 gives
            // −24, whose remainder −4 is not 0. Negative remainders still test correctly against
            // zero.
            const bool major = ((x / 32) - 24) % 5 == 0;
            p.setPen(QPen(QColor(0x20, 0x1a, 0x0c, major ? 46 : 26), 1));
            p.drawLine(x, 0, x, kHeight);
        }
        for (int y = 0; y < kHeight; y += 32) {
            const bool major = ((y / 32) - 23) % 5 == 0;
            p.setPen(QPen(QColor(0x20, 0x1a, 0x0c, major ? 46 : 26), 1));
            p.drawLine(0, y, kWidth, y);
        }
        p.setRenderHint(QPainter::Antialiasing);
        // Every fifth column and row is numbered along the top and left edges, in the middle of its cell.
        QFont f(QStringLiteral("DejaVu Sans Condensed"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        // Columns −20 to 35 are numbered in the top row of cells, row −23.
        for (int column = -20; column <= 35; column += 5) {
            const QPointF c = centre(column, -23);
            p.setPen(QColor(0xf1, 0xe6, 0xc4, 200));
            // A pale copy shifted one pixel down-right goes first, then the dark text over it.
            p.drawText(QRectF(c.x() - 16, c.y() - 9, 32, 16).translated(1, 1), Qt::AlignCenter,
                       QString::number(column));
            p.setPen(QColor(0x3b, 0x26, 0x14));
            p.drawText(QRectF(c.x() - 16, c.y() - 9, 32, 16), Qt::AlignCenter, QString::number(column));
        }
        // Rows −20 to 45 are numbered in the leftmost column, column −24.
        for (int row = -20; row <= 45; row += 5) {
            const QPointF c = centre(-24, row);
            p.setPen(QColor(0xf1, 0xe6, 0xc4, 200));
            p.drawText(QRectF(c.x() - 16, c.y() - 8, 32, 16).translated(1, 1), Qt::AlignCenter,
                       QString::number(row));
            p.setPen(QColor(0x3b, 0x26, 0x14));
            p.drawText(QRectF(c.x() - 16, c.y() - 8, 32, 16), Qt::AlignCenter, QString::number(row));
        }
    }

    void names()
    {
        QPainter &p = *m_p;
        // A label anchor dy pixels below a landmark's centre, 27 unless given.
        const auto below = [](int n, double dy = 27) { return landmarkCentre(n) + QPointF(0, dy); };
        label(p, QStringLiteral("Город"), below(1, 36), 19, true);
        label(p, QStringLiteral("Бункер"), below(2, 30), 16, true);
        // Placed from the cemetery box's bottom-left corner rather than from a landmark.
        label(p, QStringLiteral("Кладбище"),
              areaBox(ZoneGrid::regions()[0].boxes[0]).bottomLeft() + QPointF(112, 20), 19, true);
        label(p, QStringLiteral("Шахта"), below(6), 15);
        label(p, QStringLiteral("Опора ЛЭП"), below(7), 13);
        label(p, QStringLiteral("Муравейник"), below(10, 30), 16, true);
        label(p, QStringLiteral("Пещера"), below(16), 15);
        label(p, QStringLiteral("Банька"), below(17), 14);
        label(p, QStringLiteral("Колодец"), below(18, 25), 13);
        label(p, QStringLiteral("Дуб"), landmarkCentre(19) + QPointF(0, -28), 13);
        label(p, QStringLiteral("Обломки"), below(20), 13);
        // Left-aligned so the text starts beside the sign instead of over it.
        label(p, QStringLiteral("Знак"), landmarkCentre(21) + QPointF(30, -4), 13, false, false);
        label(p, QStringLiteral("Лаборатория"), below(27), 15, true);
        label(p, QStringLiteral("Нора мутособак"), landmarkCentre(39) + QPointF(20, -2), 13, false, false);
        // Anchored on landmark 33's bottom-left corner, below the camp.
        label(p, QStringLiteral("Стоянка сталкеров"), landmarkRect(33).bottomLeft() + QPointF(60, 42), 17,
              true);
        label(p, QStringLiteral("Катакомбы"), below(42), 15);
        label(p, QStringLiteral("Ангар #17"), below(43, 29), 15, true);
        label(p, QStringLiteral("Овраг"), below(40, 30), 14);
        label(p, QStringLiteral("Овраг"), below(41, 30), 14);
        label(p, QStringLiteral("Дома"), landmarkRect(15).topLeft() + QPointF(80, -12), 15, true);
        label(p, QStringLiteral("Склепы"), landmarkCentre(13) + QPointF(38, -20), 13);
    }

    void cartouche()
    {
        QPainter &p = *m_p;
        // Lies inside the corner reserved in reserveLandmarks, shadow included.
        const QRectF r(40, 74, 380, 200);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // A shadow offset by (5, 6) first, then the gradient panel with a thick border and a thin
        // inner border 7 pixels in.
        p.drawRoundedRect(r.translated(5, 6), 10, 10);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(0xf0, 0xe2, 0xb8));
        g.setColorAt(1, QColor(0xd8, 0xc2, 0x8a));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x5a, 0x3e, 0x22), 3));
        p.drawRoundedRect(r, 10, 10);
        p.setPen(QPen(QColor(0x5a, 0x3e, 0x22), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(7, 7, -7, -7), 6, 6);
        // Two bold 38-pixel title lines centred 56 and 104 pixels below the panel's top.
        label(p, QStringLiteral("Дреммарская"), QPointF(r.center().x(), r.top() + 56), 38, true);
        label(p, QStringLiteral("Зона"), QPointF(r.center().x(), r.top() + 104), 38, true);
        QFont f(QStringLiteral("DejaVu Serif Condensed"));
        f.setPixelSize(14);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(QColor(0x4a, 0x32, 0x1a));
        // Two plain italic lines of 14 pixels beneath the title, drawn without the halo.
        p.drawText(QRectF(r.left(), r.top() + 134, r.width(), 20), Qt::AlignCenter,
                   QStringLiteral("Город стоит в клетке (0,0)"));
        p.drawText(QRectF(r.left(), r.top() + 156, r.width(), 20), Qt::AlignCenter,
                   QStringLiteral("столбцы растут к востоку, ряды — к югу"));

        // A compass rose in the south-west corner.
        const QPointF c(150, 2060);
        p.setPen(QPen(QColor(0x4a, 0x32, 0x1a), 1.5));
        p.setBrush(QColor(0xf0, 0xe2, 0xb8, 200));
        // Two rings, 62 and 54 pixels, around the rose.
        p.drawEllipse(c, 62, 62);
        p.drawEllipse(c, 54, 54);
        for (int i = 0; i < 8; ++i) {
            // Angles start at −π/2, straight up, since y grows downward, and step by 45°.
            const double a = i * M_PI / 4 - M_PI / 2;
            // Even rays (the four main directions) are 56 long and odd rays 34.
            const double len = i % 2 ? 34 : 56;
            const QPointF tip = c + QPointF(std::cos(a) * len, std::sin(a) * len);
            // Each ray is split along its axis into a dark half and a light half, both 8 pixels
            // wide at the centre.
            const QPointF l = c + QPointF(std::cos(a - M_PI / 2) * 8, std::sin(a - M_PI / 2) * 8);
            const QPointF rr = c + QPointF(std::cos(a + M_PI / 2) * 8, std::sin(a + M_PI / 2) * 8);
            p.setBrush(QColor(0x5a, 0x3e, 0x22));
            p.drawPolygon(QPolygonF({l, tip, c}));
            p.setBrush(QColor(0xf0, 0xe2, 0xb8));
            p.drawPolygon(QPolygonF({rr, tip, c}));
        }
        // The four direction letters sit 76–78 pixels out, beyond the outer ring.
        label(p, QStringLiteral("С"), c + QPointF(0, -76), 20, true);
        label(p, QStringLiteral("Ю"), c + QPointF(0, 78), 18, true);
        label(p, QStringLiteral("З"), c + QPointF(-78, 0), 18, true);
        label(p, QStringLiteral("В"), c + QPointF(78, 0), 18, true);
    }

    // Darkened edges like an old sheet of paper, and a thin border.
    void frame()
    {
        // Works on device pixels but measures distance in logical pixels, so the border band is 26
        // logical pixels wide at any scale.
        const int k = Artgen::scale();
        for (int py = 0; py < kHeight * k; ++py) {
            QRgb *line = reinterpret_cast<QRgb *>(m_img.scanLine(py));
            const float y = float(py) / float(k);
            for (int px = 0; px < kWidth * k; ++px) {
                const float x = float(px) / float(k);
                // Distance to the nearest edge of the picture.
                const float d = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
                // The factor runs from 0.72 at the edge to 1 at 26 pixels in. At 13 pixels in it
                // is 0.86.
                if (d < 26)
                    line[px] = shade(line[px], 0.72f + 0.28f * d / 26.0f);
            }
        }
        QPainter &p = *m_p;
        p.setPen(QPen(QColor(0x3b, 0x26, 0x14), 3));
        p.setBrush(Qt::NoBrush);
        // A 3-pixel pen on a rectangle inset 1.5 pixels puts the whole stroke inside the picture,
        // from 0 to 3 pixels.
        p.drawRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3));
    }

    // The output picture: scaled size, drawn in logical pixels through its device pixel ratio.
    QImage m_img;
    // Logical-size mask: 255 free, 0 taken. Written by reserve() and reserveStroke(), read only by
    // isFree().
    QImage m_free;
    // Set only while paint() runs.
    QPainter *m_p = nullptr;
};

void paintMap(const QDir &assets)
{
    // A temporary MapPainter is painted once, palettised to at most 256 colours and saved as
    // map/zona.png under the assets directory.
    Artgen::save(assets, QStringLiteral("map/zona.png"), toPalette(MapPainter().paint()));
}

} // namespace

// paintMap is handed to ARTGEN_PAINTER under the name map.
ARTGEN_PAINTER(map, paintMap)
