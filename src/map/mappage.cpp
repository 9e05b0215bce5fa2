#include "map/mappage.h"

#include "atlas/locationwindow.h"
#include "map/zonepicture.h"
#include "platform/messagebox.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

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

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(Twips::rect(120, 9360, 8175, 375));
    HScroll1->setRange(0, 10440);
    HScroll1->setSingleStep(250);
    HScroll1->setPageStep(2500);
    HScroll1->setValue(0);
    connect(HScroll1, &QScrollBar::valueChanged, this, &MapPage::HScroll1_Change);

    VScroll2 = new QScrollBar(Qt::Vertical, this);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setGeometry(Twips::rect(8280, 1080, 375, 8295));
    VScroll2->setRange(1, 20250);
    VScroll2->setSingleStep(250);
    VScroll2->setPageStep(2500);
    VScroll2->setValue(1);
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
        // A place whose data is not in this program opens nothing.
        m_windows->open(l.formName);
        break;
    case Landmarks::Action::Message: {
        const Landmarks::Message &m = Landmarks::message(l.message);
        MessageBox::show(window(), MessageBox::Information, m.title, m.text, MessageBox::Ok);
        break;
    }
    }
}

void MapPage::HScroll1_Change()
{
    Picture_Karta_Zona->move(Twips::toPixels(-HScroll1->value()), Picture_Karta_Zona->y());
}

void MapPage::VScroll2_Change()
{
    Picture_Karta_Zona->move(Picture_Karta_Zona->x(), Twips::toPixels(-VScroll2->value()));
}

bool MapPage::eventFilter(QObject *watched, QEvent *event)
{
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
