#include "map/zonepicture.h"

#include "platform/sharppicture.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

int buttonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

ZonePicture::ZonePicture(QWidget *parent) : HotspotPicture(parent)
{
    // The decoding starts once the window has had time to show itself, so it does not compete with that.
    QTimer::singleShot(300, this, [this] {
        if (!m_decoding.valid() && m_map.isNull())
            m_decoding = std::async(std::launch::async, &ZonePicture::decode);
    });
    setObjectName(QStringLiteral("Picture_Karta_Zona"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ZonePicture::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, QColor(0x6b, 0x70, 0x4a));
    if (!map().isNull()) {
        // The picture may hold two device pixels to a logical one.
        const qreal k = m_map.devicePixelRatio();
        p.drawImage(QRectF(r), m_map, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
    }
}

const QImage &ZonePicture::map()
{
    if (m_decoding.valid())
        m_map = m_decoding.get();
    else if (m_map.isNull())
        m_map = decode(); // the map page was opened before the decoding began
    return m_map;
}

QImage ZonePicture::decode()
{
    // Kept as the 8-bit palette image the file holds: a quarter of the memory of a 32-bit one, and a paint only
    // converts the part of it that shows.
    const QString file = QStringLiteral(":/map/zona.png");
    const QImage map = SharpPicture::image(file);
    SharpPicture::handBackFile(file);
    return map;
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
