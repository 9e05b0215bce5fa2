/*
 * Builds the fixed-size "О программе..." dialog from a picture, a title, a credit line, a blue
 * link to the author's site and an OK button, each placed in twips. The dialog deletes itself on
 * close. Placement takes two steps: the constructor centres the window on its screen, and
 * moveEvent and resizeEvent centre it once more after the window manager has framed it.
 * m_centreWhenFramed limits that second step to a single time.
 */
#include "app/aboutwindow.h"

#include "clans/links.h"
#include "platform/appearance.h"
#include "platform/clicklabel.h"
#include "platform/labelfit.h"
#include "platform/sharppicture.h"
#include "platform/shell.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("about"));
    // Closing by OK or by the title bar's button destroys the dialog, so no caller may keep its
    // pointer past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("О программе..."));
    // The fixed size keeps the twip geometries below in step with the window's own width, which
    // centres the picture.
    setFixedSize(Twips::size(3405, 2895));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture = SharpPicture::pixmap(QStringLiteral(":/pictures/about.png"));
    m_picture->setPixmap(picture);
    // The picture stands centred above the texts.
    const QSize size = picture.deviceIndependentSize().toSize();
    // Half the spare width, with integer division: 227 px of dialog and a 100 px picture give x =
    // 63.
    m_picture->setGeometry((width() - size.width()) / 2, Twips::toPixels(120), size.width(), size.height());

    m_title = new QLabel(QStringLiteral("Справочник Дреммарской Зоны. Версия 1.3"), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    m_title->setGeometry(Twips::rect(75, 900, 3255, 195));
    m_title->setAlignment(Qt::AlignCenter);
    fitLabelFont(m_title);

    m_credit = new QLabel(
        QStringLiteral("Автор: Vossik. Данные собраны в походах по Зоне и проверены в игре."), this);
    m_credit->setObjectName(QStringLiteral("Label2"));
    m_credit->setGeometry(Twips::rect(135, 1200, 3135, 495));
    m_credit->setAlignment(Qt::AlignCenter);
    // Wrapping lets the credit sentence fill its box, which is about two and a half times the
    // title's height.
    m_credit->setWordWrap(true);

    m_siteLink = new ClickLabel(Links::authorSiteCaption(), this);
    m_siteLink->setObjectName(QStringLiteral("Label3"));
    m_siteLink->setGeometry(Twips::rect(795, 1880, 1815, 255));
    m_siteLink->setAlignment(Qt::AlignCenter);
    m_siteLink->setLinkCursor();
    m_siteLink->setLinkAddress(Links::authorSite());
    Appearance::setTextColour(m_siteLink, QColor(0, 0, 255));
    // A click reaches Label3_Click, which opens the address that is also given to the label by
    // setLinkAddress.
    connect(m_siteLink, &ClickLabel::clicked, this, &AboutWindow::Label3_Click);

    m_okButton = new QPushButton(QStringLiteral("ОК"), this);
    m_okButton->setObjectName(QStringLiteral("сmn_Ok"));
    m_okButton->setGeometry(Twips::rect(1095, 2360, 1215, 375));
    // Being the default button, OK is what Enter presses.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &AboutWindow::cmnOk_Click);

    // Centred on the screen, not over the main window (a placed dialog is not moved over its parent).
    centreOnScreen();
}

void AboutWindow::centreOnScreen()
{
    // The parent's screen wins when there is a parent; with no screen at all, the window stays
    // where it is.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    // frameGeometry equals geometry until a frame exists, so the constructor's centring leaves the
    // border out and the framed pass corrects it.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void AboutWindow::centreOnceFramed()
{
    // The flag is cleared before moving, so the move event this causes re-enters here and stops,
    // and later user moves are left alone.
    if (m_centreWhenFramed && isVisible() && frameGeometry() != geometry()) {
        m_centreWhenFramed = false;
        centreOnScreen();
    }
}

void AboutWindow::moveEvent(QMoveEvent *event)
{
    // The base handler runs before the frame is checked.
    QDialog::moveEvent(event);
    centreOnceFramed();
}

void AboutWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    centreOnceFramed();
}

void AboutWindow::Label3_Click()
{
    Shell::OpenLink(this, Links::authorSite());
}

void AboutWindow::cmnOk_Click()
{
    // With WA_DeleteOnClose set, closing also deletes the dialog.
    close();
}
