/*
 * Builds the LocationSpec values that the place files put together as chained expressions. Each
 * modifier copies its object, changes the copy and returns it, so a row such as spot(...).box(...)
 * never changes a shared value. Lengths are twips, except that picture() takes pixels and converts
 * them. legend() and info() write into a spec that already exists: they add labels or set the
 * frame.
 */
#include "atlas/locationspec.h"

#include "platform/twips.h"

namespace Atlas {

namespace {
// The place files write their texts as UTF-8 literals, Cyrillic included.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

Hotspot Hotspot::tip(const char *text) const
{
    Hotspot h = *this;
    h.tooltip = utf8(text);
    return h;
}

// Once set, this message shadows any hotspot named by runs(), as messageFor looks at the message
// first.
Hotspot Hotspot::box(const char *title, const char *text) const
{
    Hotspot h = *this;
    h.message = Message{utf8(title), utf8(text)};
    return h;
}

Hotspot Hotspot::runs(const char *hotspotName) const
{
    Hotspot h = *this;
    h.messageOf = utf8(hotspotName);
    return h;
}

Hotspot Hotspot::carries(const char *assetName) const
{
    Hotspot h = *this;
    h.asset = utf8(assetName);
    return h;
}

PictureSpec PictureSpec::reacts(Reaction r) const
{
    PictureSpec p = *this;
    p.reaction = r;
    return p;
}

// Replaces any earlier wall list and switches the picture to Reaction::WallRects.
PictureSpec PictureSpec::walled(std::initializer_list<WallRect> rects) const
{
    PictureSpec p = *this;
    p.reaction = Reaction::WallRects;
    p.walls = rects;
    return p;
}

// Only the box grows; imagePx keeps the size of the picture it holds. Call it before origin(),
// which takes the rect at the time it is called.
PictureSpec PictureSpec::boxed(int width, int height) const
{
    PictureSpec p = *this;
    p.rect.setSize(QSize(width, height));
    return p;
}

// Drops every earlier area and puts in one that covers the box as it stands now.
PictureSpec PictureSpec::origin(qint16 column, qint16 row) const
{
    PictureSpec p = *this;
    p.areas = {Area{QRect(0, 0, rect.width(), rect.height()), column, row}};
    return p;
}

PictureSpec PictureSpec::area(int left, int top, int width, int height, qint16 column, qint16 row) const
{
    PictureSpec p = *this;
    p.areas.append(Area{QRect(left, top, width, height), column, row});
    return p;
}

// The first area in list order that holds the point wins, with edges counted as QRect::contains
// counts them.
const Area *PictureSpec::areaAt(QPoint point) const
{
    for (const Area &a : areas) {
        if (a.rect.contains(point))
            return &a;
    }
    return nullptr;
}

LabelSpec LabelSpec::says(const char *sentence) const
{
    LabelSpec l = *this;
    l.reaction = Reaction::Text;
    l.text = utf8(sentence);
    return l;
}

LabelSpec LabelSpec::clears() const
{
    LabelSpec l = *this;
    l.reaction = Reaction::Clear;
    return l;
}

LabelSpec LabelSpec::prompts() const
{
    LabelSpec l = *this;
    l.reaction = Reaction::Prompt;
    return l;
}

// A point size of 0 keeps the window's font.
LabelSpec LabelSpec::styled(qreal points, bool isBold, QColor c, Qt::Alignment a) const
{
    LabelSpec l = *this;
    l.pointSize = points;
    l.bold = isBold;
    l.colour = c;
    l.alignment = a;
    return l;
}

LabelSpec LabelSpec::asSign() const
{
    LabelSpec l = *this;
    l.drawnColour = true;
    return l;
}

// Pictures and then hotspots are searched in order, so with a duplicate name the first one is
// found.
const Hotspot *LocationSpec::hotspot(const QString &name) const
{
    for (const PictureSpec &p : pictures) {
        for (const Hotspot &h : p.hotspots) {
            if (h.name == name)
                return &h;
        }
    }
    return nullptr;
}

Band band(int low, int high, qint16 value)
{
    return Band{low, high, value};
}

Source fixed(qint16 value)
{
    Source s;
    s.isFixed = true;
    s.value = value;
    return s;
}

// One band per cell, 480 twips apart and 460 wide. cells(3, 6) gives (0,460)→3, (480,940)→4,
// (960,1420)→5, (1440,1900)→6. With first greater than last there are no bands, and the source
// only ever returns the stored value.
Source cells(qint16 first, qint16 last)
{
    Source s;
    for (int v = first, i = 0; v <= last; ++v, ++i)
        s.bands.append(Band{480 * i, 480 * i + 460, qint16(v)});
    return s;
}

Source bands(std::initializer_list<Band> list)
{
    Source s;
    s.bands = list;
    return s;
}

QStringList monsters(std::initializer_list<const char *> entries)
{
    QStringList list;
    for (const char *e : entries)
        list.append(utf8(e));
    return list;
}

Hotspot range(const char *name, int left, int top, int width, int height, const char *prefix, Source column,
              Source row, std::initializer_list<const char *> monsterList)
{
    Hotspot h;
    h.name = utf8(name);
    h.rect = QRect(left, top, width, height);
    h.kind = HotspotKind::CellRange;
    h.head = utf8(prefix);
    h.column = std::move(column);
    h.row = std::move(row);
    h.monsters = monsters(monsterList);
    return h;
}

Hotspot spot(const char *name, int left, int top, int width, int height, const char *head,
             std::initializer_list<const char *> monsterList)
{
    Hotspot h;
    h.name = utf8(name);
    h.rect = QRect(left, top, width, height);
    h.kind = HotspotKind::Spot;
    h.head = utf8(head);
    h.monsters = monsters(monsterList);
    return h;
}

Hotspot wall(const char *name, int left, int top, int width, int height)
{
    Hotspot h;
    h.name = utf8(name);
    h.rect = QRect(left, top, width, height);
    h.kind = HotspotKind::Wall;
    return h;
}

// Built as a wall and then made silent, so it covers the same rectangle but its text is empty.
Hotspot silent(const char *name, int left, int top, int width, int height)
{
    Hotspot h = wall(name, left, top, width, height);
    h.kind = HotspotKind::Silent;
    return h;
}

PictureSpec picture(const char *name, const char *asset, int left, int top, int widthPx, int heightPx,
                    std::initializer_list<Hotspot> hotspots)
{
    PictureSpec p;
    p.name = utf8(name);
    p.asset = utf8(asset);
    // The picture's size is pixels turned into twips, 15 to a pixel: 256 × 416 px makes a box of
    // 3840 × 6240.
    p.rect = QRect(left, top, widthPx * Twips::kPerPixel, heightPx * Twips::kPerPixel);
    p.imagePx = QSize(widthPx, heightPx);
    p.hotspots = hotspots;
    return p;
}

WallRect wallRect(int left, int top, int right, int bottom)
{
    return WallRect{left, top, right, bottom};
}

LabelSpec label(const char *name, const char *caption, int left, int top, int width, int height)
{
    LabelSpec l;
    l.name = utf8(name);
    l.caption = utf8(caption);
    l.rect = QRect(left, top, width, height);
    return l;
}

MenuItem item(const char *name, const char *caption, const char *description, int left, int top, int width,
              int height)
{
    return MenuItem{utf8(name), utf8(caption), utf8(description), QRect(left, top, width, height)};
}

LocationSpec mapWindow(const char *formName, const char *caption, int width, int height)
{
    LocationSpec s;
    s.formName = utf8(formName);
    s.caption = utf8(caption);
    s.kind = Kind::Map;
    s.size = QSize(width, height);
    // A map window's Label_Info clears, and its frame does nothing.
    s.infoReaction = Reaction::Clear;
    return s;
}

LocationSpec menuWindow(const char *formName, const char *caption, int width, int height)
{
    LocationSpec s = mapWindow(formName, caption, width, height);
    s.kind = Kind::ActionMenu;
    s.frameReaction = Reaction::Prompt;
    s.infoReaction = Reaction::Prompt;
    return s;
}

void info(LocationSpec &spec, int left, int top, int width, int height)
{
    // The frame stands in window coordinates, while info stands in the frame's.
    spec.frame = QRect(left, top, width, height);
    // Below the frame's caption, with a small margin on the other sides.
    spec.info = QRect(120, 300, width - 240, height - 420);
}

Mark exitMark(const char *meaning)
{
    return Mark{QStringLiteral("■"), QColor(0xe0, 0xbc, 0x50), utf8(meaning)};
}

Mark stairsMark(const char *meaning)
{
    return Mark{QStringLiteral("≡"), QColor(0x60, 0x64, 0x5e), utf8(meaning)};
}

Mark boxMark()
{
    return Mark{QStringLiteral("■"), QColor(0xa8, 0x74, 0x3a), QStringLiteral("Ящик")};
}

Mark glowMark(QColor colour, const char *meaning)
{
    return Mark{QStringLiteral("●"), colour, utf8(meaning)};
}

Mark holeMark(const char *meaning)
{
    return Mark{QStringLiteral("●"), QColor(0x10, 0x0c, 0x08), utf8(meaning)};
}

Mark ceilingHoleMark()
{
    return Mark{QStringLiteral("●"), QColor(0xe8, 0xcc, 0x84), QStringLiteral("Дыра в потолке")};
}

Mark exitOrBoxMark(const char *meaning, int lines)
{
    return Mark{QStringLiteral("◩"), QColor(0xc0, 0x90, 0x40), utf8(meaning), lines};
}

Mark floorMark(QColor colour, const char *meaning)
{
    return Mark{QStringLiteral("■"), colour, utf8(meaning)};
}

Mark wallMark(QColor colour)
{
    return Mark{QStringLiteral("■"), colour, QStringLiteral("Стена")};
}

// The labels are named array(first), array(first + 1) and so on: the title, then a sign and a
// meaning for each mark. The sign sits 30 twips above its meaning. A row is 270 twips, plus 240
// for each extra line. With top 2160 and four one-line marks, the title sits at 2160, the marks at
// 2460, 2730, 3000 and 3270, and 3540 is returned. Nine labels are named, indexes 0 to 8.
int legend(LocationSpec &spec, const LegendPlace &at, std::initializer_list<Mark> marks)
{
    constexpr int kRow = 270;
    constexpr int kSignWidth = 300;
    int index = at.first;
    const auto name = [&at](int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(at.array)).arg(i); };
    // With at.clears, which is set unless the place turns it off, every label of the legend
    // empties Label_Info.
    const auto add = [&spec, &at](LabelSpec l) { spec.labels.append(at.clears ? l.clears() : l); };
    int top = at.top;
    if (at.titled) {
        LabelSpec title = label("", "Обозначения", at.left, top, at.width, 255).styled(0, true);
        title.name = name(index++);
        add(title);
        top += 300;
    }
    for (const Mark &m : marks) {
        LabelSpec sign = label("", "", at.left, top - 30, kSignWidth, kRow)
                             .styled(12, false, m.colour, Qt::AlignLeft | Qt::AlignVCenter);
        sign.name = name(index++);
        sign.caption = m.sign;
        // The sign's colour is taken as a picture colour and is not lifted on the dark look.
        sign = sign.asSign();
        add(sign);
        LabelSpec meaning =
            label("", "", at.left + kSignWidth, top, at.width - kSignWidth, 225 + 240 * (m.lines - 1));
        meaning.name = name(index++);
        meaning.caption = m.meaning;
        add(meaning);
        top += kRow + 240 * (m.lines - 1);
    }
    return top;
}

QString assetPath(const QString &asset)
{
    // "saxta" gives ":/atlas/saxta.png".
    return QStringLiteral(":/atlas/") + asset + QStringLiteral(".png");
}

} // namespace Atlas
