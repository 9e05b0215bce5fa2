#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QScrollBar;

// The "Карта Зоны" page. Its controls are placed in the tab control's coordinates, like every page's.
class MapPage : public QWidget
{
    Q_OBJECT
public:
    explicit MapPage(QWidget *parent = nullptr);

    // Sizes the viewport and its scroll bars for the main window's current layout (all in twips).
    void applyLayout(int frameWidth, int frameHeight, int vscrollLeft, int hscrollTop);

private:
    QLabel *Label_Koord;
    QFrame *Frame5_ForRictureMap;
    QWidget *Picture_Karta_Zona;
    QScrollBar *HScroll1;
    QScrollBar *VScroll2;
};
