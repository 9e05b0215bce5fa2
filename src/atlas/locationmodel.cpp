/*
 * Turns a location's spec into what its window says: a hotspot's text, what the picture itself
 * says at a point no hotspot covers, the reactions of labels and the frame, cells read from and
 * written into text, and the message a double-click shows. Each function takes the spec as it is
 * and changes nothing in it. The only state is the CellState a window passes in; hotspotText
 * writes it when a cell range's band is hit and reads it back.
 */
#include "atlas/locationmodel.h"

#include "atlas/hittest.h"
#include "platform/text.h"

namespace Atlas {

QString wallText()
{
    return QStringLiteral("Здесь нельзя пройти");
}

QString promptText()
{
    return QStringLiteral("Подведите указатель мыши к интересующему Вас действию.");
}

// Both bounds are strict, so a pos equal to low or high finds nothing, and the first band in the
// list that holds pos wins. With the bands from cells(), pos 460 through 480 lies between two
// bands and gives nothing.
std::optional<qint16> bandAt(const QVector<Band> &bands, int pos)
{
    for (const Band &b : bands) {
        if (b.low < pos && pos < b.high)
            return b.value;
    }
    return std::nullopt;
}

namespace {

// The head, then one empty line, then one monster per line; with no monsters the head comes back
// unchanged.
QString withMonsters(QString head, const QStringList &monsters)
{
    if (monsters.isEmpty())
        return head;
    head += Text::kCrLf;
    head += Text::kCrLf;
    head += monsters.join(Text::kCrLf);
    return head;
}

// A fixed source returns its value and leaves stored alone. A band hit overwrites stored; in a
// dead strip the last stored value stands. With cells(-16, -12), pos 500 hits the band (480, 940),
// so stored becomes -15; pos 470 hits nothing, so -15 stays.
qint16 resolve(const Source &source, int pos, qint16 &stored)
{
    if (source.isFixed)
        return source.value;
    if (const std::optional<qint16> v = bandAt(source.bands, pos))
        stored = *v;
    return stored;
}

} // namespace

QString hotspotText(const Hotspot &hotspot, int x, int y, CellState &state)
{
    switch (hotspot.kind) {
    case HotspotKind::CellRange: {
        // Columns first, then rows, as the bands are tested.
        const qint16 column = resolve(hotspot.column, x, state.column);
        const qint16 row = resolve(hotspot.row, y, state.row);
        return withMonsters(hotspot.head + QString::number(column) + QLatin1Char(',') + QString::number(row) +
                                QLatin1Char(')'),
                            hotspot.monsters);
    }
    case HotspotKind::Spot:
        return withMonsters(hotspot.head, hotspot.monsters);
    case HotspotKind::Wall:
        return wallText();
    // A silent hotspot has the empty text.
    case HotspotKind::Silent:
        break;
    }
    return QString();
}

// The first hotspot in the list whose half-open rectangle holds the point wins, so an earlier row
// hides a later one where they overlap.
const Hotspot *hotspotAt(const PictureSpec &picture, int x, int y)
{
    return frontmost(
        picture.hotspots, [](const Hotspot &h) -> const Hotspot & { return h; },
        [](const Hotspot &h) { return h.rect; }, x, y);
}

// Any reaction but WallRects goes to reactionText with no sentence, so Reaction::Text gives the
// empty text here. Under WallRects a point on an edge or outside every rectangle gives the empty
// text, not nothing.
std::optional<QString> pictureText(const PictureSpec &picture, int x, int y)
{
    if (picture.reaction != Reaction::WallRects)
        return reactionText(picture.reaction);
    for (const WallRect &w : picture.walls) {
        if (w.contains(x, y))
            return wallText();
    }
    return QString();
}

std::optional<QString> reactionText(Reaction reaction, const QString &sentence)
{
    switch (reaction) {
    case Reaction::None:
        return std::nullopt;
    case Reaction::Clear:
    case Reaction::MenuReset:
    case Reaction::WallRects:
        return QString();
    case Reaction::Text:
        return sentence;
    case Reaction::Prompt:
        return promptText();
    }
    // Reached only for a value that no case names.
    return std::nullopt;
}

namespace {

// Reads "-?d{1,6}" at pos, moving pos past it.
std::optional<int> coordinateAt(const QString &text, qsizetype &pos)
{
    // The sign counts only when digits follow it; on any failure pos is left where it was.
    const bool negative = pos < text.size() && text.at(pos) == QLatin1Char('-');
    qsizetype at = pos + (negative ? 1 : 0);
    int value = 0;
    int digits = 0;
    // The loop stops after a seventh digit so that a seven-digit number fails: "1234567" is
    // rejected, while "999999" gives 999999. A "-" followed by no digit fails with no digits.
    for (; at < text.size() && digits < 7; ++at, ++digits) {
        const char16_t c = text.at(at).unicode();
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c - u'0');
    }
    if (digits == 0 || digits > 6)
        return std::nullopt;
    pos = at;
    return negative ? -value : value;
}

} // namespace

std::optional<QPoint> cellIn(const QString &text)
{
    // The first "(x,y)" in the text, each coordinate of one to six digits, either of them negative. Read by hand:
    // a regular expression here loads and compiles the expression engine for every place window opened.
    for (qsizetype open = text.indexOf(QLatin1Char('(')); open >= 0;
         open = text.indexOf(QLatin1Char('('), open + 1)) {
        qsizetype pos = open + 1;
        const std::optional<int> x = coordinateAt(text, pos);
        // When a "(" does not start a cell, the search goes on from the next "(": in "a (b (3,4)"
        // the cell (3,4) is found.
        if (!x || pos >= text.size() || text.at(pos) != QLatin1Char(','))
            continue;
        ++pos;
        const std::optional<int> y = coordinateAt(text, pos);
        if (y && pos < text.size() && text.at(pos) == QLatin1Char(')'))
            return QPoint(*x, *y);
    }
    return std::nullopt;
}

// The form cellIn reads, with no spaces: (-16,2) is written "(-16,2)".
QString cellText(QPoint cell)
{
    return QLatin1Char('(') + QString::number(cell.x()) + QLatin1Char(',') + QString::number(cell.y()) +
           QLatin1Char(')');
}

const Message *messageFor(const LocationSpec &spec, const Hotspot &hotspot)
{
    const Hotspot *h = &hotspot;
    // A hotspot may run another's double-click; follow a short chain, never a loop.
    for (int hops = 0; h && hops < 4; ++hops) {
        // A hotspot's own message wins over the hotspot it names, and at most four hotspots are
        // looked at. An unknown name makes h null and ends the loop.
        if (!h->message.isEmpty())
            return &h->message;
        if (h->messageOf.isEmpty())
            return nullptr;
        h = spec.hotspot(h->messageOf);
    }
    return nullptr;
}

} // namespace Atlas
