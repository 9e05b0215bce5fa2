#pragma once

// The places of the atlas. Every location window is built from one LocationSpec; a place is data, not code.
//
// Adding a place:
//   1. Write src/atlas/data/<place>.cpp defining `Atlas::LocationSpec Places::Form_Xxx()` (see bana.cpp).
//   2. Add the line `PLACE(Form_Xxx)` to src/atlas/data/places.def.
//   3. Redraw the pictures: `artgen assets atlas` paints every picture the specs name from their hotspots and
//      rewrites assets/atlas.qrc.
//
// Rows are one line each, front to back, in the order of the window's tables; every length is twips (15 to a
// pixel) except picture sizes, which are pixels:
//   mapWindow("Form_Bana", "Деревянная банька (-7,-1)", width, height)      the window and its client size
//   picture("Picture1", "bana", left, top, widthPx, heightPx, { hotspot rows })   left/top in the window
//   spot("Image2", l, t, w, h, "Выход на улицу (-7,-1)", {"Здоровый паук [5]"})
//   range("Image1", l, t, w, h, "Баня (", cells(-9, -7), bands({{0, 460, -3}, {460, 940, -2}}), {monsters})
//   range(..., fixed(-19), cells(-22, -20), ...)      a fixed number is written as is and stores nothing
//   wall("Image4", l, t, w, h)     silent("Image2", l, t, w, h)
//   picture(...).boxed(4335, 4335)   a box larger than the picture it holds (the picture sets the size otherwise)
//   picture(...).origin(-10, -4)   the top-left cell of a one-area picture; .area(l, t, w, h, col, row) per floor
//   .tip(" Тут находится ящик ")  .box("Ящик", "text")  .runs("Image11")  .carries("asset")   on any hotspot row
//   info(s, left, top, width, height)     Frame1 "Информация" in the window, Label_Info filling it
//   s.labels: label("Label4", "Уровень 1", l, t, w, h).says("Это первый уровень бункера"); .clears() for
//     decorations, .prompts() for a menu title; .styled(points, bold) for the look
//   picture(...).reacts(Reaction::Clear) or .walled({wallRect(l, t, r, b), ...}) for what the picture itself does
//   s.frameReaction / s.infoReaction: Reaction::None, Clear or Prompt (Label_Info clears by default)
//   s.pictureOf = "Form_Dom1": show that window's Picture1 (it is loaded hidden when needed)
//   menuWindow(...) with s.items = {item("Label2", "caption", "description", l, t, w, h), ...} for the town and
//     the well; its frame and Label_Info show the prompt.
// Texts are exactly the game's: CR LF as "\r\n", trailing spaces kept. Monsters one entry per list element.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <climits>
#include <initializer_list>

namespace Atlas {

// A column or row band: offsets low < x < high (twips from the hotspot's left or top edge) name value.
struct Band
{
    int low;
    int high;
    qint16 value;
};

// Where a cell-range hotspot takes its column (or row) from: a fixed number, or the bands under the pointer.
struct Source
{
    bool isFixed = false;
    qint16 value = 0;
    QVector<Band> bands;
};

struct Message
{
    QString title;
    QString text;
    bool isEmpty() const { return title.isEmpty() && text.isEmpty(); }
};

enum class HotspotKind
{
    CellRange,
    Spot,
    Wall,
    Silent
};

struct Hotspot
{
    QString name;
    QRect rect; // twips in its picture's coordinates
    HotspotKind kind = HotspotKind::Wall;
    QString head; // a spot's head, or a cell range's place prefix ending in "("
    Source column;
    Source row;
    QStringList monsters;
    QString tooltip;
    Message message;   // shown on double-click
    QString messageOf; // or the hotspot whose double-click this one runs
    QString asset;     // a picture this hotspot carries, drawn at its rectangle

    Hotspot tip(const char *text) const;
    Hotspot box(const char *title, const char *text) const;
    Hotspot runs(const char *hotspotName) const;
    Hotspot carries(const char *assetName) const;
};

// What a control other than a hotspot does when the pointer moves over it.
enum class Reaction
{
    None,      // nothing; the text stays
    Clear,     // the text becomes empty
    Text,      // a fixed sentence
    Prompt,    // the action menu's prompt
    MenuReset, // empty text and every menu item back to normal
    WallRects, // "Здесь нельзя пройти" strictly inside a listed rectangle, else empty
};

// A wall rectangle of a picture; an open side is INT_MIN or INT_MAX.
struct WallRect
{
    int left = INT_MIN, top = INT_MIN, right = INT_MAX, bottom = INT_MAX;
    bool contains(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

// A floor or level of a picture: the cell whose top-left corner lies at offset (480·a, 480·b) from the area's
// top-left corner is (column + a, row + b). The game's coordinates follow this everywhere; the data tables name
// each value explicitly and the atlas tests hold them to it.
struct Area
{
    QRect rect; // twips in the picture
    qint16 column;
    qint16 row;
};

struct PictureSpec
{
    QString name;
    QString asset;             // ":/atlas/<asset>.png"; empty for a box that shows no picture of its own
    QRect rect;                // the box, twips in the window
    QSize imagePx;             // the picture it holds, pixels from the box's corner (the box may be larger)
    QVector<Hotspot> hotspots; // front to back
    Reaction reaction = Reaction::None;
    QVector<WallRect> walls;
    QVector<Area> areas;

    PictureSpec reacts(Reaction r) const;
    PictureSpec walled(std::initializer_list<WallRect> rects) const;
    // A box larger than its picture (twips); the strip beyond the picture still belongs to the box.
    PictureSpec boxed(int width, int height) const;
    // One area covering the whole picture, its top-left cell (column, row).
    PictureSpec origin(qint16 column, qint16 row) const;
    // An area of the picture (twips) whose top-left cell is (column, row); a picture may have several.
    PictureSpec area(int left, int top, int width, int height, qint16 column, qint16 row) const;
    // The area holding a picture point, or nullptr.
    const Area *areaAt(QPoint point) const;
};

struct LabelSpec
{
    QString name; // "Label4", or "Label5(3)" for an element of a control array
    QString caption;
    QRect rect; // twips in the window
    Reaction reaction = Reaction::None;
    QString text;        // the sentence for Reaction::Text
    qreal pointSize = 0; // 0: the window's font
    bool bold = false;
    QColor colour;
    // The colour is one a picture is drawn in (a legend's sign), kept as drawn on the dark look too; other
    // colours are text colours, lifted there to a tone that reads.
    bool drawnColour = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;

    LabelSpec says(const char *sentence) const;
    LabelSpec clears() const;
    LabelSpec prompts() const;
    LabelSpec styled(qreal points, bool isBold, QColor c = QColor(),
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) const;
    // A legend's sign: its colour is the picture's.
    LabelSpec asSign() const;
};

struct MenuItem
{
    QString name; // Label2 … LabelN
    QString caption;
    QString description;
    QRect rect; // twips in the window
};

enum class Kind
{
    Map,
    ActionMenu
};

struct LocationSpec
{
    QString formName;
    QString caption;
    Kind kind = Kind::Map;
    QSize size; // client area, twips
    QVector<PictureSpec> pictures;
    QVector<LabelSpec> labels; // level captions, titles and decorations
    QVector<MenuItem> items;   // action-menu windows only
    QRect frame;               // Frame1 "Информация", twips in the window
    QRect info;                // Label_Info, twips in Frame1
    Reaction frameReaction = Reaction::None;
    Reaction infoReaction = Reaction::Clear;
    QString pictureOf; // a window whose Picture1 picture this one shows (loaded hidden when needed)

    // The hotspot of this window with the given name, on any picture.
    const Hotspot *hotspot(const QString &name) const;
};

// Builders for the data rows.
Band band(int low, int high, qint16 value);
Source fixed(qint16 value);
Source cells(qint16 first, qint16 last); // one regular band per cell: (480·i, 480·i + 460)
Source bands(std::initializer_list<Band> list);
QStringList monsters(std::initializer_list<const char *> entries);

Hotspot range(const char *name, int left, int top, int width, int height, const char *prefix, Source column,
              Source row, std::initializer_list<const char *> monsterList);
Hotspot spot(const char *name, int left, int top, int width, int height, const char *head,
             std::initializer_list<const char *> monsterList);
Hotspot wall(const char *name, int left, int top, int width, int height);
Hotspot silent(const char *name, int left, int top, int width, int height);

PictureSpec picture(const char *name, const char *asset, int left, int top, int widthPx, int heightPx,
                    std::initializer_list<Hotspot> hotspots);
WallRect wallRect(int left, int top, int right, int bottom);
LabelSpec label(const char *name, const char *caption, int left, int top, int width, int height);
MenuItem item(const char *name, const char *caption, const char *description, int left, int top, int width,
              int height);

LocationSpec mapWindow(const char *formName, const char *caption, int width, int height);
LocationSpec menuWindow(const char *formName, const char *caption, int width, int height);
// Frame1 at the given window rectangle, Label_Info filling it below its caption.
void info(LocationSpec &spec, int left, int top, int width, int height);

// One mark of a plan as its legend shows it: a sign in the mark's colour and what the mark means. The colours
// are those the pictures are drawn in; a meaning of two lines takes two rows.
struct Mark
{
    QString sign;
    QColor colour;
    QString meaning;
    int lines = 1;
};

Mark exitMark(const char *meaning = "Выход");
Mark stairsMark(const char *meaning = "Лестница");
Mark boxMark();
Mark glowMark(QColor colour, const char *meaning);
Mark holeMark(const char *meaning = "Дыра в полу");
Mark ceilingHoleMark();
// A corner room that is the exit in one house and holds the box in the other (the two houses share a picture).
Mark exitOrBoxMark(const char *meaning, int lines);
Mark floorMark(QColor colour, const char *meaning = "Проход");
Mark wallMark(QColor colour);

// Where a legend stands: its labels are the elements `array(first)`, `array(first + 1)`, ... of a label array,
// the title first (unless titled is false), then a sign and a meaning per mark; rows are 270 twips apart.
struct LegendPlace
{
    const char *array;
    int first;
    int left;
    int top;
    int width;
    bool titled = true;
    bool clears = true; // the labels empty Label_Info, as decorations do
};
// Appends the legend's labels; returns the top of the row after the last.
int legend(LocationSpec &spec, const LegendPlace &at, std::initializer_list<Mark> marks);

// The resource path of a picture asset.
QString assetPath(const QString &asset);

} // namespace Atlas
