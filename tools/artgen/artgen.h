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

// Every picture is drawn twice: at scale 1 for ordinary screens and at scale 2, twice as large, for screens with
// two device pixels to a logical one. Painters draw in logical pixels on images whose device pixel ratio is the
// scale, so the same drawing code serves both.
int scale();

// "map/zona.png" -> "map/zona@2x.png".
QString sharpName(const QString &relativePath);

// Saves an image under assets/ (at scale 2 under its @2x name), creating its folder, and reports it.
void save(const QDir &assets, const QString &relativePath, const QImage &image);

// A transparent ARGB canvas of a logical size, at the current scale.
QImage canvas(int width, int height);

} // namespace Artgen

#define ARTGEN_PAINTER(name, function) static Artgen::Registrar artgenRegistrar_##name(#name, function);
