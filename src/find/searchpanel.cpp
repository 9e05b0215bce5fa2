/*
 * Lays a search panel over the zone map's top-right corner. The text field and the two level boxes
 * each rerun refresh, which either lists a typed cell or asks ZoneIndex for matches and lists them
 * grouped in a tree. Each result row keeps its index into m_found, so the tree and that list are
 * rebuilt together. Activating a row either goes to its cell on the map or opens the place's
 * window and marks the matching menu item or hotspot there. The level range also drives the
 * optional hunting-ground shading, and filters on the map frame, the field and the tree keep the
 * panel placed and handle Escape, Enter and Down.
 */
#include "find/searchpanel.h"

#include "atlas/locationwindow.h"
#include "find/mapnavigator.h"
#include "map/landmarks.h"
#include "map/mappage.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace Find {

namespace {

constexpr int kResultRole = Qt::UserRole; // index into the results found, or -1
// Set to true only on a typed cell's row, which has no index in m_found.
constexpr int kTypedCellRole = Qt::UserRole + 1;
constexpr int kWidth = 460;
constexpr int kMargin = 8;

// Empty for an invalid range, one number when both ends match and low-high otherwise; for example,
// 5 to 5 gives 5 and 3 to 7 gives 3-7.
QString levelsText(const Levels &l)
{
    if (!l.isValid())
        return QString();
    return l.low == l.high ? QString::number(l.low)
                           : QString::number(l.low) + QLatin1Char('-') + QString::number(l.high);
}

// Zero is the minimum and shows the special text instead of a number; range reads it as no bound
// on that side.
QSpinBox *levelBox(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, 999);
    box->setSpecialValueText(QStringLiteral("…"));
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace

// The navigator is made first because placeOver and refresh reach the map frame through its
// picture.
SearchPanel::SearchPanel(MapPage *page) : QFrame(page), m_page(page), m_navigator(new MapNavigator(page))
{
    setObjectName(QStringLiteral("Frame_Search"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("Поиск"));

    auto *caption = new QLabel(QStringLiteral("Поиск"), this);
    caption->setObjectName(QStringLiteral("Label_Search"));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("Text_Search"));
    m_field->setAccessibleName(QStringLiteral("Поиск"));
    m_field->setPlaceholderText(QStringLiteral("Монстр, место или клетка: 12,-7"));
    // The clear button's icon is looked up in the desktop's icon theme, a search through every theme folder
    // that costs more than the rest of the window; it is made when the panel first shows, not at start-up.
    m_field->setToolTip(QStringLiteral("Ctrl+F"));
    caption->setBuddy(m_field);
    auto *top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(m_field, 1);

    auto *levelCaption = new QLabel(QStringLiteral("Уровень: от"), this);
    levelCaption->setObjectName(QStringLiteral("Label_Level"));
    m_from = levelBox(this, "Spin_LevelFrom", QStringLiteral("Уровень от"));
    auto *toCaption = new QLabel(QStringLiteral("до"), this);
    toCaption->setObjectName(QStringLiteral("Label_LevelTo"));
    m_to = levelBox(this, "Spin_LevelTo", QStringLiteral("Уровень до"));
    levelCaption->setBuddy(m_from);
    toCaption->setBuddy(m_to);
    m_show = new QPushButton(QStringLiteral("Показать на карте"), this);
    m_show->setObjectName(QStringLiteral("Command_ShowOnMap"));
    // A toggle for the shading. It starts disabled, and refresh enables it only while a level
    // range is set.
    m_show->setCheckable(true);
    m_show->setEnabled(false);
    auto *levels = new QHBoxLayout;
    levels->addWidget(levelCaption);
    levels->addWidget(m_from);
    levels->addWidget(toCaption);
    levels->addWidget(m_to);
    levels->addStretch(1);
    levels->addWidget(m_show);

    m_count = new QLabel(this);

    m_count->setObjectName(QStringLiteral("Label_Found"));
    m_count->setTextFormat(Qt::PlainText);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("Tree_Results"));
    m_tree->setAccessibleName(QStringLiteral("Результаты поиска"));
    m_tree->setHeaderLabels({QStringLiteral("Найдено"), QStringLiteral("Клетка"), QStringLiteral("Уровни"),
                             QStringLiteral("Где")});
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setColumnWidth(0, 190);
    m_tree->setColumnWidth(1, 70);
    m_tree->setColumnWidth(2, 50);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addLayout(levels);
    layout->addWidget(m_count);
    layout->addWidget(m_tree, 1);

    // Any change to the text or to either level box reruns the whole search.
    connect(m_field, &QLineEdit::textChanged, this, &SearchPanel::refresh);
    connect(m_from, &QSpinBox::valueChanged, this, &SearchPanel::refresh);
    connect(m_to, &QSpinBox::valueChanged, this, &SearchPanel::refresh);
    connect(m_show, &QPushButton::toggled, this, &SearchPanel::updateShading);
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { activateItem(item); });
    // The field and the tree are filtered for Escape, Enter and Down.
    m_field->installEventFilter(this);
    m_tree->installEventFilter(this);

    // Until something is asked, only the field row and the level row show; refresh shows these two
    // and places the panel again.
    m_count->hide();
    m_tree->hide();
    // Following the map frame's resizes and moves keeps the panel in its corner.
    if (QWidget *frame = m_navigator->picture()->parentWidget()) {
        frame->installEventFilter(this);
        placeOver(frame);
    }
    raise();
}

void SearchPanel::focusSearch()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void SearchPanel::placeOver(const QWidget *frame)
{
    // The panel stands in the map's top-right corner, over the map, never wider than the map itself.
    // Until something is asked, only the field and the level filter cover the map.
    const QRect f = frame->geometry();
    // For example, a 400-pixel frame gives a width of 384, with the left edge 8 pixels in. The
    // height is the preferred height while the tree is hidden and 440 otherwise, both capped by
    // the frame. qMax keeps the size at zero or above for a frame narrower than the margins.
    const int width = qMin(kWidth, f.width() - 2 * kMargin);
    const int height = qMin(f.height() - 2 * kMargin, m_tree->isHidden() ? sizeHint().height() : 440);
    setGeometry(f.right() - kMargin - width + 1, f.top() + kMargin, qMax(width, 0), qMax(height, 0));
    raise();
}

std::optional<Levels> SearchPanel::range() const
{
    // Both boxes at zero means no level filter. A zero on one side opens that side, so 0 to 20
    // gives 1-20 and 15 to 0 gives 15-999.
    if (m_from->value() == 0 && m_to->value() == 0)
        return std::nullopt;
    return Levels{m_from->value() == 0 ? 1 : m_from->value(),
                  m_to->value() == 0 ? m_to->maximum() : m_to->value()};
}

void SearchPanel::refresh()
{
    // A new search takes the last mark away.
    m_navigator->clearMark();
    // Tree rows hold indices into m_found, so both are cleared before being rebuilt.
    m_tree->clear();
    m_found.clear();
    m_typedCell = parseCell(m_field->text());
    const std::optional<Levels> levels = range();
    m_show->setEnabled(levels.has_value());
    updateShading();
    const bool asked = levels || !m_field->text().trimmed().isEmpty();
    // This runs only when visibility flips. The layout is activated so the size hint counts the
    // changed rows before placeOver sizes the panel.
    if (asked == m_tree->isHidden()) {
        m_count->setVisible(asked);
        m_tree->setVisible(asked);
        layout()->activate();
        placeOver(m_navigator->picture()->parentWidget());
    }

    // A typed cell wins over both the text and the level filter, and only its one row is listed.
    if (m_typedCell) {
        const QPoint cell = *m_typedCell;
        if (!onMap(cell)) {
            setCount(QStringLiteral("Клетка ") + cellText(cell) + QStringLiteral(" вне карты"));
            return;
        }
        auto *group = new QTreeWidgetItem(m_tree, {zoneMapGroup()});
        group->setFirstColumnSpanned(true);
        // Group rows are enabled but not selectable, so selection falls on result rows.
        group->setFlags(Qt::ItemIsEnabled);
        QFont bold = m_tree->font();
        bold.setBold(true);
        group->setFont(0, bold);
        auto *item = new QTreeWidgetItem(group, {QStringLiteral("Клетка"), cellText(cell), QString(),
                                                 ZoneIndex::instance().placeAt(cell)});
        item->setData(0, kTypedCellRole, true);
        m_tree->expandAll();
        // Making the typed cell current lets Enter in the field go straight to it.
        m_tree->setCurrentItem(item);
        setCount(QStringLiteral("Клетка ") + cellText(cell) + QStringLiteral(": Enter — перейти"));
        return;
    }

    // When nothing is asked, the count is emptied and the tree stays hidden.
    if (m_field->text().trimmed().isEmpty() && !levels) {
        setCount(QString());
        return;
    }
    m_found = ZoneIndex::instance().search(m_field->text(), levels);
    setCount(m_found.isEmpty() ? QStringLiteral("Ничего не найдено")
                               : QStringLiteral("Найдено: ") + QString::number(m_found.size()));
    QTreeWidgetItem *group = nullptr;
    QFont bold = m_tree->font();
    bold.setBold(true);
    for (int i = 0; i < m_found.size(); ++i) {
        const Result &r = *m_found[i];
        // A new heading starts whenever the group differs from the previous result's, so a group
        // that comes back later gets a second heading.
        if (!group || group->text(0) != r.group) {
            group = new QTreeWidgetItem(m_tree, {r.group});
            group->setFirstColumnSpanned(true);
            group->setFlags(Qt::ItemIsEnabled);
            group->setFont(0, bold);
        }
        auto *item = new QTreeWidgetItem(group, {r.title, cellText(r.cell), levelsText(r.levels), r.where});
        item->setData(0, kResultRole, i);
        item->setToolTip(0, r.title);
    }
    m_tree->expandAll();
}

void SearchPanel::setCount(const QString &text)
{
    // An unchanged text is not set again, so repeating a search does not announce the same count
    // twice.
    if (text == m_count->text())
        return;
    m_count->setText(text);
    // Every new count is announced to a screen reader.
    QAccessibleEvent changed(m_count, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void SearchPanel::updateShading()
{
    // Called on the toggle and on every refresh, so the shading follows the level boxes while the
    // button is down and goes away when it is up or the range is cleared.
    const std::optional<Levels> levels = range();
    if (m_show->isChecked() && levels)
        m_navigator->setShading(ZoneIndex::instance().huntingCells(levels->low, levels->high));
    else
        m_navigator->setShading({});
}

void SearchPanel::activateItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The typed-cell flag counts only while a typed cell is still parsed. Group rows carry neither
    // role, so their invalid variant is ignored, and an index outside m_found is skipped.
    if (item->data(0, kTypedCellRole).toBool() && m_typedCell) {
        m_navigator->goTo(*m_typedCell, true);
        return;
    }
    const QVariant index = item->data(0, kResultRole);
    if (index.isValid() && index.toInt() >= 0 && index.toInt() < m_found.size())
        activate(*m_found[index.toInt()]);
}

void SearchPanel::activate(const Result &result)
{
    // A result that has a form and is not itself a place is found inside that place's window.
    // Places, and results with no form, are shown on the map.
    const bool inPlace = !result.form.isEmpty() && result.kind != Kind::Place;
    if (!inPlace) {
        m_navigator->goTo(result.cell, true);
        return;
    }
    if (LocationWindow *w = openPlace(result.form))
        markInWindow(w, result);
}

LocationWindow *SearchPanel::openPlace(const QString &form)
{
    // The window opens as the landmark's own double-click opens it.
    for (const Landmarks::Landmark &l : Landmarks::all()) {
        // Opening through the landmark's double-click handler makes the page do whatever that
        // click does. With no matching landmark, the window is opened directly.
        if (l.runs == 0 && l.action == Landmarks::Action::OpenWindow && l.formName == form) {
            m_page->Image_DblClick(l);
            return m_page->locationWindows().existing(form);
        }
    }
    return m_page->locationWindows().open(form);
}

void SearchPanel::markInWindow(LocationWindow *window, const Result &result)
{
    const QString markName = QStringLiteral("Mark_Hotspot");
    // Earlier marks anywhere in the window are hidden first, so only the new result is outlined.
    for (QWidget *old : window->findChildren<QWidget *>(markName))
        old->hide();
    const auto mark = [&](QWidget *parent, const QRect &rect) {
        // One mark per parent widget is reused, and it is created the first time it is needed.
        auto *m = parent->findChild<CellMark *>(markName, Qt::FindDirectChildrenOnly);
        if (!m)
            m = new CellMark(parent, markName, CellMark::Mark);
        m->outline(rect,
                   QStringLiteral("Отмечено: ") + result.title + QLatin1Char(' ') + cellText(result.cell));
    };

    // Menu items are searched before picture hotspots, and the first control whose name matches
    // wins.
    for (int i = 0; i < window->menuItemCount(); ++i) {
        QLabel *item = window->menuItem(i);
        if (item->objectName() != result.control)
            continue;
        // The item describes itself as it does under the pointer.
        const QPointF centre = QRectF(item->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centre, item->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Sent synchronously, so the window's description is updated before the mark is drawn.
        QApplication::sendEvent(item, &move);
        mark(window, item->geometry());
        return;
    }
    // Pictures are walked until picture(i) returns null.
    for (int i = 0; LocationPicture *picture = window->picture(i); ++i) {
        for (const Atlas::Hotspot &h : picture->spec().hotspots) {
            if (h.name != result.control)
                continue;
            // The hotspot handler gets the result's own point, not the hotspot's centre. The
            // hotspot rectangle goes through Twips::rect to give the pixels that outline takes.
            window->hotspotMouseMove(h, result.point.x(), result.point.y());
            mark(picture, Twips::rect(h.rect.left(), h.rect.top(), h.rect.width(), h.rect.height()));
            return;
        }
    }
}

void SearchPanel::showEvent(QShowEvent *event)
{
    m_field->setClearButtonEnabled(true);
    QFrame::showEvent(event);
}

bool SearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    // isWidgetType is checked before the static_cast, and only the map frame's resize or move
    // places the panel again; the event is not consumed.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched->isWidgetType() &&
        watched == m_navigator->picture()->parentWidget()) {
        placeOver(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::KeyPress && (watched == m_field || watched == m_tree)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape clears the map's mark and is consumed, so neither the field nor the tree handles
        // it.
        if (key->key() == Qt::Key_Escape) {
            m_navigator->clearMark();
            return true;
        }
        if (watched == m_field && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter goes to the chosen result, or to the first one.
            QTreeWidgetItem *item = m_tree->currentItem();
            // With a group row or no row current, Enter falls back to the first row that has a
            // parent, the first result. If there is none, activateItem gets null and does nothing.
            if (!item || !item->parent()) {
                item = nullptr;
                for (QTreeWidgetItemIterator it(m_tree); *it && !item; ++it) {
                    if ((*it)->parent())
                        item = *it;
                }
            }
            activateItem(item);
            return true;
        }
        // Down moves focus into the tree, onto the first group's first result, or onto the group
        // itself when it has no children.
        if (watched == m_field && key->key() == Qt::Key_Down && m_tree->topLevelItemCount() > 0) {
            m_tree->setFocus(Qt::TabFocusReason);
            QTreeWidgetItem *first = m_tree->topLevelItem(0);
            m_tree->setCurrentItem(first->childCount() > 0 ? first->child(0) : first);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace Find
