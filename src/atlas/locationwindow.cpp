/*
 * Builds the modeless window of one place from its LocationSpec and keeps one such window per
 * place for the whole run. Each LocationPicture draws a picture box and its hotspots' pictures,
 * and passes pointer moves and double-clicks in twips to its LocationWindow. The window turns
 * those moves, and the moves that its event filter catches over labels, menu items and the info
 * frame, into the text of Label_Info. LocationWindows creates each window on first use through the
 * lookup and keeps it in a map of QPointers. It places a window at its remembered position or
 * beside an anchor, and shares one PlacePositions with every window so that positions the player
 * gives are saved when a window hides or is destroyed.
 */
#include "atlas/locationwindow.h"

#include "atlas/registry.h"
#include "platform/appearance.h"
#include "platform/closekeys.h"
#include "platform/messagebox.h"
#include "platform/paintondemand.h"
#include "platform/placement.h"
#include "platform/screenfit.h"
#include "platform/sharppicture.h"
#include "platform/staysontop.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using namespace Atlas;

namespace {

// Spec rectangles are in twips; every geometry taken from a spec goes through this conversion to
// logical pixels.
QRect pixels(const QRect &twipsRect)
{
    return Twips::rect(twipsRect.left(), twipsRect.top(), twipsRect.width(), twipsRect.height());
}

} // namespace

LocationPicture::LocationPicture(const PictureSpec &spec, LocationWindow *window)
    : HotspotPicture(window), m_spec(spec), m_window(window)
{
    setObjectName(spec.name);
    setGeometry(pixels(spec.rect));
    // Opaque only when a picture exists and its pixel size equals the box, so the picture covers
    // every pixel and Qt need not paint the background first; a missing or smaller picture leaves
    // the parent's background to show through.
    setAttribute(Qt::WA_OpaquePaintEvent, !spec.asset.isEmpty() && spec.imagePx == size());
    if (!spec.asset.isEmpty())
        m_file = assetPath(spec.asset);
    // Hotspots with no asset carry no picture and get no entry, which is what makes paintEvent
    // skip them.
    for (const Hotspot &h : spec.hotspots) {
        if (!h.asset.isEmpty())
            m_carried[h.name] = assetPath(h.asset);
    }
}

QPixmap LocationPicture::pixmap() const
{
    // An empty file name gives a null QPixmap rather than a lookup in the cache.
    return m_file.isEmpty() ? QPixmap() : SharpPicture::pixmap(m_file);
}

void LocationPicture::setPictureFile(const QString &file)
{
    m_file = file;
    const QPixmap shown = pixmap();
    // Same opacity rule as the constructor, but measured on the decoded pixmap's
    // device-independent size, so a high-DPI file counts by its logical size; used when a house
    // takes its neighbour's picture.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !shown.isNull() && shown.deviceIndependentSize().toSize() == size());
    update();
}

const Hotspot *LocationPicture::hotspotAt(QPointF pos) const
{
    // The point in logical pixels is turned into twips by the base class, then hit-tested by
    // itemAt.
    return itemAt(twipsAt(pos));
}

const Hotspot *LocationPicture::itemAt(QPoint twips) const
{
    return Atlas::hotspotAt(m_spec, twips.x(), twips.y());
}

void LocationPicture::paintEvent(QPaintEvent *)
{
    // The pictures come from the program's shared cache at each paint: a window keeps its look in its backing
    // store, and a picture kept by every window once opened would hold the decoded pixels of all seventeen places
    // for the rest of the run.
    QPainter p(this);
    if (!m_file.isEmpty())
        p.drawPixmap(0, 0, SharpPicture::pixmap(m_file));
    // Pictures carried by hotspots, the rearmost first.
    for (auto it = m_spec.hotspots.crbegin(); it != m_spec.hotspots.crend(); ++it) {
        // Iterating in reverse paints the first hotspot of the list last, so it lies on top.
        const auto carried = m_carried.find(it->name);
        if (carried != m_carried.end())
            p.drawPixmap(pixels(it->rect).topLeft(), SharpPicture::pixmap(carried->second));
    }
}

void LocationPicture::itemMoved(const Hotspot &hotspot, QPoint twips)
{
    // The three handlers forward positions in twips, relative to this picture box, to the owning
    // window.
    m_window->hotspotMouseMove(hotspot, twips.x(), twips.y());
}

void LocationPicture::pictureMoved(QPoint twips, Qt::MouseButtons)
{
    m_window->pictureMouseMove(this, twips.x(), twips.y());
}

void LocationPicture::itemDoubleClicked(const Hotspot &hotspot)
{
    m_window->hotspotDblClick(hotspot);
}

LocationWindow::LocationWindow(const LocationSpec &spec, QWidget *owner,
                               const std::function<LocationWindow *(const QString &)> &peer)
    // A tool window of its owner: it stays above the main window, map page and all, and has no task-bar button
    // of its own.
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_spec(spec)
{
    // The object name is the form name, and it is the key under which LocationWindows and
    // rememberWhereMoved look up and save this window's position.
    setObjectName(spec.formName);
    closeOnEscapeAndCtrlW(this);
    setWindowTitle(spec.caption);
    setFixedSize(Twips::size(spec.size.width(), spec.size.height()));
    // Tracking lets mouseMoveEvent fire without a pressed button, so moving over bare window area
    // clears or resets the info text.
    setMouseTracking(true);
    StaysOnTop::track(this);
    PaintOnDemand::enable(this);

    // Pictures are kept in spec order, so picture(i) is the i-th PictureSpec.
    for (const PictureSpec &p : m_spec.pictures) {
        auto *picture = new LocationPicture(p, this);
        m_pictures.append(picture);
    }
    // The house that has no picture of its own shows its neighbour's, loading that window hidden.
    if (!m_spec.pictureOf.isEmpty() && peer && !m_pictures.isEmpty()) {
        // peer loads the neighbour hidden if needed and gives nullptr for this window's own name
        // or a place with no data; the first box then shares the file of the neighbour's first
        // picture.
        if (LocationWindow *other = peer(m_spec.pictureOf)) {
            if (LocationPicture *source = other->picture(0))
                m_pictures.first()->setPictureFile(source->pictureFile());
        }
    }

    for (const LabelSpec &l : m_spec.labels) {
        auto *label = new QLabel(l.caption, this);
        label->setObjectName(l.name);
        label->setGeometry(pixels(l.rect));
        label->setAlignment(l.alignment);
        label->setWordWrap(true);
        // The font is touched only when the spec overrides size or weight, so other labels keep
        // the window's default font.
        if (l.pointSize > 0 || l.bold) {
            QFont f = label->font();
            if (l.pointSize > 0)
                f.setPointSizeF(l.pointSize);
            f.setBold(l.bold);
            label->setFont(f);
        }
        // A drawn colour goes straight into the palette; otherwise a valid colour goes through
        // Appearance, and an invalid one leaves the label's colour alone.
        if (l.drawnColour) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, l.colour);
            label->setPalette(palette);
        } else if (l.colour.isValid()) {
            Appearance::setTextColour(label, l.colour);
        }
        watch(label, l.reaction, l.text);
    }

    for (const MenuItem &item : m_spec.items) {
        auto *label = new QLabel(item.caption, this);
        label->setObjectName(item.name);
        label->setGeometry(pixels(item.rect));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A non-negative item index makes eventFilter highlight this label instead of running a
        // reaction.
        m_watched[label] = Watched{Reaction::None, QString(), int(m_items.size())};
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_items.append(label);
        // Starting at true lets the following call to set it false pass the change check, so each
        // item gets its plain font and colour applied once.
        m_highlighted.append(true);
        setItemHighlighted(int(m_items.size()) - 1, false);
    }

    // Label_Info is a child of the frame, so its rectangle is taken relative to Frame1.
    m_infoFrame = new QGroupBox(QStringLiteral("Информация"), this);
    m_infoFrame->setObjectName(QStringLiteral("Frame1"));
    m_infoFrame->setGeometry(pixels(m_spec.frame));
    watch(m_infoFrame, m_spec.frameReaction);
    m_infoLabel = new QLabel(m_infoFrame);
    m_infoLabel->setObjectName(QStringLiteral("Label_Info"));
    m_infoLabel->setGeometry(pixels(m_spec.info));
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_infoLabel->setWordWrap(true);
    m_infoLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    watch(m_infoLabel, m_spec.infoReaction);

    // Action menus open on their prompt; maps open with an empty info text.
    setInfoText(m_spec.kind == Kind::ActionMenu ? promptText() : QString());

    // The current cell starts as the one named in the caption, or (0,0) when the caption names
    // none.
    m_cell = cellIn(m_spec.caption).value_or(QPoint());
    auto *copy = new QAction(QStringLiteral("Копировать координаты"), this);
    copy->setObjectName(QStringLiteral("Action_CopyCell"));
    copy->setShortcut(QKeySequence::Copy);
    // Window context keeps Ctrl+C to this window; ActionsContextMenu makes the same action the
    // window's context menu entry.
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &LocationWindow::copyCell);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    ScreenFit::fit(this);
}

void LocationWindow::copyCell() const
{
    QGuiApplication::clipboard()->setText(cellText(m_cell));
}

void LocationWindow::watch(QWidget *control, Reaction reaction, const QString &sentence)
{
    // An index of -1 marks a control that runs a reaction rather than highlighting a menu item.
    m_watched[control] = Watched{reaction, sentence, -1};
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void LocationWindow::setInfoText(const QString &text)
{
    // Pointer moves call this constantly; skipping unchanged text spares the label a relayout on
    // each move.
    if (text == m_info)
        return;
    m_info = text;
    m_infoLabel->setText(Text::forDisplay(text));
}

void LocationWindow::hotspotMouseMove(const Hotspot &hotspot, int x, int y)
{
    setInfoText(hotspotText(hotspot, x, y, m_state));
    // The cell changes only when the new text names one, so moving over a wall or monster keeps
    // the last cell for copying.
    if (const std::optional<QPoint> cell = cellIn(m_info))
        m_cell = *cell;
}

void LocationWindow::pictureMouseMove(const LocationPicture *picture, int x, int y)
{
    // When the position yields no text, the previous info text stays.
    if (const std::optional<QString> text = pictureText(picture->spec(), x, y))
        setInfoText(*text);
}

void LocationWindow::hotspotDblClick(const Hotspot &hotspot)
{
    // A double-click shows a message only for hotspots that the spec gives one.
    if (const Message *m = messageFor(m_spec, hotspot))
        MessageBox::show(this, MessageBox::Information, m->title, m->text, MessageBox::Ok);
}

void LocationWindow::react(Reaction reaction, const QString &sentence)
{
    // The reset clears every menu highlight before any reaction text is applied.
    if (reaction == Reaction::MenuReset) {
        for (int i = 0; i < m_items.size(); ++i)
            setItemHighlighted(i, false);
    }
    if (const std::optional<QString> text = reactionText(reaction, sentence))
        setInfoText(*text);
}

void LocationWindow::highlightItem(int index)
{
    // index comes from m_watched, filled in the constructor, so it is always a valid item.
    setInfoText(m_spec.items[index].description);
    // Thanks to the change check in setItemHighlighted, only the previously lit item and the new
    // one are actually restyled.
    for (int i = 0; i < m_items.size(); ++i)
        setItemHighlighted(i, false);
    setItemHighlighted(index, true);
}

void LocationWindow::setItemHighlighted(int index, bool on)
{
    // Only a change is applied: setting a font or palette relays the label out and repaints it.
    if (m_highlighted[index] == on)
        return;
    m_highlighted[index] = on;
    QLabel *item = m_items[index];
    QFont f = item->font();
    f.setUnderline(on);
    item->setFont(f);
    Appearance::setTextColour(item, on ? QColor(255, 0, 0) : QColor());
}

bool LocationWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto it = m_watched.find(watched);
        if (it != m_watched.end()) {
            // Menu items highlight themselves; every other watched control runs its reaction and
            // sentence.
            if (it->second.item >= 0)
                highlightItem(it->second.item);
            else
                react(it->second.reaction, it->second.sentence);
            // Every control answers for itself; none passes the move on to the window behind it.
            return true;
        }
    }
    // Other event types and unwatched objects get default handling.
    return QWidget::eventFilter(watched, event);
}

void LocationWindow::mouseMoveEvent(QMouseEvent *)
{
    // Over bare window area a menu drops its highlights, and a map clears its info text.
    react(m_spec.kind == Kind::ActionMenu ? Reaction::MenuReset : Reaction::Clear, QString());
}

LocationWindow::~LocationWindow()
{
    // Also saved on destruction, for a window that goes while still shown.
    rememberWhereMoved();
}

void LocationWindow::placedAt(const QPoint &topLeft, const std::shared_ptr<PlacePositions> &positions)
{
    m_placedAt = topLeft;
    m_positions = positions;
}

void LocationWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closing only hides the window, so hiding is where a move the player made is saved.
    rememberWhereMoved();
}

void LocationWindow::rememberWhereMoved()
{
    // Nothing is saved for a window never placed by LocationWindows or still where it was put;
    // updating m_placedAt keeps the same position from being written again on destruction.
    if (!m_positions || !m_placedAt || pos() == *m_placedAt)
        return;
    m_placedAt = pos();
    m_positions->remember(objectName(), pos());
}

namespace {

// Brings the open place windows back above the main window when it is shown again, as out of the tray. A window
// manager forgets whose tool window a window is while its owner is hidden, so they are shown afresh (which tells
// it again) once it has put the owner back on the screen.
class OwnerWatch : public QObject
{
public:
    explicit OwnerWatch(std::function<void()> shown) : m_shown(std::move(shown)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(kSettle, this, m_shown);
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kSettle = 250; // milliseconds for the window manager to map the owner
    std::function<void()> m_shown;
};

} // namespace

void LocationWindows::watchOwner(QWidget *ownerWindow)
{
    // Re-watching the same owner is a no-op, and switching owners removes the filter from the old
    // one before a new watcher is made.
    if (!ownerWindow || m_watchedOwner == ownerWindow)
        return;
    if (m_watchedOwner && m_ownerWatch)
        m_watchedOwner->removeEventFilter(m_ownerWatch.get());
    // The lambda captures this; the watcher is held in m_ownerWatch and goes with the
    // LocationWindows object.
    m_ownerWatch = std::make_unique<OwnerWatch>([this] {
        for (const auto &[name, w] : m_windows) {
            // A QPointer is null once Qt has deleted the window along with its owner, and hidden
            // windows stay hidden.
            if (!w || !w->isVisible())
                continue;
            // The position is taken before hiding and restored before showing, so the window
            // reappears where it was.
            const QPoint at = w->pos();
            w->hide();
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->move(at);
            w->show();
            w->raise();
        }
    });
    m_watchedOwner = ownerWindow;
    ownerWindow->installEventFilter(m_ownerWatch.get());
}

void LocationWindows::place(LocationWindow *w, const QRect &anchor, const QList<QRect> &keepClear)
{
    // The frame the window manager adds is known once the window has been shown; before that the main
    // window's own frame is the best guess.
    QSize frame = w->frameGeometry().size();
    // A frame size equal to the client size means the decorations are not known yet; the owner's
    // margins are added instead, e.g. an owner of 1040×790 around 1024×768 adds 16×22.
    if (frame == w->size()) {
        if (const QWidget *owner = w->parentWidget())
            frame += owner->window()->frameGeometry().size() - owner->window()->size();
    }
    const auto freeArea = [](const QPoint &at) {
        const QScreen *screen = QGuiApplication::screenAt(at);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // With no screen at all, a 1024×768 area is assumed.
        return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    };
    QPoint topLeft;
    // A saved position wins over the anchor; with neither, the window is not moved and placedAt is
    // not called, so moves of that window are never remembered.
    if (const std::optional<QPoint> left = m_positions->find(w->objectName())) {
        // Where the player left it, moved back inside the screen should the screen have changed since.
        topLeft = Placement::inside(*left, frame, freeArea(*left));
    } else if (anchor.isValid()) {
        topLeft = Placement::beside(frame, anchor, keepClear, freeArea(anchor.center()));
    } else {
        return;
    }
    w->move(topLeft);
    // The position read back after the move is recorded, so a later comparison in
    // rememberWhereMoved matches what the system actually applied.
    w->placedAt(w->pos(), m_positions);
}

LocationWindows::LocationWindows(QWidget *owner, Lookup lookup) : m_owner(owner), m_lookup(std::move(lookup))
{
    // Without a lookup the built-in places are used.
    if (!m_lookup)
        m_lookup = &Atlas::builtInSpec;
}

LocationWindows::~LocationWindows() = default;

LocationWindow *LocationWindows::existing(const QString &formName) const
{
    const auto it = m_windows.find(formName);
    // Also nullptr while the window is still being constructed, or after Qt has deleted it.
    return it == m_windows.end() ? nullptr : it->second.data();
}

LocationWindow *LocationWindows::load(const QString &formName)
{
    // An entry stands from the start of a window's creation, so two places that borrow each other's picture
    // cannot load each other without end.
    const auto it = m_windows.find(formName);
    if (it != m_windows.end())
        return it->second.data();
    const LocationSpec *spec = m_lookup(formName);
    if (!spec)
        return nullptr;
    // The windows are children of the owner's top-level window, which deletes them; this object
    // only keeps QPointers.
    QWidget *owner = m_owner ? m_owner->window() : nullptr;
    m_windows[formName] = nullptr;
    auto *w = new LocationWindow(*spec, owner, [this, formName](const QString &other) {
        // A place naming itself as its picture source gets nullptr instead of recursing.
        return other == formName ? nullptr : load(other);
    });
    m_windows[formName] = w;
    return w;
}

LocationWindow *LocationWindows::open(const QString &formName, const QRect &anchor,
                                      const QList<QRect> &keepClear)
{
    LocationWindow *w = load(formName);
    if (!w)
        return nullptr;
    // Called on each open; it does nothing when the owner is already watched.
    watchOwner(w->parentWidget());
    // Only a window that is not shown is placed, so an open window is brought forward where it
    // stands.
    if (!w->isVisible())
        place(w, anchor, keepClear);
    if (w->isMinimized())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
