/*
 * Checks Find's parsing helpers and the ZoneIndex singleton directly, with no window. parseMonster
 * and parseMonsters split monster entries into a name and a level range, parseCell reads typed
 * cells, and onMap and centreOf bound the map and place cells on it. ZoneIndex's search, results,
 * huntingCells, monstersAt and placeAt are checked against known entries of the built-in data.
 * Results are compared as the text describe builds, so one string carries a result's group, title,
 * home place and cell. The whole-index tests walk every result, so entries added to the data must
 * keep them passing too.
 */
#include "find/zoneindex.h"

#include "atlas/locationmodel.h"
#include "atlas/registry.h"
#include "support/testregistry.h"

#include <QTest>

using namespace Find;

// Lets std::optional<QPoint> serve as a QTest data column, as typedCells_data needs it to.
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

// Builds "group | title", then " → where" only when where is non-empty, then a space and the cell
// text, e.g. "Карта Зоны | Мертвяк [7] → Кладбище (-11,14)".
QString describe(const Result &r)
{
    QString s = r.group + QStringLiteral(" | ") + r.title;
    if (!r.where.isEmpty())
        s += QStringLiteral(" → ") + r.where;
    return s + QLatin1Char(' ') + cellText(r.cell);
}

// Runs one search, with no level range unless one is given, and returns each hit described, in the
// order search returns them.
QStringList found(const QString &query, std::optional<Levels> range = std::nullopt)
{
    QStringList list;
    for (const Result *r : ZoneIndex::instance().search(query, range))
        list.append(describe(*r));
    return list;
}

} // namespace

class ZoneIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monsterEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // high 0: not an entry.
        QTest::newRow("one level") << "Мертвяк [7]"
                                   << "Мертвяк" << 7 << 7;
        QTest::newRow("range") << "Крыса-мутант [1-3]"
                               << "Крыса-мутант" << 1 << 3;
        // Spaces around the entry and inside the level bracket are accepted; the stored text is
        // compared trimmed.
        QTest::newRow("spaced range") << " Крыса-мутант [1 - 3] "
                                      << "Крыса-мутант" << 1 << 3;
        // Round brackets stay part of the name; the level bracket must end the entry, as the "text
        // after" row shows.
        QTest::newRow("brackets in name") << "Военный (капрал) [10]"
                                          << "Военный (капрал)" << 10 << 10;
        QTest::newRow("no levels") << "Здесь стоит сталкер"
                                   << "" << 0 << 0;
        // A range whose low end is above its high end is rejected, as is level zero below.
        QTest::newRow("reversed range") << "Крыса [3-1]"
                                        << "" << 0 << 0;
        QTest::newRow("level zero") << "Крыса [0]"
                                    << "" << 0 << 0;
        QTest::newRow("no name") << "[5]"
                                 << "" << 0 << 0;
        QTest::newRow("text after") << "Крыса [5] и ещё"
                                    << "" << 0 << 0;
    }
    void monsterEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(int, low);
        QFETCH(int, high);
        const std::optional<Monster> m = parseMonster(entry);
        // An entry must parse exactly when its row gives high above zero.
        QCOMPARE(m.has_value(), high > 0);
        if (m) {
            QCOMPARE(m->name, name);
            QCOMPARE(m->levels.low, low);
            QCOMPARE(m->levels.high, high);
            // text keeps the whole trimmed entry, level bracket included.
            QCOMPARE(m->text, entry.trimmed());
        }
    }

    void monsterLists()
    {
        // Entries are comma-separated, and the entry without levels is dropped, leaving two; order
        // is kept, so index 1 is the second entry.
        const QVector<Monster> list = parseMonsters(
            QStringLiteral("Бандит (молодой) [13], Бандит (молодой) [14], Здесь стоит сталкер"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].text, QStringLiteral("Бандит (молодой) [14]"));
        // An empty string gives an empty list.
        QVERIFY(parseMonsters(QString()).isEmpty());
    }

    void typedCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QPoint>>("cell");
        QTest::newRow("comma") << "12,-7" << std::optional<QPoint>(QPoint(12, -7));
        QTest::newRow("brackets") << "(12,-7)" << std::optional<QPoint>(QPoint(12, -7));
        QTest::newRow("space") << "12 -7" << std::optional<QPoint>(QPoint(12, -7));
        QTest::newRow("loose") << " ( -3 , 5 ) " << std::optional<QPoint>(QPoint(-3, 5));
        QTest::newRow("plus") << "+4,+2" << std::optional<QPoint>(QPoint(4, 2));
        QTest::newRow("one number") << "12" << std::optional<QPoint>();
        // Unbalanced brackets and a third number are each enough to reject the text.
        QTest::newRow("open bracket") << "(12,-7" << std::optional<QPoint>();
        QTest::newRow("three numbers") << "1,2,3" << std::optional<QPoint>();
        QTest::newRow("words") << "Город" << std::optional<QPoint>();
        QTest::newRow("huge") << "9999999,1" << std::optional<QPoint>();
    }
    void typedCells()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QPoint>, cell);
        // QCOMPARE on optionals checks presence and value together.
        QCOMPARE(parseCell(text), cell);
    }

    void mapBounds()
    {
        // Valid cells run from -24 to 35 in x and from -23 to 45 in y, both corners included.
        QVERIFY(onMap(QPoint(-24, -23)));
        QVERIFY(onMap(QPoint(35, 45)));
        QVERIFY(!onMap(QPoint(36, 0))); // past the picture's last whole column
        QVERIFY(!onMap(QPoint(0, 46)));
        QVERIFY(!onMap(QPoint(0, -24)));
        // A fixed value for (0,0) that the pixel positions in SearchPanelTest divide by
        // Twips::kPerPixel.
        QCOMPARE(centreOf(QPoint(0, 0)), QPoint(11760, 11280));
    }

    // Queries as players type them: each expected line must be among the results, each absent line must not.
    void queries_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // A monster result carries its home place in where; the home place's own row has no
        // monster title, so the monster's name must not find it.
        QTest::newRow("monster by name") << "мертвяк"
                                         << QStringList{"Карта Зоны | Мертвяк [7] → Кладбище (-11,14)",
                                                        "Карта Зоны | Мертвяк [7] → Склеп (-8,13)"}
                                         << QStringList{"Карта Зоны | Кладбище (-11,14)"};
        QTest::newRow("word beginning, any case")
            << "КЛАДБ"
            << QStringList{"Карта Зоны | Кладбище (-11,14)", "Карта Зоны | Мертвяк [7] → Кладбище (-11,14)"}
            << QStringList{};
        // Neither list has entries, so this row runs only the check that every query word begins
        // some key of each result.
        QTest::newRow("second word") << "мутант" << QStringList{} << QStringList{};
        // ё and е match each other in both directions, whether the data or the query holds ё.
        QTest::newRow("ё as е") << "желтое сияние" << QStringList{"Бункер, этаж 3 | Жёлтое сияние (-2,-23)"}
                                << QStringList{};
        QTest::newRow("е as ё typed")
            << "жёлт" << QStringList{"Бункер, этаж 3 | Жёлтое сияние (-2,-23)"} << QStringList{};
        QTest::newRow("place and landmark")
            << "бункер"
            << QStringList{"Карта Зоны | Бункер (-3,-21)", "Карта Зоны | Вход в бункер (-3,-21)",
                           "Бункер, этаж 1 | Выход из бункера (-3,-21)"}
            << QStringList{};
        QTest::newRow("monster under ground")
            << "лаборант" << QStringList{"Бункер, этаж 1 | Лаборант [11] → Бункер (0,-19)"} << QStringList{};
        QTest::newRow("town action") << "больниц"
                                     << QStringList{"Город | Пойти в больницу \"Счастливый путь\" (0,0)"}
                                     << QStringList{};
        // A query matching only the inside of a word finds nothing there.
        QTest::newRow("not a word's middle")
            << "ертвяк" << QStringList{} << QStringList{"Карта Зоны | Мертвяк [7] → Кладбище (-11,14)"};
        // When two places share a name, each result's group carries its place's cell, which keeps
        // them apart.
        QTest::newRow("places of one name told apart")
            << "выход из склепа"
            << QStringList{"Склеп (-8,13) | Выход из склепа (-8,13)",
                           "Склеп (-8,17) | Выход из склепа (-8,17)"}
            << QStringList{};
        QTest::newRow("the plain Zone is no place")
            << "зона" << QStringList{} << QStringList{"Карта Зоны | Зона (0,0)"};
    }
    void queries()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // Each present line must appear and each absent line must not; other results may also
        // appear.
        const QStringList results = found(query);
        for (const QString &line : present)
            QVERIFY2(results.contains(line),
                     qPrintable(line + QStringLiteral("\nin:\n") + results.join('\n')));
        for (const QString &line : absent)
            QVERIFY2(!results.contains(line), qPrintable(line));
        // Every word of the query begins a word of the result.
        for (const Result *r : ZoneIndex::instance().search(query)) {
            for (const QString &w : words(query))
                QVERIFY(std::any_of(r->keys.cbegin(), r->keys.cend(),
                                    [&](const QString &k) { return k.startsWith(w); }));
        }
    }

    // Each thing is found once: no two results of one group share their title, home and cell.
    void noResultTwice()
    {
        // Duplicates are found by describe's text, so two results that differ only in fields
        // describe leaves out count as the same.
        QSet<QString> seen;
        QStringList twice;
        for (const Result &r : ZoneIndex::instance().results()) {
            const QString d = describe(r);
            if (seen.contains(d))
                twice.append(d);
            seen.insert(d);
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join('\n')));
    }

    void nothingFound()
    {
        // Empty text, text with only separators, and an unknown word each give no results.
        QVERIFY(found(QString()).isEmpty());
        QVERIFY(found(QStringLiteral("  ,- ")).isEmpty());
        QVERIFY(found(QStringLiteral("дракон")).isEmpty());
    }

    void resultsAreGroupedWithTheMapFirst()
    {
        const QVector<const Result *> all = ZoneIndex::instance().search(QStringLiteral("бункер"));
        QVERIFY(!all.isEmpty());
        // The first result belongs to the zone map group, and groupOrder never decreases after it.
        QCOMPARE(all.first()->group, zoneMapGroup());
        for (int i = 1; i < all.size(); ++i)
            QVERIFY(all[i - 1]->groupOrder <= all[i]->groupOrder);
    }

    void levelRanges_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // An empty query with a level range lists monsters in that range; the [17] monster falls
        // outside 16 to 16.
        QTest::newRow("one level") << "" << 16 << 16
                                   << QStringList{"Карта Зоны | Бандюк [16] → Зона (27,19)",
                                                  "Карта Зоны | Стубор [16] → Овраг (22,41)"}
                                   << QStringList{"Карта Зоны | Мертвяк [7] → Кладбище (-11,14)",
                                                  "Карта Зоны | Большой стубор [17] → Овраг (31,42)"};
        // 6 to 7 meets the single level 7; the cemetery place itself is not a monster, so it is
        // left out.
        QTest::newRow("range meets") << "" << 6 << 7
                                     << QStringList{"Карта Зоны | Мертвяк [7] → Кладбище (-11,14)"}
                                     << QStringList{"Карта Зоны | Кладбище (-11,14)"};
        // Name and range combine: "Большой стубор [17]" matches the word but lies above 16.
        QTest::newRow("with a name") << "стубор" << 1 << 16
                                     << QStringList{"Карта Зоны | Стубор [16] → Овраг (22,41)"}
                                     << QStringList{"Карта Зоны | Большой стубор [17] → Овраг (31,42)"};
        QTest::newRow("nobody that strong") << "" << 90 << 99 << QStringList{} << QStringList{};
    }
    void levelRanges()
    {
        QFETCH(QString, query);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QStringList results = found(query, Levels{from, to});
        for (const QString &line : present)
            QVERIFY2(results.contains(line),
                     qPrintable(line + QStringLiteral("\nin:\n") + results.join('\n')));
        for (const QString &line : absent)
            QVERIFY2(!results.contains(line), qPrintable(line));
        // With no expected lines the result must be empty, not merely missing the absent lines.
        if (present.isEmpty())
            QVERIFY(results.isEmpty());
        // Under a level range only monster results come back, and each meets the range.
        for (const Result *r : ZoneIndex::instance().search(query, Levels{from, to}))
            QVERIFY(r->kind == Kind::Monster && r->levels.meets(from, to));
    }

    void huntingGrounds()
    {
        const ZoneIndex &index = ZoneIndex::instance();
        const QVector<QPoint> dead = index.huntingCells(7, 7);
        QVERIFY(dead.contains(QPoint(-10, 14))); // the cemetery's grave stone
        QVERIFY(dead.contains(QPoint(-13, 11))); // the cemetery's corner
        QVERIFY(!dead.contains(QPoint(0, 0)));
        // Every hunting cell must hold, by monstersAt, at least one monster whose levels meet 7 to
        // 7.
        for (const QPoint &c : dead) {
            const QVector<Monster> here = index.monstersAt(c);
            QVERIFY(std::any_of(here.cbegin(), here.cend(),
                                [](const Monster &m) { return m.levels.meets(7, 7); }));
        }
        // Levels above those of any monster in the data give no hunting cells.
        QVERIFY(index.huntingCells(99, 99).isEmpty());
    }

    // Every result leads where it says: a map result's cell reads its name, a place's hotspot reads its cell.
    void everyResultLeadsToItsCell()
    {
        const ZoneIndex &index = ZoneIndex::instance();
        for (const Result &r : index.results()) {
            QVERIFY2(!r.title.isEmpty() && !r.group.isEmpty(), qPrintable(describe(r)));
            // Map results other than places must lie on the map, and placeAt must name the
            // monster's home place for a monster and the title for anything else.
            if (r.group == zoneMapGroup() && r.kind != Kind::Place) {
                QVERIFY2(onMap(r.cell), qPrintable(describe(r)));
                QCOMPARE(index.placeAt(r.cell), r.kind == Kind::Monster ? r.where : r.title);
            }
            if (r.kind == Kind::Place)
                QVERIFY2(onMap(r.cell), qPrintable(describe(r)));
            // Hotspots, and monsters kept in a place form, must name a hotspot that exists in that
            // form's built-in spec; when the hotspot's text at the stored point holds a cell, that
            // cell must equal the result's cell, and texts without a cell go unchecked.
            if (r.kind == Kind::Hotspot || (r.kind == Kind::Monster && !r.form.isEmpty())) {
                const Atlas::LocationSpec *spec = Atlas::builtInSpec(r.form);
                QVERIFY(spec);
                const Atlas::Hotspot *h = spec->hotspot(r.control);
                QVERIFY2(h, qPrintable(describe(r)));
                Atlas::CellState state;
                const QString text = Atlas::hotspotText(*h, r.point.x(), r.point.y(), state);
                if (const std::optional<QPoint> cell = Atlas::cellIn(text))
                    QCOMPARE(*cell, r.cell);
            }
        }
    }
};

BRELK_TEST(ZoneIndexTest)
#include "zoneindextest.moc"
