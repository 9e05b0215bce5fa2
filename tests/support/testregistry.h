#pragma once

#include <QObject>
#include <functional>

// Test classes register themselves; one main runs them all.
namespace TestRegistry {
using Factory = std::function<QObject *()>;
struct Registrar
{
    Registrar(const char *name, Factory factory);
};
} // namespace TestRegistry

#define BRELK_TEST(Class)                                                                                    \
    static TestRegistry::Registrar brelkTestRegistrar_##Class(#Class, [] { return new Class; });
