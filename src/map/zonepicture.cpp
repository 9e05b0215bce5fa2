#include "map/zonepicture.h"

#include "platform/sharppicture.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

int buttonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

ZonePicture::ZonePicture(QWidget *parent) : HotspotPicture(parent)
{
    setObjectName(QStringLiteral("Picture_Karta_Zona"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZonePicture::paintEvent(QPaintEvent *event)
{
    // Only what the viewport shows is drawn (a render of the whole page asks for the whole picture); the tiles of
    // that part stay decoded, and a scroll reads those coming into view.
    const QRect visible = visibleRegion().boundingRect();
    const QRect r = event->rect() & visible;
    QPainter p(this);
    p.fillRect(r, QColor(0x6b, 0x70, 0x4a));
    m_tiles.keepFor(visible);
    m_tiles.paint(p, r, SharpPicture::deviceRatio());
}

void ZonePicture::mousePressEvent(QMouseEvent *event)
{
    if (!m_capturing) {
        m_capturing = true;
        m_captured = itemAt(twipsAt(event->position()));
    }
}

void ZonePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        m_capturing = false;
        m_captured = nullptr;
    }
}

const Landmarks::Landmark *ZonePicture::itemAt(QPoint twips) const
{
    return Landmarks::at(float(twips.x()), float(twips.y()));
}

QString ZonePicture::tooltipOf(const Landmarks::Landmark &landmark) const
{
    return Landmarks::tooltip(landmark);
}

const Landmarks::Landmark *ZonePicture::moveTarget(QPoint twips, Qt::MouseButtons buttons)
{
    if (m_capturing && buttons == Qt::NoButton) {
        // A release we never saw (it happened outside the program).
        m_capturing = false;
        m_captured = nullptr;
    }
    return m_capturing ? m_captured : itemAt(twips);
}

void ZonePicture::itemMoved(const Landmarks::Landmark &landmark, QPoint twips)
{
    Q_EMIT landmarkMouseMove(landmark, float(twips.x()), float(twips.y()));
}

void ZonePicture::pictureMoved(QPoint twips, Qt::MouseButtons buttons)
{
    Q_EMIT mapMouseMove(buttonBits(buttons), float(twips.x()), float(twips.y()));
}

void ZonePicture::itemDoubleClicked(const Landmarks::Landmark &landmark)
{
    Q_EMIT landmarkDblClick(landmark);
}
