#include "map/mappage.h"

#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

MapPage::MapPage(QWidget *parent) : QWidget(parent)
{
    Label_Koord = new QLabel(QStringLiteral("Координаты: -22; -22"), this);
    Label_Koord->setObjectName(QStringLiteral("Label_Koord"));
    QFont f = Label_Koord->font();
    f.setPointSize(12);
    f.setBold(true);
    Label_Koord->setFont(f);
    Label_Koord->setGeometry(Twips::rect(120, 720, 2670, 300));

    Frame5_ForRictureMap = new QFrame(this);
    Frame5_ForRictureMap->setObjectName(QStringLiteral("Frame5_ForRictureMap"));
    Frame5_ForRictureMap->setGeometry(Twips::rect(120, 1080, 8175, 8295));

    Picture_Karta_Zona = new QWidget(Frame5_ForRictureMap);
    Picture_Karta_Zona->setObjectName(QStringLiteral("Picture_Karta_Zona"));
    Picture_Karta_Zona->setGeometry(Twips::rect(0, 0, 28870, 33200));

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(Twips::rect(120, 9360, 8175, 375));
    HScroll1->setRange(0, 10440);
    HScroll1->setSingleStep(250);
    HScroll1->setPageStep(2500);

    VScroll2 = new QScrollBar(Qt::Vertical, this);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setGeometry(Twips::rect(8280, 1080, 375, 8295));
    VScroll2->setRange(1, 20250);
    VScroll2->setSingleStep(250);
    VScroll2->setPageStep(2500);
}

void MapPage::applyLayout(int frameWidth, int frameHeight, int vscrollLeft, int hscrollTop)
{
    const QRect frame = Frame5_ForRictureMap->geometry();
    Frame5_ForRictureMap->resize(Twips::size(frameWidth, frameHeight));
    VScroll2->setGeometry(Twips::toPixels(vscrollLeft), VScroll2->y(), VScroll2->width(),
                          Frame5_ForRictureMap->height());
    HScroll1->setGeometry(HScroll1->x(), Twips::toPixels(hscrollTop), Frame5_ForRictureMap->width(),
                          HScroll1->height());
    Q_UNUSED(frame);
}
