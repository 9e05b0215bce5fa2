/*
 * Builds the fixed-size "О программе..." dialog: a centred picture, the title and credit labels, a
 * blue link to the author's site and an OK button, each placed by a twip rectangle. The dialog
 * deletes itself when closed. It is centred on the screen in the constructor, and again the first
 * time a move or resize finds the window manager's frame around it. After that second centring a
 * flag stops any further recentring.
 */
#include "app/about.h"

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

about::about(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("about"));
    // Any close, from OK or from the title bar, destroys the dialog, so a caller must not use its
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("О программе..."));
    setFixedSize(Twips::size(3405, 2895));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture = SharpPicture::pixmap(QStringLiteral(":/pictures/about.png"));
    Image1->setPixmap(picture);
    // The picture stands centred above the texts.
    const QSize size = picture.deviceIndependentSize().toSize();
    // The picture's x is half of the spare width, rounded down: a dialog 227 px wide with a 100 px
    // picture puts it at x = 63.
    Image1->setGeometry((width() - size.width()) / 2, Twips::toPixels(120), size.width(), size.height());

    Label1 = new QLabel(QStringLiteral("Справочник Дреммарской Зоны. Версия 1.3"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(75, 900, 3255, 195));
    Label1->setAlignment(Qt::AlignCenter);
    fitLabelFont(Label1);

    Label2 = new QLabel(QStringLiteral("Автор: Vossik. Данные собраны в походах по Зоне и проверены в игре."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Twips::rect(135, 1200, 3135, 495));
    Label2->setAlignment(Qt::AlignCenter);
    // The credit box is far taller than the title's, and wrapping lets the sentence break over its
    // lines.
    Label2->setWordWrap(true);

    Label3 = new ClickLabel(Links::authorSiteCaption(), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Twips::rect(795, 1880, 1815, 255));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setLinkCursor();
    Label3->setLinkAddress(Links::authorSite());
    Appearance::setTextColour(Label3, QColor(0, 0, 255));
    // The click goes through Label3_Click, which opens the same address that is set on the label.
    connect(Label3, &ClickLabel::clicked, this, &about::Label3_Click);

    cmnOk = new QPushButton(QStringLiteral("ОК"), this);
    cmnOk->setObjectName(QStringLiteral("сmn_Ok"));
    cmnOk->setGeometry(Twips::rect(1095, 2360, 1215, 375));
    // As the default button, OK is the one that Enter presses.
    cmnOk->setDefault(true);
    connect(cmnOk, &QPushButton::clicked, this, &about::cmnOk_Click);

    // Centred on the screen, not over the main window (a placed dialog is not moved over its parent).
    centreOnScreen();
}

void about::centreOnScreen()
{
    // The parent's screen is preferred, so the dialog lands on the monitor that holds the main
    // window; with no screen, the position is left as it is.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    // Before the window manager frames the window, frameGeometry equals geometry, so this centring
    // ignores the border until the framed pass.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void about::centreOnceFramed()
{
    // The flag is cleared before centring, so the move that centreOnScreen causes comes back
    // through moveEvent and finds nothing to do.
    if (m_centreWhenFramed && isVisible() && frameGeometry() != geometry()) {
        m_centreWhenFramed = false;
        centreOnScreen();
    }
}

void about::moveEvent(QMoveEvent *event)
{
    // The base handler runs first, and only then is the frame checked.
    QDialog::moveEvent(event);
    centreOnceFramed();
}

void about::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    centreOnceFramed();
}

void about::Label3_Click()
{
    Shell::OpenLink(this, Links::authorSite());
}

void about::cmnOk_Click()
{
    close();
}
