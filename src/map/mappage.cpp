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
    Label_Koord = new QLabel(QStringLiteral("Координаты: -22; -22"), this);
    Label_Koord->setObjectName(QStringLiteral("Label_Koord"));
    QFont f = Label_Koord->font();
    f.setPointSize(12);
    f.setBold(true);
    Label_Koord->setFont(f);
    // The design's label grows with its caption; it is laid out as wide as the viewport so the longest
    // readout (a stalker's errand) is never cut.
    Label_Koord->setGeometry(Twips::rect(120, 720, 8535, 300));
    Label_Koord->setTextFormat(Qt::PlainText);

    Frame5_ForRictureMap = new QFrame(this);
    Frame5_ForRictureMap->setObjectName(QStringLiteral("Frame5_ForRictureMap"));
    Frame5_ForRictureMap->setGeometry(Twips::rect(120, 1080, 8175, 8295));

    Picture_Karta_Zona = new ZonePicture(Frame5_ForRictureMap);
    Picture_Karta_Zona->setGeometry(Twips::rect(0, 0, 28870, 33200));
    Picture_Karta_Zona->installEventFilter(this);
    connect(Picture_Karta_Zona, &ZonePicture::mapMouseMove, this, &MapPage::Picture_Karta_Zona_MouseMove);
    connect(Picture_Karta_Zona, &ZonePicture::landmarkMouseMove, this, &MapPage::Image_MouseMove);
    connect(Picture_Karta_Zona, &ZonePicture::landmarkDblClick, this, &MapPage::Image_DblClick);

    HScroll1 = ScrollBars::make(Qt::Horizontal, QStringLiteral("HScroll1"), Twips::rect(120, 9360, 8175, 375),
                                0, kDesignedHMax, this);
    connect(HScroll1, &QScrollBar::valueChanged, this, &MapPage::HScroll1_Change);

    VScroll2 = ScrollBars::make(Qt::Vertical, QStringLiteral("VScroll2"), Twips::rect(8280, 1080, 375, 8295),
                                1, kDesignedVMax, this);
    connect(VScroll2, &QScrollBar::valueChanged, this, &MapPage::VScroll2_Change);
}

MapPage::~MapPage() = default;

void MapPage::applyLayout(int frameWidth, int frameHeight, int vscrollLeft, int hscrollTop)
{
    Frame5_ForRictureMap->resize(Twips::size(frameWidth, frameHeight));
    VScroll2->setGeometry(Twips::toPixels(vscrollLeft), VScroll2->y(), VScroll2->width(),
                          Frame5_ForRictureMap->height());
    HScroll1->setGeometry(HScroll1->x(), Twips::toPixels(hscrollTop), Frame5_ForRictureMap->width(),
                          HScroll1->height());
    Label_Koord->resize(VScroll2->geometry().right() + 1 - Label_Koord->x(), Label_Koord->height());
    // Every cell must be in reach: where the designed maximum does not scroll the map's far edge into the
    // viewport, the bar reaches exactly that edge.
    HScroll1->setMaximum(ScrollBars::reachingMaximum(kDesignedHMax, Picture_Karta_Zona->width(),
                                                     Frame5_ForRictureMap->width()));
    VScroll2->setMaximum(ScrollBars::reachingMaximum(kDesignedVMax, Picture_Karta_Zona->height(),
                                                     Frame5_ForRictureMap->height()));
}

void MapPage::setReadout(const QString &text)
{
    if (text == Label_Koord->text())
        return;
    Label_Koord->setText(text);
    // A screen reader announces the readout whenever it names another cell.
    QAccessibleEvent changed(Label_Koord, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void MapPage::Picture_Karta_Zona_MouseMove(int Button, float X, float Y)
{
    setReadout(m_cursor.Picture_Karta_Zona_MouseMove(X, Y));
    if (Button != 1)
        return;
    // The pan's own scrolling leaves the readout of the position the pointer moved to.
    const QScopedValueRollback<bool> panning(m_panning, true);
    HScroll1->setValue(ZoneGrid::panValue(X, HScroll1->minimum(), HScroll1->maximum(), HScroll1->value()));
    VScroll2->setValue(ZoneGrid::panValue(Y, VScroll2->minimum(), VScroll2->maximum(), VScroll2->value()));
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
        m_windows->open(l.formName, globalRect(landmark), {globalRect(Label_Koord)});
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
    const QRect inView = onPicture.translated(Picture_Karta_Zona->pos()) & Frame5_ForRictureMap->rect();
    const QRect shown = inView.isEmpty() ? onPicture.translated(Picture_Karta_Zona->pos()) : inView;
    return shown.translated(Frame5_ForRictureMap->mapToGlobal(QPoint(0, 0)));
}

void MapPage::HScroll1_Change()
{
    Picture_Karta_Zona->move(Twips::toPixels(-HScroll1->value()), Picture_Karta_Zona->y());
    followRestingPointer();
}

void MapPage::VScroll2_Change()
{
    Picture_Karta_Zona->move(Picture_Karta_Zona->x(), Twips::toPixels(-VScroll2->value()));
    followRestingPointer();
}

void MapPage::followRestingPointer()
{
    // The map moved under a pointer that stayed where it was: the readout names what is under it now, as a
    // pointer move there would.
    if (m_panning || !m_restingPointer)
        return;
    const QPoint local = *m_restingPointer - Picture_Karta_Zona->pos();
    if (!Picture_Karta_Zona->rect().contains(local))
        return;
    QMouseEvent move(QEvent::MouseMove, local, Picture_Karta_Zona->mapToGlobal(QPointF(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Picture_Karta_Zona, &move);
}

bool MapPage::eventFilter(QObject *watched, QEvent *event)
{
    // Where the pointer rests over the viewport, so that a scroll can tell what it moved under it.
    if (watched == Picture_Karta_Zona) {
        if (event->type() == QEvent::MouseMove)
            m_restingPointer =
                Picture_Karta_Zona->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Wheel)
            m_restingPointer =
                Picture_Karta_Zona->mapToParent(static_cast<QWheelEvent *>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave)
            m_restingPointer.reset();
    }
    // The wheel scrolls the map: up and down, or sideways with Shift held or on a tilting wheel.
    if (watched == Picture_Karta_Zona && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        const bool sideways = delta.x() != 0 || (wheel->modifiers() & Qt::ShiftModifier);
        QScrollBar *bar = sideways ? HScroll1 : VScroll2;
        const int d = sideways && delta.x() != 0 ? delta.x() : delta.y();
        // Three arrow steps to a notch of the wheel.
        bar->setValue(bar->value() - d * 3 * bar->singleStep() / 120);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
