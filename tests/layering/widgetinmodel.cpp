// Compiled only by the layering tests, which expect this file not to build.
#include <QWidget>

int layerProbe()
{
    return sizeof(QWidget);
}
