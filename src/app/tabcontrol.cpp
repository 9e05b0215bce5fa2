/*
 * Holds a page list and a matching list of page makers, with a QTabBar on top that chooses the
 * page. A page added as a widget is kept at once, and its maker entry is null. A page added as a
 * maker stays null until page() first asks for it or its tab is chosen, and is then made once.
 * onCurrentChanged shows only the chosen page and reports the page chosen before. Pages fill the
 * whole control, so the bar is raised again after every add or make to stay above them.
 */
#include "app/tabcontrol.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <utility>

TabControl::TabControl(QWidget *parent) : QWidget(parent), m_bar(new QTabBar(this))
{
    m_bar->setObjectName(QStringLiteral("tabBar"));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setFocusPolicy(Qt::TabFocus);
    connect(m_bar, &QTabBar::currentChanged, this, &TabControl::onCurrentChanged);
}

void TabControl::addPage(QWidget *page, const QString &caption)
{
    page->setParent(this);
    page->setGeometry(rect());
    m_pages.append(page);
    m_makers.append(nullptr);
    // The first page added becomes current through currentChanged; hide the others until chosen.
    page->setVisible(m_pages.size() == 1);
    m_bar->addTab(caption);
    m_bar->raise();
    m_bar->resize(m_bar->sizeHint().width(), m_bar->sizeHint().height());
}

void TabControl::addPage(std::function<QWidget *()> make, const QString &caption)
{
    m_pages.append(nullptr);
    m_makers.append(std::move(make));
    m_bar->addTab(caption);
    m_bar->raise();
    m_bar->resize(m_bar->sizeHint().width(), m_bar->sizeHint().height());
}

QWidget *TabControl::page(int index)
{
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    if (!m_pages[index] && m_makers[index]) {
        // The maker is cleared as it is called, so a page is made at most once and the later check
        // finds it in m_pages.
        QWidget *made = std::exchange(m_makers[index], nullptr)();
        made->setParent(this);
        made->setGeometry(rect());
        // A page made by the selection is shown; one made through page() for another index stays
        // hidden.
        made->setVisible(index == m_bar->currentIndex());
        m_pages[index] = made;
        m_bar->raise();
    }
    return m_pages[index];
}

int TabControl::currentIndex() const
{
    return m_bar->currentIndex();
}

void TabControl::setCurrentIndex(int index)
{
    m_bar->setCurrentIndex(index);
}

void TabControl::onCurrentChanged(int index)
{
    // m_current starts at -1, so the first selection, made when the first tab is added, raises no
    // pageChanged.
    const int previous = m_current;
    m_current = index;
    page(index);
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i])
            m_pages[i]->setVisible(i == index);
    }
    m_bar->raise();
    if (previous >= 0 && previous != index)
        Q_EMIT pageChanged(previous);
}

void TabControl::resizeEvent(QResizeEvent *)
{
    for (QWidget *p : std::as_const(m_pages)) {
        if (p)
            p->setGeometry(rect());
    }
    // The strip keeps its natural width but is cut to the control's width.
    m_bar->resize(qMin(width(), m_bar->sizeHint().width()), m_bar->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts where the strip ends, less the style's overlap, so the selected tab joins
    // the frame.
    const int top = m_bar->height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = m_bar->size();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarRect = m_bar->geometry();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
