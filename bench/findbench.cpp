// The search's speed: the index built at first use (the place tables included, as nothing has touched them yet)
// and again, a table of real queries answered (median of many runs each), and a frame of the map page at
// 1920 × 1080 with the hunting-ground overlay on and 300 cells shaded in view. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_find
#include "atlas/registry.h"
#include "find/mapnavigator.h"
#include "find/searchpanel.h"
#include "find/zoneindex.h"
#include "map/mappage.h"
#include "platform/appearance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Milliseconds of one run of f, median of n runs.
double timed(int n, const std::function<void()> &f)
{
    QVector<double> runs;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        runs.append(double(t.nsecsElapsed()) / 1e6);
    }
    return median(runs);
}

bool report(const char *what, double ms, double limit)
{
    const bool ok = ms < limit;
    std::printf("%-46s %8.3f ms   (under %.0f ms: %s)\n", what, ms, limit, ok ? "yes" : "NO");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Appearance::apply(app);
    bool ok = true;

    // The place tables are built once for the run by whoever asks first: the index or a place's window.
    QElapsedTimer places;
    places.start();
    Atlas::builtInSpec(QStringLiteral("Form_Bana"));
    const double tables = double(places.nsecsElapsed()) / 1e6;
    QElapsedTimer first;
    first.start();
    const Find::ZoneIndex &index = Find::ZoneIndex::instance();
    ok &= report("index, first use", double(first.nsecsElapsed()) / 1e6, 10);
    std::printf("  (the place tables it reads took %.3f ms to build before it)\n", tables);
    ok &= report("index, built again (median of 50)", timed(50, [] { Find::ZoneIndex again; }), 10);
    std::printf("  %d results\n", int(index.results().size()));

    const QStringList queries = {
        QStringLiteral("мертвяк"),  QStringLiteral("кладб"),  QStringLiteral("бункер"),
        QStringLiteral("лаборант"), QStringLiteral("мут"),    QStringLiteral("м"),
        QStringLiteral("стубор"),   QStringLiteral("жёлт"),   QStringLiteral("город"),
        QStringLiteral("крыса"),    QStringLiteral("вход в"), QStringLiteral("Большой стубор"),
        QStringLiteral("дракон"),   QStringLiteral("п"),      QStringLiteral("лестница"),
    };
    QVector<double> perQuery;
    for (const QString &q : queries) {
        const double ms = timed(200, [&] { index.search(q); });
        perQuery.append(ms);
        std::printf("  %-20s %6.4f ms, %d results\n", qPrintable(q), ms, int(index.search(q).size()));
    }
    perQuery.append(timed(200, [&] { index.search(QString(), Find::Levels{6, 9}); }));
    perQuery.append(timed(200, [&] { index.huntingCells(6, 9); }));
    ok &= report("query, median over the table", median(perQuery), 1);
    ok &= report("query, slowest of the table", *std::max_element(perQuery.cbegin(), perQuery.cend()), 1);

    MapPage page;
    auto *panel = new Find::SearchPanel(&page);
    page.resize(1920, 1080);
    page.applyLayout(28200, 14700, 28320, 15700);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 2;
    // 300 cells in view: 20 columns × 15 rows from the map's top-left corner.
    QVector<QPoint> cells;
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 20; ++column)
            cells.append(Find::cellOfGrid(QPoint(column * 2, row * 2)));
    }
    panel->navigator()->setShading(cells);
    QImage frame(page.size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter p(&frame);
        page.render(&p);
    };
    paint();
    const double on = timed(100, paint);
    panel->navigator()->setShading({});
    const double off = timed(100, paint);
    std::printf("  frame without the overlay: %.3f ms\n", off);
    ok &= report("frame 1920x1080, overlay on, 300 cells shaded", on, 8);
    return ok ? 0 : 1;
}
