// Runs every registered test class. "test_x Class [qtest options]" runs one class with Qt Test's options.
#include "platform/appearance.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <memory>
#include <vector>

namespace {
std::vector<std::pair<QByteArray, TestRegistry::Factory>> &classes()
{
    static std::vector<std::pair<QByteArray, TestRegistry::Factory>> c;
    return c;
}
} // namespace

TestRegistry::Registrar::Registrar(const char *name, Factory factory)
{
    classes().emplace_back(name, std::move(factory));
}

// The headless platform's screen (800 × 800, no panels) holds every window of the program at its design size. A
// second, smaller screen beside it (800 × 600, a laptop at 200 %) is for the windows that must fit one.
static void useTestScreens(QTemporaryFile &config)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !config.open())
        return;
    config.write(R"({"screens": [
        {"name": "OffscreenScreen", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96, "dpr": 1},
        {"name": "small", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryFile screens;
    useTestScreens(screens);
    QApplication app(argc, argv);
    Appearance::apply(app);

    QByteArray only;
    std::vector<char *> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        args.erase(args.begin() + 1);
    }
    int failed = 0;
    bool ran = false;
    for (auto &[name, factory] : classes()) {
        if (!only.isEmpty() && name != only)
            continue;
        ran = true;
        std::unique_ptr<QObject> test(factory());
        failed += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    if (!ran) {
        qWarning("no test class named %s", only.constData());
        return 1;
    }
    return failed == 0 ? 0 : 1;
}
