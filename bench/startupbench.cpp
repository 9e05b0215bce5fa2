// Start-up time of the handbook against a bare Qt program that shows an empty window of the same size, both started
// as fresh processes and timed the same way: from process start until the main window's first paint, which the
// child reports on its output before it ends. Run by hand:
//   DISPLAY=:0 build/bench/bench_startup [runs]
#include "app/mainwindow.h"
#include "platform/appearance.h"
#include "platform/environment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {

// Tells the driver when the watched window has painted, then ends the process.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_told) {
            m_told = true;
            QTimer::singleShot(0, qApp, [] {
                QTextStream(stdout) << "painted" << Qt::endl;
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_told = false;
};

int child(const QString &what, int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    if (what == QLatin1String("bare") || what == QLatin1String("text")) {
        QMainWindow window;
        window.setFixedSize(612, 693);
        // The second reference draws one line of text, so it pays for the font system as any window with text does.
        if (what == QLatin1String("text"))
            window.setCentralWidget(new QLabel(QStringLiteral("Справочник Дреммарской Зоны")));
        window.installEventFilter(&watch);
        window.show();
        return app.exec();
    }
    Appearance::apply(app);
    Appearance::followDesktop(app);
    MainWindow form;
    form.installEventFilter(&watch);
    if (!form.Form_Load())
        return 3;
    return app.exec();
}

// One timed start of a child, in milliseconds.
double startMs(const QString &self, const QString &what, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(self, {QStringLiteral("--child"), what});
    // The time runs to the moment the window has painted, not to the end of the process.
    while (!p.canReadLine() && p.waitForReadyRead(30000)) {
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!p.readLine().startsWith("painted") || !p.waitForFinished(30000) || p.exitCode() != 0)
        qFatal("the %s child failed: %s", qPrintable(what), p.readAllStandardError().constData());
    return ms;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLatin1(argv[2]), argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(3, QByteArray(argv[1]).toInt()) : 21;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    const QString self = QCoreApplication::applicationFilePath();

    // The three kinds of start take turns, so that whatever else the machine does at the time falls on all of
    // them alike. One untimed start of each warms the disk cache and writes the handbook's first-run settings.
    const QStringList kinds = {QStringLiteral("bare"), QStringLiteral("text"), QStringLiteral("handbook")};
    for (const QString &kind : kinds)
        startMs(self, kind, env);
    QList<double> times[3];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k)
            times[k].append(startMs(self, kinds.at(k), env));
    }
    const double bare = median(times[0]);
    const double text = median(times[1]);
    const double handbook = median(times[2]);
    QTextStream(stdout) << "start-up to first paint, median of " << runs << " runs each, taking turns:\n"
                        << "  bare Qt window:            " << QString::number(bare, 'f', 1) << " ms\n"
                        << "  bare window with a label:  " << QString::number(text, 'f', 1) << " ms\n"
                        << "  handbook:                  " << QString::number(handbook, 'f', 1) << " ms\n"
                        << "  ratio to the bare window:  " << QString::number(handbook / bare, 'f', 2) << "\n"
                        << "  ratio to the labelled one: " << QString::number(handbook / text, 'f', 2)
                        << "\n";
    return 0;
}
