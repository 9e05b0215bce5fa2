/*
 * Drives the zone map from the keyboard and from search. A cursor outline, a search mark and a
 * hunting-ground shade are child widgets laid over the map picture, and a filter on the picture
 * turns arrow and page keys into moves of the current cell. Each keyboard or search move goes
 * through place, which stores the cell and feeds its centre to the page's own pointer handlers so
 * the readout matches a real pointer. Scrolling works in the scroll bars' twips, and outlines in
 * the picture's pixels. The cursor shows while the picture has focus, and the mark stays until
 * Escape or a new search clears it.
 */
#include "find/mapnavigator.h"

#include "find/zoneindex.h"
#include "map/landmarks.h"
#include "map/mappage.h"
#include "map/zonegrid.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <functional>

namespace Find {

namespace {

// One grid step in the picture's pixels. Cell squares here are grid position times this, so at 32
// pixels grid (3,2) starts at pixel (96,64).
constexpr int kCellPx = ZoneGrid::kPitch / Twips::kPerPixel; // 32

QString copyText()
{
    return QStringLiteral("Копировать координаты");
}

} // namespace

CellMark::CellMark(QWidget *parent, const QString &objectName, Style style) : QWidget(parent), m_style(style)
{
    setObjectName(objectName);
    // Mouse events pass through the outline to the picture below, so hovering over or clicking a
    // marked cell still reaches the map's handlers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CellMark::outline(const QRect &rect, const QString &name)
{
    // The outline is drawn just outside the rectangle, so the cell itself stays readable.
    setGeometry(rect.adjusted(-3, -3, 3, 3));
    setAccessibleName(name);
    // Raising puts the outline above every sibling, the shade and the other outline included.
    raise();
    show();
}

void CellMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Both styles draw two rectangles over each other: the mark a dark 4-pixel frame under a red
    // 2-pixel one, and the cursor a white line under a blue dashed one. This keeps either visible
    // on light and dark parts of the map.
    const QRect r = rect().adjusted(1, 1, -2, -2);
    if (m_style == Mark) {
        p.setPen(QPen(QColor(20, 20, 20), 4));
        p.drawRect(r);
        p.setPen(QPen(QColor(255, 40, 40), 2));
        p.drawRect(r);
    } else {
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(0, 90, 255), 2, Qt::DashLine));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

ShadeOverlay::ShadeOverlay(QWidget *picture) : QWidget(picture)
{
    setObjectName(QStringLiteral("Overlay_Hunting"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(picture->rect());
    hide();
}

// Each game cell becomes its pixel square, sorted by top and then left, which paintEvent's binary
// search depends on. The overlay is resized to the picture on every call and hidden when no cell
// is given.
void ShadeOverlay::setCells(const QVector<QPoint> &cells)
{
    m_rects.clear();
    for (const QPoint &c : cells) {
        const QPoint g = gridOf(c);
        m_rects.append(QRect(g.x() * kCellPx, g.y() * kCellPx, kCellPx, kCellPx));
    }
    std::sort(m_rects.begin(), m_rects.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    setGeometry(parentWidget()->rect());
    setVisible(!m_rects.isEmpty());
    setAccessibleName(m_rects.isEmpty()
                          ? QString()
                          : QStringLiteral("Охотничьи угодья: клеток ") + QString::number(cells.size()));
    update();
}

void ShadeOverlay::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect clip = event->rect();
    const QColor fill(255, 200, 0, 90);
    const QColor edge(200, 120, 0, 160);
    p.setPen(edge);
    p.setBrush(fill);
    // Rows are sorted, so the rows above the exposed part are skipped at once and the loop ends below it.
    auto it = std::lower_bound(m_rects.cbegin(), m_rects.cend(), clip.top() - kCellPx,
                               [](const QRect &r, int top) { return r.top() < top; });
    // Searching from one cell above the exposed top catches squares that start above it but reach
    // into it. For example, with an exposure from y=100 and 32-pixel cells, squares from top 68 on
    // are visited.
    for (; it != m_rects.cend() && it->top() <= clip.bottom(); ++it) {
        if (it->intersects(clip))
            p.drawRect(it->adjusted(0, 0, -1, -1));
    }
}

// The page's picture and scroll bars are found by object name, so renaming them on the page breaks
// this lookup; the assertion catches that in debug builds. The starting cell is the page's own
// cursor.
MapNavigator::MapNavigator(MapPage *page)
    : QObject(page), m_page(page),
      m_picture(page->findChild<QWidget *>(QStringLiteral("Picture_Karta_Zona"))),
      m_h(page->findChild<QScrollBar *>(QStringLiteral("HScroll1"))),
      m_v(page->findChild<QScrollBar *>(QStringLiteral("VScroll2"))),
      m_cell(page->cursor().column, page->cursor().row)
{
    Q_ASSERT(m_picture && m_h && m_v);
    setObjectName(QStringLiteral("MapNavigator"));
    m_picture->setFocusPolicy(Qt::StrongFocus);
    m_picture->setAccessibleDescription(
        QStringLiteral("Стрелки — соседняя клетка, PageUp/PageDown/Home/End — на экран, Ctrl+C — копировать "
                       "координаты"));
    // The filter routes the picture's mouse, focus, menu and key events through eventFilter before
    // the picture handles them.
    m_picture->installEventFilter(this);
    // The shade is created first and the outlines after it; later siblings paint on top, so the
    // outlines sit above the shading.
    m_shade = new ShadeOverlay(m_picture);
    m_cursor = new CellMark(m_picture, QStringLiteral("Cursor_Cell"), CellMark::Cursor);
    m_mark = new CellMark(m_picture, QStringLiteral("Mark_Cell"), CellMark::Mark);
}

QRect MapNavigator::pixelsOf(QPoint cell)
{
    const QPoint g = gridOf(cell);
    return QRect(g.x() * kCellPx, g.y() * kCellPx, kCellPx, kCellPx);
}

bool MapNavigator::goTo(QPoint cell, bool mark)
{
    if (!onMap(cell))
        return false;
    const QPoint c = centreOf(cell);
    const QWidget *frame = m_picture->parentWidget();
    // Scroll values are in twips. The bar is set to the cell centre less half the viewport frame,
    // so in a 400-pixel-wide frame the centre lands 200 pixels' worth of twips from the left edge.
    m_h->setValue(c.x() - frame->width() * Twips::kPerPixel / 2);
    m_v->setValue(c.y() - frame->height() * Twips::kPerPixel / 2);
    if (mark)
        m_mark->outline(pixelsOf(cell), QStringLiteral("Отмечена клетка ") + cellText(cell));
    place(cell);
    // Taking focus sends FocusIn, which shows the cursor. The explicit showCursor also covers a
    // picture that already had focus.
    m_picture->setFocus(Qt::OtherFocusReason);
    showCursor(true);
    return true;
}

void MapNavigator::clearMark()
{
    // With no mark shown this returns without emitting, so markCleared fires once per mark.
    if (m_mark->isHidden())
        return;
    m_mark->hide();
    m_mark->setAccessibleName(QString());
    Q_EMIT markCleared();
}

bool MapNavigator::hasMark() const
{
    return !m_mark->isHidden();
}

void MapNavigator::copyCell() const
{
    QGuiApplication::clipboard()->setText(cellText(m_cell));
}

void MapNavigator::setShading(const QVector<QPoint> &cells)
{
    m_shade->setCells(cells);
    // The outlines are raised again after the shade changes, so they stay above it.
    m_cursor->raise();
    m_mark->raise();
}

void MapNavigator::place(QPoint cell)
{
    m_cell = cell;
    readAsPointer(cell);
    // The cursor outline is only moved here, never shown; showing it is left to focus events and
    // to the callers.
    if (!m_cursor->isHidden())
        showCursor(true);
}

void MapNavigator::readAsPointer(QPoint cell)
{
    const QPoint c = centreOf(cell);
    const float X = float(c.x());
    const float Y = float(c.y());
    // The cell's centre is fed to the page as a pointer move. Over a landmark it goes to that
    // landmark's handler, with coordinates relative to the landmark's top-left; elsewhere it goes
    // to the picture's handler with 0 as the first argument.
    if (const Landmarks::Landmark *l = Landmarks::at(X, Y))
        m_page->Image_MouseMove(*l, X - float(l->left), Y - float(l->top));
    else
        m_page->Picture_Karta_Zona_MouseMove(0, X, Y);
}

// Scrolls only as far as needed to bring the cell's whole square into view, in twips as the bars
// use. Left and top win when the square is larger than the view. For example, a square at pixels
// 64–95 uses edges 64 and 96 times the twips per pixel.
void MapNavigator::ensureVisible(QPoint cell)
{
    const QRect r = pixelsOf(cell);
    const QWidget *frame = m_picture->parentWidget();
    const int left = r.left() * Twips::kPerPixel, right = (r.right() + 1) * Twips::kPerPixel;
    const int top = r.top() * Twips::kPerPixel, bottom = (r.bottom() + 1) * Twips::kPerPixel;
    const int width = frame->width() * Twips::kPerPixel, height = frame->height() * Twips::kPerPixel;
    if (left < m_h->value())
        m_h->setValue(left);
    else if (right > m_h->value() + width)
        m_h->setValue(right - width);
    if (top < m_v->value())
        m_v->setValue(top);
    else if (bottom > m_v->value() + height)
        m_v->setValue(bottom - height);
}

void MapNavigator::showCursor(bool on)
{
    if (on)
        m_cursor->outline(pixelsOf(m_cell), QStringLiteral("Клетка ") + cellText(m_cell));
    else
        m_cursor->hide();
    // Re-raising the mark after each cursor change keeps the mark drawn over the cursor where the
    // two overlap.
    if (!m_mark->isHidden())
        m_mark->raise();
}

// Moves in grid steps and clamps to the map's edges, so Left on the first column stays put. Unlike
// goTo, which centres the cell, it scrolls only as far as needed.
void MapNavigator::moveBy(int columns, int rows)
{
    QPoint g = gridOf(m_cell) + QPoint(columns, rows);
    g.setX(qBound(0, g.x(), kMapColumns - 1));
    g.setY(qBound(0, g.y(), kMapRows - 1));
    const QPoint cell = cellOfGrid(g);
    ensureVisible(cell);
    place(cell);
    showCursor(true);
}

void MapNavigator::contextMenu(QPoint globalPos)
{
    auto *menu = new QMenu(m_picture);
    menu->setObjectName(QStringLiteral("Menu_Map"));
    // The menu deletes itself once closed. Its action copies m_cell, which the last pointer move
    // over the picture has set.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(copyText());
    copy->setObjectName(QStringLiteral("Action_CopyCell"));
    connect(copy, &QAction::triggered, this, &MapNavigator::copyCell);
    menu->popup(globalPos);
}

bool MapNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_picture)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        // The cell under the pointer; a gap strip keeps the last one, as the readout does.
        const QPointF pos = static_cast<QMouseEvent *>(event)->position();
        // Pointer pixels are floored and turned into twips for the grid lookup. A negative index
        // means a gap between cells, and each axis then keeps its old value on its own.
        const int k = ZoneGrid::cellIndex(float(std::floor(pos.x()) * Twips::kPerPixel), ZoneGrid::kColumns);
        const int j = ZoneGrid::cellIndex(float(std::floor(pos.y()) * Twips::kPerPixel), ZoneGrid::kRows);
        const QPoint g = gridOf(m_cell);
        m_cell = cellOfGrid(QPoint(k >= 0 ? k : g.x(), j >= 0 ? j : g.y()));
        // Only m_cell and the outline change here. The event is not consumed, so the page's own
        // move handler still does the readout.
        if (!m_cursor->isHidden())
            showCursor(true);
        break;
    }
    case QEvent::ContextMenu: {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        contextMenu(menu->globalPos());
        // Consumed, so the picture gets no context menu of its own.
        return true;
    }
    case QEvent::FocusIn:
        showCursor(true);
        break;
    case QEvent::FocusOut:
        // The context menu takes focus with the popup reason. The cursor stays shown then, so the
        // user still sees which cell Copy will take.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            showCursor(false);
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const QWidget *frame = m_picture->parentWidget();
        // One screen of cells each way, at least 1. For example, a 300-pixel frame with 32-pixel
        // cells gives 9.
        const int across = qMax(1, frame->width() / kCellPx), down = qMax(1, frame->height() / kCellPx);
        std::function<void()> act;
        // Copy is tested before the modifier check because its sequence carries Ctrl. Any other
        // combination with Ctrl, Alt or Meta is left to the window.
        if (key->matches(QKeySequence::Copy))
            act = [this] { copyCell(); };
        else if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        else if (key->key() == Qt::Key_Left)
            act = [this] { moveBy(-1, 0); };
        else if (key->key() == Qt::Key_Right)
            act = [this] { moveBy(1, 0); };
        else if (key->key() == Qt::Key_Up)
            act = [this] { moveBy(0, -1); };
        else if (key->key() == Qt::Key_Down)
            act = [this] { moveBy(0, 1); };
        else if (key->key() == Qt::Key_PageUp)
            act = [this, down] { moveBy(0, -down); };
        else if (key->key() == Qt::Key_PageDown)
            act = [this, down] { moveBy(0, down); };
        else if (key->key() == Qt::Key_Home)
            act = [this, across] { moveBy(-across, 0); };
        else if (key->key() == Qt::Key_End)
            act = [this, across] { moveBy(across, 0); };
        else if (key->key() == Qt::Key_Escape && hasMark())
            act = [this] { clearMark(); };
        // Keys with no action, Escape with no mark among them, pass on to the picture and the
        // window.
        if (!act)
            break;
        // The map takes these keys before any shortcut of the window does.
        event->accept();
        // Both the shortcut check and the press are consumed, but the action runs only on the
        // press, so each key acts once.
        if (event->type() == QEvent::KeyPress)
            act();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Find
