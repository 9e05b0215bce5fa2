#include "map/mappage.h"

#include "atlas/locationwindow.h"
#include "map/zonepicture.h"
#include "platform/messagebox.h"
#include "platform/scrollbar.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// The designed reach of the scroll bars, in twips; a viewport too small for it to show the whole map gets more.
constexpr int kDesignedHMax = 10440;
constexpr int kDesignedVMax = 20250;
} // namespace

MapPage::MapPage(QWidget *parent) : QWidget(parent), m_windows(std::make_unique<LocationWindows>(this))
{
    m_readout = new QLabel(QStringLiteral("Координаты: -22; -22"), this);
    m_readout->setObjectName(QStringLiteral("Label_Koord"));
    QFont f = m_readout->font();
    f.setPointSize(12);
    f.setBold(true);
    m_readout->setFont(f);
    // The design's label grows with its caption; it is laid out as wide as the viewport so the longest
    // readout (a stalker's errand) is never cut.
    m_readout->setGeometry(Twips::rect(120, 720, 8535, 300));
    m_readout->setTextFormat(Qt::PlainText);

    m_viewport = new QFrame(this);
    m_viewport->setObjectName(QStringLiteral("Frame5_ForRictureMap"));
    m_viewport->setGeometry(Twips::rect(120, 1080, 8175, 8295));

    m_picture = new ZonePicture(m_viewport);
    m_picture->setGeometry(Twips::rect(0, 0, 28870, 33200));
    m_picture->installEventFilter(this);
    connect(m_picture, &ZonePicture::mapMouseMove, this, &MapPage::Picture_Karta_Zona_MouseMove);
    connect(m_picture, &ZonePicture::landmarkMouseMove, this, &MapPage::Image_MouseMove);
    connect(m_picture, &ZonePicture::landmarkDblClick, this, &MapPage::Image_DblClick);

    m_horizontalBar = ScrollBars::make(Qt::Horizontal, QStringLiteral("HScroll1"),
                                       Twips::rect(120, 9360, 8175, 375), 0, kDesignedHMax, this);
    connect(m_horizontalBar, &QScrollBar::valueChanged, this, &MapPage::HScroll1_Change);

    m_verticalBar = ScrollBars::make(Qt::Vertical, QStringLiteral("VScroll2"),
                                     Twips::rect(8280, 1080, 375, 8295), 1, kDesignedVMax, this);
    connect(m_verticalBar, &QScrollBar::valueChanged, this, &MapPage::VScroll2_Change);
}

MapPage::~MapPage() = default;

void MapPage::applyLayout(int frameWidth, int frameHeight, int vscrollLeft, int hscrollTop)
{
    m_viewport->resize(Twips::size(frameWidth, frameHeight));
    m_verticalBar->setGeometry(Twips::toPixels(vscrollLeft), m_verticalBar->y(), m_verticalBar->width(),
                               m_viewport->height());
    m_horizontalBar->setGeometry(m_horizontalBar->x(), Twips::toPixels(hscrollTop), m_viewport->width(),
                                 m_horizontalBar->height());
    m_readout->resize(m_verticalBar->geometry().right() + 1 - m_readout->x(), m_readout->height());
    // Every cell must be in reach: where the designed maximum does not scroll the map's far edge into the
    // viewport, the bar reaches exactly that edge.
    m_horizontalBar->setMaximum(
        ZoneGrid::reachingMaximum(kDesignedHMax, m_picture->width(), m_viewport->width()));
    m_verticalBar->setMaximum(
        ZoneGrid::reachingMaximum(kDesignedVMax, m_picture->height(), m_viewport->height()));
}

void MapPage::setReadout(const QString &text)
{
    if (text == m_readout->text())
        return;
    m_readout->setText(text);
    // A screen reader announces the readout whenever it names another cell.
    QAccessibleEvent changed(m_readout, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void MapPage::Picture_Karta_Zona_MouseMove(int Button, float X, float Y)
{
    setReadout(m_cursor.Picture_Karta_Zona_MouseMove(X, Y));
    if (Button != 1)
        return;
    // The pan's own scrolling leaves the readout of the position the pointer moved to.
    const QScopedValueRollback<bool> panning(m_panning, true);
    m_horizontalBar->setValue(ZoneGrid::panValue(X, m_horizontalBar->minimum(), m_horizontalBar->maximum(),
                                                 m_horizontalBar->value()));
    m_verticalBar->setValue(
        ZoneGrid::panValue(Y, m_verticalBar->minimum(), m_verticalBar->maximum(), m_verticalBar->value()));
}

void MapPage::Image_MouseMove(const Landmarks::Landmark &landmark, float X, float Y)
{
    setReadout(Landmarks::mouseMove(landmark, X, Y, m_cursor));
}

void MapPage::Image_DblClick(const Landmarks::Landmark &landmark)
{
    const Landmarks::Landmark &l = Landmarks::dblClickOf(landmark);
    switch (l.action) {
    case Landmarks::Action::None:
        break;
    case Landmarks::Action::OpenWindow:
        // A place whose data is not in this program opens nothing. A window opens beside the landmark that was
        // double-clicked (its part in the viewport), clear of the readout line.
        m_windows->open(l.formName, globalRect(landmark), {globalRect(m_readout)});
        break;
    case Landmarks::Action::Message: {
        const Landmarks::Message &m = Landmarks::message(l.message);
        MessageBox::show(window(), MessageBox::Information, m.title, m.text, MessageBox::Ok);
        break;
    }
    }
}

QRect MapPage::globalRect(const QWidget *widget) const
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect MapPage::globalRect(const Landmarks::Landmark &landmark) const
{
    const QRect onPicture = Twips::rect(landmark.left, landmark.top, landmark.width, landmark.height);
    const QRect inView = onPicture.translated(m_picture->pos()) & m_viewport->rect();
    const QRect shown = inView.isEmpty() ? onPicture.translated(m_picture->pos()) : inView;
    return shown.translated(m_viewport->mapToGlobal(QPoint(0, 0)));
}

void MapPage::HScroll1_Change()
{
    m_picture->move(Twips::toPixels(-m_horizontalBar->value()), m_picture->y());
    followRestingPointer();
}

void MapPage::VScroll2_Change()
{
    m_picture->move(m_picture->x(), Twips::toPixels(-m_verticalBar->value()));
    followRestingPointer();
}

void MapPage::followRestingPointer()
{
    // The map moved under a pointer that stayed where it was: the readout names what is under it now, as a
    // pointer move there would.
    if (m_panning || !m_restingPointer)
        return;
    const QPoint local = *m_restingPointer - m_picture->pos();
    if (!m_picture->rect().contains(local))
        return;
    QMouseEvent move(QEvent::MouseMove, local, m_picture->mapToGlobal(QPointF(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_picture, &move);
}

bool MapPage::eventFilter(QObject *watched, QEvent *event)
{
    // Where the pointer rests over the viewport, so that a scroll can tell what it moved under it.
    if (watched == m_picture) {
        if (event->type() == QEvent::MouseMove)
            m_restingPointer =
                m_picture->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Wheel)
            m_restingPointer =
                m_picture->mapToParent(static_cast<QWheelEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave)
            m_restingPointer.reset();
    }
    // The wheel scrolls the map: up and down, or sideways with Shift held or on a tilting wheel.
    if (watched == m_picture && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        const bool sideways = delta.x() != 0 || (wheel->modifiers() & Qt::ShiftModifier);
        QScrollBar *bar = sideways ? m_horizontalBar : m_verticalBar;
        const int d = sideways && delta.x() != 0 ? delta.x() : delta.y();
        // Three arrow steps to a notch of the wheel.
        bar->setValue(bar->value() - d * 3 * bar->singleStep() / 120);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
