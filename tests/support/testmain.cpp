// Runs every registered test class. "test_x Class [qtest options]" runs one class with Qt Test's options.
#include "platform/appearance.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QStandardPaths>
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

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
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
