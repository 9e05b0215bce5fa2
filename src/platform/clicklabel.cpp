/*
 * A QLabel that emits clicked only for a left press followed by a left release inside its
 * rectangle, and that can carry a web address offered for copying from its context menu.
 * linkCursor supplies the program's pointer for such labels, falling back to the system hand when
 * the image cannot be loaded.
 */
#include "platform/clicklabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickLabel::setLinkCursor()
{
    setCursor(linkCursor());
}

void ClickLabel::setLinkAddress(const QString &address)
{
    m_address = address;
    // The action is made once and reads m_address when triggered, so a later address replaces the
    // earlier one without a second action.
    if (!m_copyAddress) {
        m_copyAddress = new QAction(QStringLiteral("Копировать адрес"), this);
        m_copyAddress->setObjectName(QStringLiteral("copyAddress"));
        connect(m_copyAddress, &QAction::triggered, this,
                [this] { QGuiApplication::clipboard()->setText(m_address); });
    }
}

void ClickLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_copyAddress) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // A pop-up that does not hold up the program while it is open.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_copyAddress);
    menu->popup(event->globalPos());
    event->accept();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release dragged off the label, or one whose press came from another button, is no click.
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
