// Peak resident memory of the handbook after its map page and every location window have been opened. Run by hand
// on an X display, where the windows' backing stores are real (the map page takes the screen's free area, so the
// screen's size counts):
//   DISPLAY=:0 build/bench/bench_memory
#include "app/mainwindow.h"
#include "app/tabcontrol.h"
#include "atlas/locationwindow.h"
#include "atlas/registry.h"
#include "platform/appearance.h"
#include "platform/environment.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {
// VmHWM of /proc/self/status, in KiB.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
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
    QTest::qWait(200);
    const long shown = peakKiB();

    form.tabs()->setCurrentIndex(MainWindow::PageMap);
    QTest::qWait(200);
    const long map = peakKiB();

    LocationWindows windows(&form);
    int opened = 0;
    for (const QString &place : Atlas::builtInForms())
        opened += windows.open(place) != nullptr;
    QTest::qWait(500);
    const long all = peakKiB();

    QTextStream(stdout) << "peak resident memory (VmHWM):\n"
                        << "  main window shown:               " << shown / 1024.0 << " MiB\n"
                        << "  map page shown:                  " << map / 1024.0 << " MiB\n"
                        << "  and " << opened << " location windows open: " << all / 1024.0 << " MiB\n";
    return 0;
}
