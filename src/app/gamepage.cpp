/*
 * Lays out the game page as absolutely placed labels: a bold title, a description, a picture, two
 * dated news notes, the game's site and the author's signature. addLabel and addLink share the
 * set-up: each passes the text through Text::forDisplay, takes a twip rectangle, and turns on
 * wrapping and top-left alignment. addLink also shows the address as a tool tip and opens it in
 * the page's window when clicked. Only the four link labels are kept in members; the page owns
 * every label as its parent.
 */
#include "app/gamepage.h"

#include "app/gametexts.h"
#include "clans/links.h"
#include "platform/appearance.h"
#include "platform/clicklabel.h"
#include "platform/sharppicture.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Every label starts wrapped and top-left aligned; callers that want another alignment set it
// afterwards, as the site and signature labels do.
QLabel *addLabel(QWidget *page, const QString &name, const QString &text, const QRect &twips)
{
    auto *label = new QLabel(Text::forDisplay(text), page);
    label->setObjectName(name);
    // The rectangle holds twips, not pixels, and is converted field by field.
    label->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

ClickLabel *addLink(QWidget *page, const QString &name, const QString &text, const QRect &twips,
                    const QString &target)
{
    auto *label = new ClickLabel(Text::forDisplay(text), page);
    label->setObjectName(name);
    label->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setLinkCursor();
    label->setToolTip(target);
    label->setLinkAddress(target);
    // The address is captured by value and page->window() is looked up at click time; with the
    // page as context, the connection ends when the page is destroyed.
    QObject::connect(label, &ClickLabel::clicked, page,
                     [page, target] { Shell::OpenLink(page->window(), target); });
    return label;
}

} // namespace

GamePage::GamePage(QWidget *parent) : QWidget(parent)
{
    QLabel *title =
        addLabel(this, QStringLiteral("Label_Title"), GameTexts::title(), QRect(240, 600, 8415, 360));
    QFont titleFont = title->font();
    // Fixed point sizes override whatever font the page inherits: 12 bold for the title, 10 for
    // the description.
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    title->setFont(titleFont);

    QLabel *description = addLabel(this, QStringLiteral("Label_Description"), GameTexts::description(),
                                   QRect(240, 1080, 8415, 5040));
    QFont descriptionFont = description->font();
    descriptionFont.setPointSize(10);
    description->setFont(descriptionFont);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image_Game"));
    picture->setPixmap(SharpPicture::pixmap(QStringLiteral(":/pictures/game.png")));
    picture->setGeometry(Twips::rect(240, 6360, 2400, 2400));

    QLabel *news = addLabel(this, QStringLiteral("Label_News"), QStringLiteral("Последние новости проекта"),
                            QRect(2903, 6300, 4335, 300));
    QFont newsFont = news->font();
    newsFont.setBold(true);
    news->setFont(newsFont);

    merchandiseLink = addLink(this, QStringLiteral("Label81"), GameTexts::merchandiseNote(),
                              QRect(2918, 6720, 4305, 495), Links::merchandise());
    // The news dates are fixed text, set to the right of each note at x = 7380.
    addLabel(this, QStringLiteral("Label_Date1"), QStringLiteral("27.04.08"), QRect(7380, 6720, 1035, 195));

    newsForumLink = addLink(this, QStringLiteral("Label62"), GameTexts::forumNote(),
                            QRect(2903, 7440, 4335, 675), Links::newsForum());
    addLabel(this, QStringLiteral("Label_Date2"), QStringLiteral("27.04.08"), QRect(7380, 7440, 1035, 195));

    QLabel *site = addLabel(this, QStringLiteral("Label_Site"), QStringLiteral("Сайт игры: "),
                            QRect(2160, 9120, 1245, 300));
    // Right alignment makes "Сайт игры: " end where the link begins, since 2160 + 1245 = 3405, the
    // link's x.
    site->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gameSiteLink = addLink(this, QStringLiteral("Label1"), Links::gameSiteCaption(),
                           QRect(3405, 9120, 2085, 300), Links::gameSite());
    // The link's alignment is reset from addLink's top-left to a vertical centre, so it lines up
    // with the site label beside it.
    gameSiteLink->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Appearance::setTextColour(gameSiteLink, QColor(0, 0, 255));

    QLabel *signature = addLabel(this, QStringLiteral("Label_Signature"), GameTexts::signature(),
                                 QRect(3900, 9555, 3810, 195));
    // The signature ends at 3900 + 3810 = 7710, which is 60 twips before the author link at 7770,
    // and right alignment keeps its text against that link.
    signature->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The caption is "by " and the author's login, and the address is the player page for that
    // same login.
    authorLink = addLink(this, QStringLiteral("Label80"), QLatin1String("by ") + Links::kAuthorLogin,
                         QRect(7770, 9555, 840, 195), Links::playerPage(Links::kAuthorLogin));
}
