#include "map/zonepicture.h"

#include "platform/sharppicture.h"
#include "platform/twips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace {

float twips(qreal pixels)
{
    return float(std::floor(pixels) * Twips::kPerPixel);
}

int buttonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

ZonePicture::ZonePicture(QWidget *parent) : QWidget(parent)
{
    // The decoding starts once the window has had time to show itself, so it does not compete with that.
    QTimer::singleShot(300, this, [this] {
        if (!m_decoding.valid() && m_map.isNull())
            m_decoding = std::async(std::launch::async, &ZonePicture::decode);
    });
    setObjectName(QStringLiteral("Picture_Karta_Zona"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ZonePicture::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Landmarks::Landmark *l = Landmarks::at(twips(help->pos().x()), twips(help->pos().y()));
        const QString tip = l ? Landmarks::tooltip(*l) : QString();
        if (!tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, this,
                               Twips::rect(l->left, l->top, l->width, l->height));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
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
    return SharpPicture::image(QStringLiteral(":/map/zona.png"));
}

void ZonePicture::mousePressEvent(QMouseEvent *event)
{
    if (!m_capturing) {
        m_capturing = true;
        m_captured = Landmarks::at(twips(event->position().x()), twips(event->position().y()));
    }
}

void ZonePicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        m_capturing = false;
        m_captured = nullptr;
    }
}

void ZonePicture::mouseMoveEvent(QMouseEvent *event)
{
    deliver(event);
}

void ZonePicture::deliver(QMouseEvent *event)
{
    const float X = twips(event->position().x());
    const float Y = twips(event->position().y());
    if (m_capturing && event->buttons() == Qt::NoButton) {
        // A release we never saw (it happened outside the program).
        m_capturing = false;
        m_captured = nullptr;
    }
    const Landmarks::Landmark *l = m_capturing ? m_captured : Landmarks::at(X, Y);
    if (l)
        Q_EMIT landmarkMouseMove(*l, X - float(l->left), Y - float(l->top));
    else
        Q_EMIT mapMouseMove(buttonBits(event->buttons()), X, Y);
}

void ZonePicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const Landmarks::Landmark *l =
            Landmarks::at(twips(event->position().x()), twips(event->position().y())))
        Q_EMIT landmarkDblClick(*l);
}
