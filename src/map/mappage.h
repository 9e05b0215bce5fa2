#pragma once

#include "map/landmarks.h"
#include "map/zonegrid.h"

#include <QWidget>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QScrollBar;
class LocationWindows;
class ZonePicture;

// The "Карта Зоны" page. Its controls are placed in the tab control's coordinates, like every page's.
class MapPage : public QWidget
{
    Q_OBJECT
public:
    explicit MapPage(QWidget *parent = nullptr);
    ~MapPage() override;

    // Sizes the viewport and its scroll bars for the main window's current layout (all in twips).
    void applyLayout(int frameWidth, int frameHeight, int vscrollLeft, int hscrollTop);

    // The cell state the map and its landmarks share.
    const ZoneCursor &cursor() const { return m_cursor; }
    LocationWindows &locationWindows() { return *m_windows; }

    // The handlers, in twips relative to the control that received the event.
    void Picture_Karta_Zona_MouseMove(int Button, float X, float Y);
    void Image_MouseMove(const Landmarks::Landmark &landmark, float X, float Y);
    void Image_DblClick(const Landmarks::Landmark &landmark);
    void HScroll1_Change();
    void VScroll2_Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setReadout(const QString &text);
    void followRestingPointer();
    // Where a control or a landmark stands on the screen, in pixels; a landmark by its part in the viewport.
    QRect globalRect(const QWidget *widget) const;
    QRect globalRect(const Landmarks::Landmark &landmark) const;

    QLabel *Label_Koord;
    QFrame *Frame5_ForRictureMap;
    ZonePicture *Picture_Karta_Zona;
    QScrollBar *HScroll1;
    QScrollBar *VScroll2;

    ZoneCursor m_cursor;
    std::unique_ptr<LocationWindows> m_windows;
    // The pointer's place in the viewport while it rests over the map, in pixels of the viewport.
    std::optional<QPoint> m_restingPointer;
    bool m_panning = false;
};
