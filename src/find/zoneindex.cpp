/*
 * Builds one search index over the zone map and the built-in place windows, and answers searches
 * and per-cell questions from it. indexZoneMap reads every grid cell at its centre through the
 * landmark and region readout code. It interns the place names and monster lists it finds, so each
 * Cell holds only indices, then turns each 8-connected stretch of like cells into one result.
 * indexPlaces then walks every built-in window spec for menu actions and talking hotspots. The
 * constructor sorts by group, and afterwards search, huntingCells, placeAt and monstersAt only
 * read the tables.
 */
#include "find/zoneindex.h"

#include "atlas/locationmodel.h"
#include "atlas/registry.h"
#include "map/landmarks.h"
#include "map/zonegrid.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace Find {

namespace {

// Matches the first "(x,y)" in a text, with optional minus signs and no spaces; it is held static
// so it is compiled once.
const QRegularExpression &cellPattern()
{
    static const QRegularExpression re(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)"));
    return re;
}

// A readout or a head split around its first cell: the name before it and the text after it.
struct Split
{
    QString name;
    std::optional<QPoint> cell;
    QString rest;
};

// For example, "Кладбище (3,-4) Мертвяк [7]" gives the name "Кладбище", the cell (3,-4) and the
// rest "Мертвяк [7]". Without a cell, the whole trimmed text is the name and the rest is empty.
Split split(const QString &text)
{
    const QRegularExpressionMatch m = cellPattern().match(text);
    if (!m.hasMatch())
        return {text.trimmed(), std::nullopt, QString()};
    return {text.left(m.capturedStart()).trimmed(), QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
            text.mid(m.capturedEnd()).trimmed()};
}

// Cuts only at the first carriage return; a text without one comes back whole.
QString firstLine(const QString &text)
{
    const int end = text.indexOf(QLatin1Char('\r'));
    return end < 0 ? text : text.left(end);
}

// Each query word must begin at least one key. An empty query matches every key list, which is why
// search returns early on an empty query without a range.
bool keysMatch(const QStringList &keys, const QStringList &query)
{
    for (const QString &q : query) {
        const bool found =
            std::any_of(keys.cbegin(), keys.cend(), [&q](const QString &k) { return k.startsWith(q); });
        if (!found)
            return false;
    }
    return true;
}

QStringList keysOf(const QString &title, const QString &where)
{
    QStringList k = words(title);
    k += words(where);
    return k;
}

// The cell of a component that lies nearest its middle; the first such cell in reading order on a tie.
int middleOf(const QVector<int> &component)
{
    // The component always holds at least its start cell, so the divisions below never divide by
    // zero. The sums give the mean column and row.
    double sx = 0, sy = 0;
    for (int i : component) {
        sx += i % kMapColumns;
        sy += i / kMapColumns;
    }
    sx /= component.size();
    sy /= component.size();
    int best = component.first();
    double bestDistance = -1;
    for (int i : component) {
        const double dx = i % kMapColumns - sx;
        const double dy = i / kMapColumns - sy;
        const double d = dx * dx + dy * dy;
        // A bestDistance of -1 marks that no cell has been tried yet. For the L of grid cells
        // (0,0), (1,0) and (0,1), the mean is (1/3,1/3), and the squared distances are 2/9, 5/9
        // and 5/9, so (0,0) wins. The result is always a member cell, never a point between cells.
        if (bestDistance < 0 || d < bestDistance || (d == bestDistance && i < best)) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

std::optional<Monster> parseMonster(const QString &entry)
{
    // The name is taken lazily up to the spaces before "[", and each level has one to four digits.
    // "Крыса-мутант [1-3]" gives low 1 and high 3, while "[4]" sets both to 4.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\S.*?)\\s*\\[(\\d{1,4})(?:\\s*-\\s*(\\d{1,4}))?\\]\\s*$"));
    const QRegularExpressionMatch m = re.match(entry);
    if (!m.hasMatch())
        return std::nullopt;
    Monster monster;
    monster.name = m.captured(1);
    monster.levels.low = m.captured(2).toInt();
    monster.levels.high = m.hasCaptured(3) ? m.captured(3).toInt() : monster.levels.low;
    // Rejects "[0]" and reversed ranges such as "[5-2]".
    if (!monster.levels.isValid())
        return std::nullopt;
    monster.text = entry.trimmed();
    return monster;
}

QVector<Monster> parseMonsters(const QString &list)
{
    QVector<Monster> found;
    // Empty pieces are dropped, and pieces that are not entries are skipped by parseMonster.
    for (const QString &entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (std::optional<Monster> m = parseMonster(entry))
            found.append(*m);
    }
    return found;
}

QString fold(const QString &text)
{
    QString f = text.toLower();
    f.replace(QChar(0x0451), QChar(0x0435)); // ё → е
    return f;
}

QStringList words(const QString &text)
{
    const QString f = fold(text);
    QStringList list;
    int start = -1;
    // The loop runs one step past the end so that a word reaching the end of the text is still
    // appended. "Крыса-мутант [1-3]" gives "крыса", "мутант", "1" and "3", because the hyphen and
    // brackets split words.
    for (int i = 0; i <= f.size(); ++i) {
        const bool inWord = i < f.size() && f.at(i).isLetterOrNumber();
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            list.append(f.mid(start, i - start));
            start = -1;
        }
    }
    return list;
}

std::optional<QPoint> parseCell(const QString &text)
{
    // The two numbers may be split by a comma or by whitespace and may carry a sign. At most six
    // digits each keeps toInt within int.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\()?\\s*([-+]?\\d{1,6})\\s*(?:,|\\s)\\s*([-+]?\\d{1,6})\\s*(\\))?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    // Brackets come in pairs or not at all.
    if (!m.hasMatch() || m.hasCaptured(1) != m.hasCaptured(4))
        return std::nullopt;
    return QPoint(m.captured(2).toInt(), m.captured(3).toInt());
}

QString cellText(QPoint cell)
{
    return Atlas::cellText(cell);
}

bool onMap(QPoint cell)
{
    const QPoint g = gridOf(cell);
    // The grid is wider and taller than the painted map picture, so this tests grid bounds, not
    // the picture's bounds.
    return g.x() >= 0 && g.x() < kMapColumns && g.y() >= 0 && g.y() < kMapRows;
}

QPoint gridOf(QPoint cell)
{
    // gridOf and cellOfGrid undo each other by shifting by the grid's first column and row.
    return QPoint(cell.x() - ZoneGrid::kFirstColumn, cell.y() - ZoneGrid::kFirstRow);
}

QPoint cellOfGrid(QPoint grid)
{
    return QPoint(grid.x() + ZoneGrid::kFirstColumn, grid.y() + ZoneGrid::kFirstRow);
}

QPoint centreOf(QPoint cell)
{
    // The middle pixel of the cell's 32, as the pointer reports it in twips.
    const QPoint g = gridOf(cell);
    return QPoint(ZoneGrid::kPitch * g.x() + ZoneGrid::kPitch / 2,
                  ZoneGrid::kPitch * g.y() + ZoneGrid::kPitch / 2);
}

QString zoneMapGroup()
{
    return QStringLiteral("Карта Зоны");
}

ZoneIndex::ZoneIndex()
{
    // indexPlaces looks for zone-map Landmark results, so the zone map must be indexed first. The
    // stable sort keeps table order inside each group. Zone-map results keep groupOrder 0 while
    // place groups are numbered from 1, so the map comes first.
    indexZoneMap();
    indexPlaces();
    std::stable_sort(m_results.begin(), m_results.end(),
                     [](const Result &a, const Result &b) { return a.groupOrder < b.groupOrder; });
}

const ZoneIndex &ZoneIndex::instance()
{
    // A function-local static is built on the first call only, and every later call returns the
    // same index.
    static const ZoneIndex index;
    return index;
}

void ZoneIndex::indexZoneMap()
{
    // Read every cell as a pointer at its centre reads it, with a cursor of its own.
    const int count = kMapColumns * kMapRows;
    // Cells are stored row by row, so grid (x,y) is at index y * kMapColumns + x.
    m_cells.resize(count);
    QHash<QString, int> names;
    QHash<QString, int> lists;
    // A cell reads its landmark's text, or its area's; the name and the monsters are the same in every cell of
    // one landmark or area, so each is split once.
    QHash<quintptr, std::pair<int, int>> splitOnce;
    ZoneCursor cursor;
    for (int i = 0; i < count; ++i) {
        const QPoint cell = cellOfGrid(QPoint(i % kMapColumns, i / kMapColumns));
        const QPoint c = centreOf(cell);
        const float X = float(c.x());
        const float Y = float(c.y());
        const Landmarks::Landmark *l = Landmarks::at(X, Y);
        // A region is looked up only where no landmark lies under the centre.
        const ZoneGrid::Region *region = l ? nullptr : ZoneGrid::regionAt(X, Y);
        m_cells[i].landmark = l ? l->number : 0;
        const quintptr source = l ? quintptr(l) : quintptr(region);
        auto known = splitOnce.constFind(source);
        if (known == splitOnce.cend()) {
            // A landmark's readout takes the point relative to the landmark's own top-left corner;
            // the area readout takes map twips.
            const QString text = l ? Landmarks::mouseMove(*l, X - float(l->left), Y - float(l->top), cursor)
                                   : cursor.Picture_Karta_Zona_MouseMove(X, Y);
            const Split read = split(text);
            // Equal names share one index into m_names, and equal monster texts share one parsed
            // list in m_lists. Every Cell field is therefore an index.
            auto name = names.constFind(read.name);
            if (name == names.cend()) {
                name = names.insert(read.name, int(m_names.size()));
                m_names.append(read.name);
            }
            auto list = lists.constFind(read.rest);
            if (list == lists.cend()) {
                list = lists.insert(read.rest, int(m_lists.size()));
                m_lists.append(parseMonsters(read.rest));
            }
            known = splitOnce.insert(source, {*name, *list});
        }
        m_cells[i].place = known->first;
        m_cells[i].monsters = known->second;
    }

    // One result per connected stretch of cells sharing a name (the plain Zone is no place), and per stretch
    // where a monster lives under one name.
    QVector<QString> order;
    QHash<QString, QVector<int>> cellsOf;
    QHash<QString, std::pair<int, int>>
        what; // key → place, monster within the cell's list (-1 for the place)
    const QString zone = ZoneGrid::zoneName();
    for (int i = 0; i < count; ++i) {
        const Cell &c = m_cells[i];
        // Cells that read as the plain zone get no place key but may still carry monster keys.
        if (m_names[c.place] != zone) {
            const QString key = QString::number(c.place);
            if (!cellsOf.contains(key)) {
                order.append(key);
                what.insert(key, {c.place, -1});
            }
            cellsOf[key].append(i);
        }
        const QVector<Monster> &list = m_lists[c.monsters];
        for (int m = 0; m < list.size(); ++m) {
            // A monster key joins the place index and the entry text, so the same monster under
            // two names forms two separate keys.
            const QString key = QString::number(c.place) + QLatin1Char('\n') + list[m].text;
            if (!cellsOf.contains(key)) {
                order.append(key);
                what.insert(key, {c.place, m});
            }
            cellsOf[key].append(i);
        }
    }

    // Instead of clearing a visited array for each key, cells are stamped with the pass number.
    // seen[n] == pass means visited for the current key, and pass rises once per key.
    QVector<int> seen(count, -1);
    int pass = 0;
    QVector<Result> places, monsters;
    for (const QString &key : order) {
        const QVector<int> &cells = cellsOf[key];
        QVector<bool> member(count, false);
        for (int i : cells)
            member[i] = true;
        for (int start : cells) {
            if (seen[start] == pass)
                continue;
            // The stretch holding this cell, its eight neighbours counted.
            QVector<int> component{start};
            seen[start] = pass;
            // A breadth-first fill: the component grows while it is walked, until no member
            // neighbour is left unseen.
            for (int k = 0; k < component.size(); ++k) {
                const int at = component[k];
                const int x = at % kMapColumns, y = at / kMapColumns;
                // All eight neighbours are tried, so cells that touch only at a corner join one
                // stretch.
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= kMapColumns || ny >= kMapRows)
                            continue;
                        const int n = ny * kMapColumns + nx;
                        if (member[n] && seen[n] != pass) {
                            seen[n] = pass;
                            component.append(n);
                        }
                    }
                }
            }
            // Each stretch gives its own result. One name in two separate stretches yields two
            // results with different cells.
            const int middle = middleOf(component);
            const auto [place, monster] = what[key];
            Result r;
            r.group = zoneMapGroup();
            r.cell = cellOfGrid(QPoint(middle % kMapColumns, middle / kMapColumns));
            if (monster < 0) {
                // The stretch counts as a landmark if any of its cells has a landmark under its
                // centre.
                const bool landmark = std::any_of(component.cbegin(), component.cend(),
                                                  [this](int i) { return m_cells[i].landmark != 0; });
                r.kind = landmark ? Kind::Landmark : Kind::Area;
                r.title = m_names[place];
                r.keys = keysOf(r.title, QString());
                places.append(r);
            } else {
                const Monster &m = m_lists[m_cells[middle].monsters][monster];
                r.kind = Kind::Monster;
                r.title = m.text;
                r.where = m_names[place];
                r.levels = m.levels;
                r.keys = keysOf(m.name, r.where);
                monsters.append(r);
            }
        }
        ++pass;
    }
    // Within the zone map, places and areas come before monsters.
    m_results += places;
    m_results += monsters;
}

void ZoneIndex::indexPlaces()
{
    QHash<QString, int> groups;
    // Groups are numbered 1, 2 and so on in the order they are first seen, which keeps them after
    // the zone map's 0. Place results keep 0 and the zone-map group.
    const auto groupOrder = [&groups](const QString &group) {
        auto it = groups.constFind(group);
        if (it == groups.cend())
            it = groups.insert(group, int(groups.size()) + 1);
        return *it;
    };
    QHash<QString, bool> done;

    // Places are named as their windows are; two places of one name (the two crypts, the two houses) are told
    // apart by their cells.
    QHash<QString, int> sharing;
    // A first pass counts the captions by name, so the second pass knows which groups need a cell
    // to tell them apart.
    for (const QString &form : Atlas::builtInForms()) {
        if (const Atlas::LocationSpec *spec = Atlas::builtInSpec(form))
            ++sharing[split(spec->caption).name];
    }

    for (const QString &form : Atlas::builtInForms()) {
        const Atlas::LocationSpec *spec = Atlas::builtInSpec(form);
        if (!spec)
            continue;
        const Split caption = split(spec->caption);
        // A caption without a cell puts the place at QPoint(), that is (0,0).
        const QPoint placeCell = caption.cell.value_or(QPoint());
        // With two captions named "Склеп", each group becomes "Склеп" followed by its own cell
        // text.
        const QString placeGroup = sharing.value(caption.name) > 1
                                       ? caption.name + QLatin1Char(' ') + cellText(placeCell)
                                       : caption.name;

        Result place;
        place.kind = Kind::Place;
        place.title = caption.name;
        place.group = zoneMapGroup();
        place.cell = placeCell;
        place.form = form;
        place.keys = keysOf(place.title, QString());
        // A place whose landmark already bears its name (the ant hill) is found once.
        const bool named = std::any_of(m_results.cbegin(), m_results.cend(), [&place](const Result &r) {
            return r.kind == Kind::Landmark && r.title == place.title && r.cell == place.cell;
        });
        if (!named)
            m_results.append(place);

        for (const Atlas::MenuItem &item : spec->items) {
            Result r;
            r.kind = Kind::Action;
            r.title = item.caption.trimmed();
            r.group = placeGroup;
            r.groupOrder = groupOrder(r.group);
            r.cell = placeCell;
            r.form = form;
            r.control = item.name;
            r.keys = keysOf(r.title, QString());
            m_results.append(r);
        }

        // Only cell-range and spot hotspots produce readouts that are indexed.
        const auto talks = [](const Atlas::Hotspot &h) {
            return h.kind == Atlas::HotspotKind::CellRange || h.kind == Atlas::HotspotKind::Spot;
        };
        // Only pictures with such hotspots count as floors, and floor numbers below count only
        // those pictures.
        int floors = 0;
        for (const Atlas::PictureSpec &p : spec->pictures)
            floors += std::any_of(p.hotspots.cbegin(), p.hotspots.cend(), talks) ? 1 : 0;

        int floor = 0;
        for (const Atlas::PictureSpec &p : spec->pictures) {
            if (!std::any_of(p.hotspots.cbegin(), p.hotspots.cend(), talks))
                continue;
            ++floor;
            for (const Atlas::Hotspot &h : p.hotspots) {
                if (!talks(h))
                    continue;
                // The point a pointer reads: the middle band of each direction, or the hotspot's middle.
                const auto middle = [](const Atlas::Source &s, int extent) {
                    if (s.isFixed || s.bands.isEmpty())
                        return extent / 2;
                    const Atlas::Band &b = s.bands[s.bands.size() / 2];
                    return (b.low + b.high) / 2;
                };
                const QPoint point =
                    h.kind == Atlas::HotspotKind::CellRange
                        ? QPoint(middle(h.column, h.rect.width()), middle(h.row, h.rect.height()))
                        : QPoint(h.rect.width() / 2, h.rect.height() / 2);
                // Each read gets a fresh CellState, so no read leaves state behind for the next
                // one.
                Atlas::CellState scratch;
                const Split head = split(firstLine(Atlas::hotspotText(h, point.x(), point.y(), scratch)));

                QString group = placeGroup;
                const Atlas::Area *area = p.areaAt(h.rect.topLeft() + point);
                // The floor number is used when more than one picture talks. Otherwise the level
                // number is used: the area's position in the picture, counted from 1, but only
                // when the picture has several areas and the point lies in one of them.
                if (floors > 1)
                    group += QStringLiteral(", этаж ") + QString::number(floor);
                else if (p.areas.size() > 1 && area)
                    group +=
                        QStringLiteral(", уровень ") + QString::number(int(area - p.areas.constData()) + 1);

                QPoint cell = head.cell.value_or(placeCell);
                // Without a cell in the head text, the cell is counted from the area's first
                // column and row. The point's offset from the area's corner is divided by the
                // pitch, so an offset of 2.5 pitches across adds 2 to the column.
                if (!head.cell && area) {
                    const QPoint at = h.rect.topLeft() + point - area->rect.topLeft();
                    cell = QPoint(area->column + at.x() / ZoneGrid::kPitch,
                                  area->row + at.y() / ZoneGrid::kPitch);
                }

                Result r;
                r.group = group;
                r.groupOrder = groupOrder(group);
                r.cell = cell;
                r.form = form;
                r.control = h.name;
                r.point = point;

                // The same head in one group is listed once, and each monster is listed once per
                // group and head.
                const QString spotKey = group + QLatin1Char('\n') + head.name;
                if (!head.name.isEmpty() && !done.contains(spotKey)) {
                    done.insert(spotKey, true);
                    Result spot = r;
                    spot.kind = Kind::Hotspot;
                    spot.title = head.name;
                    spot.keys = keysOf(spot.title, QString());
                    m_results.append(spot);
                }
                for (const QString &entry : h.monsters) {
                    const std::optional<Monster> m = parseMonster(entry);
                    if (!m)
                        continue;
                    const QString key = spotKey + QLatin1Char('\n') + m->text;
                    if (done.contains(key))
                        continue;
                    done.insert(key, true);
                    Result monster = r;
                    monster.kind = Kind::Monster;
                    monster.title = m->text;
                    monster.where = head.name;
                    monster.levels = m->levels;
                    monster.keys = keysOf(m->name, monster.where);
                    m_results.append(monster);
                }
            }
        }
    }
}

// The pointers point into m_results, which does not change after construction. With a range and an
// empty query, keysMatch accepts every key list, so every monster in the range is listed.
QVector<const Result *> ZoneIndex::search(const QString &query, std::optional<Levels> range) const
{
    QVector<const Result *> found;
    const QStringList q = words(query);
    if (q.isEmpty() && !range)
        return found;
    for (const Result &r : m_results) {
        // With a range, every result that is not a monster is dropped, along with every monster
        // whose levels miss the range.
        if (range && (r.kind != Kind::Monster || !r.levels.meets(range->low, range->high)))
            continue;
        if (keysMatch(r.keys, q))
            found.append(&r);
    }
    return found;
}

QVector<QPoint> ZoneIndex::huntingCells(int from, int to) const
{
    QVector<QPoint> cells;
    // Cells are visited in reading order, and each cell is listed at most once, however many of
    // its monsters match.
    for (int i = 0; i < m_cells.size(); ++i) {
        const QVector<Monster> &list = m_lists[m_cells[i].monsters];
        if (std::any_of(list.cbegin(), list.cend(),
                        [=](const Monster &m) { return m.levels.meets(from, to); }))
            cells.append(cellOfGrid(QPoint(i % kMapColumns, i / kMapColumns)));
    }
    return cells;
}

QString ZoneIndex::placeAt(QPoint cell) const
{
    // A cell off the grid gets an empty name rather than an out-of-range index.
    if (!onMap(cell))
        return QString();
    const QPoint g = gridOf(cell);
    return m_names[m_cells[g.y() * kMapColumns + g.x()].place];
}

QVector<Monster> ZoneIndex::monstersAt(QPoint cell) const
{
    // A cell off the grid has no monsters.
    if (!onMap(cell))
        return {};
    const QPoint g = gridOf(cell);
    return m_lists[m_cells[g.y() * kMapColumns + g.x()].monsters];
}

} // namespace Find
