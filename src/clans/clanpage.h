#pragma once

#include <QWidget>

class QFrame;
class QScrollBar;

// The "Энциклопедия кланов" page: twenty clans in a tall frame moved by a scroll bar inside a viewport.
class ClanPage : public QWidget
{
    Q_OBJECT
public:
    explicit ClanPage(QWidget *parent = nullptr);

private:
    QFrame *Frame5_forFrameKlans;
    QFrame *Frame_Klans;
    QScrollBar *VScroll1;
};
