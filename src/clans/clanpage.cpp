/*
 * Builds the clan encyclopedia page from Clans::entries(). Each entry becomes an emblem, a bold
 * underlined title with the clan head as tooltip, a wrapped description and, when it has one, a
 * site caption with a blue link, all placed in twips on a tall frame inside a smaller viewport.
 * The scroll bar, and the wheel sent on to it, moves that frame up by the bar's value in twips.
 * Emblems and links open their addresses through Shell::OpenLink. The flagged description gets an
 * event filter that turns mouse releases into Label26_MouseUp calls.
 */
#include "clans/clanpage.h"

#include "clans/clantable.h"
#include "platform/appearance.h"
#include "platform/clicklabel.h"
#include "platform/scrollbar.h"
#include "platform/sharppicture.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

const QString kSiteCaption = QStringLiteral("Официальный сайт клана:");
const QString kStalkerzToolTip = QStringLiteral(
    " Stalkerz - это самый лучший клан! Мы FOREVER! Вступайте в Stalkerz, и вы не ошибётесь! ");

// All positions and sizes here are twips, turned into pixels by Twips; 720 is the left edge shared
// by titles and descriptions.
constexpr int kTitleLeft = 720;
constexpr int kLineHeight = 195;
constexpr int kSiteCaptionWidth = 2175;
constexpr int kSiteCaptionHeight = 255;

QLabel *addText(QWidget *frame, const QString &name, const QString &text, int left, int top)
{
    auto *label = new QLabel(Text::forDisplay(text), frame);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(Twips::point(left, top));
    return label;
}

// Titles and site addresses are one line, as wide as their caption.
void fitOneLine(QLabel *label)
{
    // The width follows the text so a long title or address is never cut; the height is one
    // 195-twip line.
    label->resize(label->sizeHint().width(), Twips::toPixels(kLineHeight));
}

} // namespace

ClanPage::ClanPage(QWidget *parent) : QWidget(parent)
{
    m_viewport = new QFrame(this);
    m_viewport->setObjectName(QStringLiteral("Frame5_forFrameKlans"));
    m_viewport->setGeometry(Twips::rect(120, 720, 8175, 9015));

    m_clanFrame = new QFrame(m_viewport);
    m_clanFrame->setObjectName(QStringLiteral("Frame_Klans"));
    // The frame is 40515 twips tall against the viewport's 9015, so only the slice under the
    // viewport is visible at a time.
    m_clanFrame->setGeometry(Twips::rect(0, 0, 8145, 40515));

    m_scrollBar = ScrollBars::make(Qt::Vertical, QStringLiteral("VScroll1"),
                                   Twips::rect(8280, 720, 375, 9015), 1, 31450, this);
    // Connected after the first value is set: the frame stays at Top 0 until the bar is first moved.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &ClanPage::VScroll1_Change);

    for (const Clans::Entry &entry : Clans::entries())
        addEntry(entry);
}

void ClanPage::addEntry(const Clans::Entry &entry)
{
    auto *emblem = new ClickLabel(m_clanFrame);
    emblem->setObjectName(entry.emblem);
    emblem->setPixmap(SharpPicture::pixmap(entry.emblemPicture()));
    emblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Every emblem starts 240 twips from the left and is 225 twips tall; only its width varies by
    // entry.
    emblem->setGeometry(Twips::rect(240, entry.top, entry.emblemWidth, 225));
    const QString encyclopedia = entry.encyclopediaLink();
    emblem->setLinkAddress(encyclopedia);
    // The lambda holds its own copy of the address, so the connection does not depend on the entry
    // it was built from.
    connect(emblem, &ClickLabel::clicked, this, [this, encyclopedia] { openLink(encyclopedia); });

    QLabel *title = addText(m_clanFrame, entry.titleLabel, entry.title, kTitleLeft, entry.top);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    title->setToolTip(entry.titleToolTip());
    fitOneLine(title);

    QLabel *description = addText(m_clanFrame, entry.descriptionLabel, entry.description, kTitleLeft,
                                  entry.top + Clans::kDescriptionOffset);
    description->setWordWrap(true);
    const int width = Twips::toPixels(entry.descriptionWidth);
    // The box is at least one line tall even when the text measures shorter, so a one-word
    // description still gets 195 twips.
    description->resize(width, std::max(Twips::toPixels(kLineHeight), description->heightForWidth(width)));
    // Only the latest flagged description is kept in m_tipDescription, and eventFilter reacts to
    // that one alone.
    if (entry.descriptionTipOnRightClick) {
        m_tipDescription = description;
        m_tipDescription->installEventFilter(this);
    }

    // Entries without a site end after their description, with no caption or link.
    if (!entry.hasSite())
        return;
    QLabel *caption =
        addText(m_clanFrame, entry.siteCaptionLabel, kSiteCaption, Clans::kSiteCaptionLeft, entry.siteTop);
    caption->resize(Twips::size(kSiteCaptionWidth, kSiteCaptionHeight));

    const QString site = entry.site();
    auto *link = new ClickLabel(site, m_clanFrame);
    link->setObjectName(entry.siteLabel);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->move(Twips::point(Clans::kSiteLinkLeft, entry.siteTop));
    fitOneLine(link);
    Appearance::setTextColour(link, QColor(0, 0, 255));
    link->setLinkCursor();
    link->setLinkAddress(site);
    connect(link, &ClickLabel::clicked, this, [this, site] { openLink(site); });
}

void ClanPage::openLink(const QString &target)
{
    Shell::OpenLink(window(), target);
}

void ClanPage::VScroll1_Change()
{
    // The frame's top is set to minus the value in twips, e.g. a value of 9015 shows the rows that
    // start 9015 twips down.
    m_clanFrame->move(m_clanFrame->x(), Twips::toPixels(-m_scrollBar->value()));
}

void ClanPage::Label26_MouseUp(int Button, int Shift, double X, double Y)
{
    Q_UNUSED(Shift)
    Q_UNUSED(X)
    Q_UNUSED(Y)
    if (Button == 2)
        m_tipDescription->setToolTip(kStalkerzToolTip);
}

bool ClanPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tipDescription && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The released button together with any still held: right released while left is down counts as both.
        const int buttons =
            int((mouse->button() | mouse->buttons()) & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
        int shift = 0;
        if (mouse->modifiers() & Qt::ShiftModifier)
            shift |= 1;
        if (mouse->modifiers() & Qt::ControlModifier)
            shift |= 2;
        if (mouse->modifiers() & Qt::AltModifier)
            shift |= 4;
        const QPointF at = mouse->position();
        // The pointer position is relative to the description label, converted back to twips.
        Label26_MouseUp(buttons, shift, Twips::fromPixels(at.x()), Twips::fromPixels(at.y()));
    }
    // The base filter's result is returned, so the label still receives the release.
    return QWidget::eventFilter(watched, event);
}

void ClanPage::wheelEvent(QWheelEvent *event)
{
    // The wheel over the clans turns the page's own scroll bar.
    QCoreApplication::sendEvent(m_scrollBar, event);
}
