// Time from a click on the "Карта Зоны" tab to the end of the map picture's first paint, on whatever display the
// program runs (a real X display gives the honest figure). The first showing of the page is timed once, a second
// after start-up as a player would click; later showings are timed as the median of switching back and forth.
// Run by hand:
//   DISPLAY=:0 build/bench/bench_mappaint
#include "app/mainwindow.h"
#include "app/tabcontrol.h"
#include "platform/appearance.h"
#include "platform/environment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>

namespace {

// Lets the picture paint inside the filter, so the time taken includes the painting itself.
class PaintClock : public QObject
{
public:
    QElapsedTimer clock;
    double lastMs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || lastMs >= 0)
            return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        lastMs = clock.nsecsElapsed() / 1e6;
        watched->installEventFilter(this);
        return true;
    }
};

double timeMapTab(MainWindow &form, PaintClock &watch)
{
    QTabBar *tabs = form.tabs()->tabBar();
    watch.lastMs = -1;
    watch.clock.start();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(MainWindow::PageMap).center());
    QElapsedTimer limit;
    limit.start();
    while (watch.lastMs < 0 && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.lastMs;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Appearance::apply(app);
    QTemporaryDir dir;
    Environment env = Environment::forThisProcess();
    env.settingsRoot = dir.filePath(QStringLiteral("config"));
    env.lockDir = dir.path();

    MainWindow form(env);
    form.Form_Load();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the main window never showed");
    QTest::qWait(1000);
    QWidget *picture = form.findChild<QWidget *>(QStringLiteral("Picture_Karta_Zona"));
    PaintClock watch;
    picture->installEventFilter(&watch);

    const double first = timeMapTab(form, watch);
    QList<double> later;
    for (int i = 0; i < 10; ++i) {
        form.tabs()->setCurrentIndex(MainWindow::PageGame);
        QTest::qWait(300);
        later.append(timeMapTab(form, watch));
        QTest::qWait(100);
    }
    std::sort(later.begin(), later.end());
    QTextStream(stdout) << "tab click to the map painted (" << QGuiApplication::platformName() << "):\n"
                        << "  first showing:              " << QString::number(first, 'f', 1) << " ms\n"
                        << "  later showings, median:     "
                        << QString::number(later.at(later.size() / 2), 'f', 1) << " ms\n";
    return 0;
}
