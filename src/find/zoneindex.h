#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// What a player can look for in the handbook, gathered from the very tables the readouts are made of: the zone
// map's areas and landmarks (read cell by cell as the pointer would read them), every place's hotspots and the
// town's and the well's actions. No widget here.
namespace Find {

// A level or level range as the game writes it after a monster's name: "[7]" or "[1-3]".
struct Levels
{
    int low = 0;
    int high = 0;
    bool isValid() const { return low > 0 && low <= high; }
    // Whether the range shares a level with from … to.
    bool meets(int from, int to) const { return isValid() && low <= to && high >= from; }
    bool operator==(const Levels &o) const { return low == o.low && high == o.high; }
};

struct Monster
{
    QString name; // "Крыса-мутант"
    Levels levels;
    QString text; // the entry as written: "Крыса-мутант [1-3]"
};

// One entry "<name> [<level>]" or "<name> [<low>-<high>]"; nothing for any other text.
std::optional<Monster> parseMonster(const QString &entry);
// A list of entries separated by commas, as the zone map writes them; text that is not an entry is skipped.
QVector<Monster> parseMonsters(const QString &list);

// The form a text is compared in: lower case, "ё" read as "е".
QString fold(const QString &text);
// The folded words of a text: runs of letters and digits.
QStringList words(const QString &text);

// A cell typed by a player: "12,-7", "(12,-7)" or "12 -7"; nothing for any other text.
std::optional<QPoint> parseCell(const QString &text);
// "(x,y)".
QString cellText(QPoint cell);

// The cells a pointer can stand in the middle of. The grid of the readout runs on past the map picture
// (28870 × 33200 twips), whose last whole column is grid column 59 and whose last row is grid row 68.
constexpr int kMapColumns = 60;
constexpr int kMapRows = 69;

// The zone map's cells by game coordinates, and the twip point at a cell's centre, where a pointer reads it.
bool onMap(QPoint cell);
QPoint gridOf(QPoint cell); // grid column and row, 0-based
QPoint cellOfGrid(QPoint grid);
QPoint centreOf(QPoint cell); // twips in the map picture

QString zoneMapGroup(); // "Карта Зоны"

enum class Kind
{
    Monster,
    Area,
    Landmark,
    Place,
    Hotspot,
    Action
};

struct Result
{
    Kind kind = Kind::Area;
    QString title; // "Мертвяк [7]", "Кладбище", "Лестница"
    QString where; // a monster's home: "Кладбище"
    QString group; // "Карта Зоны", "Бункер, этаж 1"
    int groupOrder = 0;
    QPoint cell;      // game coordinates
    Levels levels;    // monsters only
    QString form;     // the place's window, empty on the zone map
    QString control;  // the hotspot or menu item in that window
    QPoint point;     // twips from the hotspot's corner where a pointer reads the shown cell
    QStringList keys; // the folded words of title and where
};

class ZoneIndex
{
public:
    ZoneIndex();

    // The index of the built-in tables, built on first use.
    static const ZoneIndex &instance();

    const QVector<Result> &results() const { return m_results; }

    // Every result each of whose query words begins a word of its title or home, and, with a level range, only
    // the monsters whose levels meet it; an empty query with a range lists every such monster. An empty query
    // without a range finds nothing. Sorted by group, then as the tables list them.
    QVector<const Result *> search(const QString &query, std::optional<Levels> range = std::nullopt) const;

    // The zone map's cells (game coordinates) where a monster whose levels meet from … to lives.
    QVector<QPoint> huntingCells(int from, int to) const;

    // The readout's place name of a zone-map cell and its monsters, as a pointer at its centre reads them.
    QString placeAt(QPoint cell) const;
    QVector<Monster> monstersAt(QPoint cell) const;

private:
    void indexZoneMap();
    void indexPlaces();

    struct Cell
    {
        int place = -1;    // into m_names
        int monsters = -1; // into m_lists
        int landmark = 0;  // ImageN under the centre, or 0
    };
    QVector<Cell> m_cells; // row by row
    QStringList m_names;
    QVector<QVector<Monster>> m_lists;
    QVector<Result> m_results;
};

} // namespace Find
