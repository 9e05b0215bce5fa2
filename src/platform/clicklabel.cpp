#include "platform/clicklabel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::setLinkCursor()
{
    setCursor(linkCursor());
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

QCursor linkCursor()
{
    static const QPixmap image(QStringLiteral(":/cursors/link.png"));
    return image.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(image, 7, 1);
}
