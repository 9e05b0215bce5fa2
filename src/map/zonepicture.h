#pragma once

#include "atlas/hotspotpicture.h"
#include "map/landmarks.h"
#include "map/maptiles.h"

#include <QWidget>

// Picture_Karta_Zona: the drawn map with the landmarks lying on it. The landmarks are not widgets; the picture
// finds the topmost one under the pointer and hands the event to it, in twips relative to that landmark.
class ZonePicture : public HotspotPicture<Landmarks::Landmark>
{
    Q_OBJECT
public:
    explicit ZonePicture(QWidget *parent = nullptr);

Q_SIGNALS:
    // A pointer move over the map where no landmark lies: buttons as 1 = left, 2 = right, 4 = middle; X and Y
    // in twips from the picture's corner.
    void mapMouseMove(int button, float X, float Y);
    // A pointer move over a landmark, X and Y in twips from the landmark's corner.
    void landmarkMouseMove(const Landmarks::Landmark &landmark, float X, float Y);
    void landmarkDblClick(const Landmarks::Landmark &landmark);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    const Landmarks::Landmark *itemAt(QPoint twips) const override;
    QRect rectOf(const Landmarks::Landmark &landmark) const override { return landmark.rect(); }
    QString tooltipOf(const Landmarks::Landmark &landmark) const override;
    const Landmarks::Landmark *moveTarget(QPoint twips, Qt::MouseButtons buttons) override;
    void itemMoved(const Landmarks::Landmark &landmark, QPoint twips) override;
    void pictureMoved(QPoint twips, Qt::MouseButtons buttons) override;
    void itemDoubleClicked(const Landmarks::Landmark &landmark) override;

private:
    MapTiles m_tiles;
    // The control that took the press keeps the pointer until every button is up, as a captured control does:
    // a drag that starts on a landmark goes on reporting to that landmark and never pans the map.
    const Landmarks::Landmark *m_captured = nullptr;
    bool m_capturing = false;
};
