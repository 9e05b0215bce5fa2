#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <functional>

// Each set of pictures registers one painter; main() runs them all (or the ones named on its command line).
namespace Artgen {

using Painter = std::function<void(const QDir &assets)>;

struct Registrar
{
    Registrar(const char *name, Painter painter);
};

// Saves an image under assets/, creating its folder, and reports it.
void save(const QDir &assets, const QString &relativePath, const QImage &image);

// A transparent ARGB canvas.
QImage canvas(int width, int height);

} // namespace Artgen

#define ARTGEN_PAINTER(name, function) static Artgen::Registrar artgenRegistrar_##name(#name, function);
