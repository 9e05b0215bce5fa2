#include "clans/clanpage.h"

#include "platform/twips.h"

#include <QFrame>
#include <QScrollBar>

ClanPage::ClanPage(QWidget *parent) : QWidget(parent)
{
    Frame5_forFrameKlans = new QFrame(this);
    Frame5_forFrameKlans->setObjectName(QStringLiteral("Frame5_forFrameKlans"));
    Frame5_forFrameKlans->setGeometry(Twips::rect(120, 720, 8175, 9015));

    Frame_Klans = new QFrame(Frame5_forFrameKlans);
    Frame_Klans->setObjectName(QStringLiteral("Frame_Klans"));
    Frame_Klans->setGeometry(Twips::rect(0, 0, 8145, 40515));

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(Twips::rect(8280, 720, 375, 9015));
    VScroll1->setRange(1, 31450);
    VScroll1->setSingleStep(250);
    VScroll1->setPageStep(2500);
    VScroll1->setValue(1);
}
