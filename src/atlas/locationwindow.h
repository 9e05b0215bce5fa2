#pragma once

#include "atlas/hotspotpicture.h"
#include "atlas/locationmodel.h"
#include "atlas/placepositions.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QGroupBox;
class QObject;
class QLabel;
class LocationWindow;

// One picture box of a location window: it draws its picture and the pictures its hotspots carry; the hotspot
// under the pointer, front to back, gets the pointer moves, the tooltip and the double-clicks.
class LocationPicture : public HotspotPicture<Atlas::Hotspot>
{
    Q_OBJECT
public:
    LocationPicture(const Atlas::PictureSpec &spec, LocationWindow *window);

    const Atlas::PictureSpec &spec() const { return m_spec; }
    // The picture drawn, and the file it comes from (its 1× name).
    QPixmap pixmap() const;
    QString pictureFile() const { return m_file; }
    void setPictureFile(const QString &file);

    // The hotspot under a point in logical pixels of this box, or nullptr.
    const Atlas::Hotspot *hotspotAt(QPointF pos) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    const Atlas::Hotspot *itemAt(QPoint twips) const override;
    QRect rectOf(const Atlas::Hotspot &hotspot) const override { return hotspot.rect; }
    QString tooltipOf(const Atlas::Hotspot &hotspot) const override { return hotspot.tooltip; }
    void itemMoved(const Atlas::Hotspot &hotspot, QPoint twips) override;
    void pictureMoved(QPoint twips, Qt::MouseButtons buttons) override;
    void itemDoubleClicked(const Atlas::Hotspot &hotspot) override;

private:
    const Atlas::PictureSpec &m_spec;
    LocationWindow *m_window;
    QString m_file;
    std::map<QString, QString> m_carried; // hotspot name → file of the picture it carries
};

// A location window built from its LocationSpec: a map of the place whose hotspots report cells, monsters and
// walls in Label_Info, or an action menu whose items describe themselves. One instance per place lives for the
// whole run; closing only hides it, so its current column and row survive until it is shown again.
class LocationWindow : public QWidget
{
    Q_OBJECT
public:
    // peer gives another place's window, loading it hidden when needed (a house borrows its neighbour's picture).
    LocationWindow(const Atlas::LocationSpec &spec, QWidget *owner,
                   const std::function<LocationWindow *(const QString &)> &peer = {});
    ~LocationWindow() override;

    // The window now stands where the program put it; a move away from there is the player's, and is
    // remembered in positions when the window closes or goes.
    void placedAt(const QPoint &topLeft, const std::shared_ptr<PlacePositions> &positions);

    const Atlas::LocationSpec &spec() const { return m_spec; }
    QString infoText() const { return m_info; }
    void setInfoText(const QString &text);
    Atlas::CellState state() const { return m_state; }
    // The cell last named by a hotspot under the pointer, at first the place's own; Ctrl+C and the context menu's
    // "Копировать координаты" put it on the clipboard as "(x,y)".
    QPoint currentCell() const { return m_cell; }
    void copyCell() const;

    LocationPicture *picture(int index) const { return m_pictures.value(index); }
    QLabel *menuItem(int index) const { return m_items.value(index); }
    int menuItemCount() const { return int(m_items.size()); }

    // Pointer moves, in twips from the top-left corner of what lies under the pointer.
    void hotspotMouseMove(const Atlas::Hotspot &hotspot, int x, int y);
    void pictureMouseMove(const LocationPicture *picture, int x, int y);
    void hotspotDblClick(const Atlas::Hotspot &hotspot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rememberWhereMoved();
    void watch(QWidget *control, Atlas::Reaction reaction, const QString &sentence = QString());
    void react(Atlas::Reaction reaction, const QString &sentence);
    void highlightItem(int index);
    void setItemHighlighted(int index, bool on);

    struct Watched
    {
        Atlas::Reaction reaction;
        QString sentence;
        int item; // menu item index, or -1
    };

    const Atlas::LocationSpec m_spec;
    Atlas::CellState m_state;
    QPoint m_cell;
    QString m_info;
    QGroupBox *m_infoFrame = nullptr; // Frame1 "Информация"
    QLabel *m_infoLabel = nullptr;    // Label_Info
    QList<LocationPicture *> m_pictures;
    QList<QLabel *> m_items;
    QList<bool> m_highlighted;
    std::map<QObject *, Watched> m_watched;
    std::optional<QPoint> m_placedAt;
    std::shared_ptr<PlacePositions> m_positions;
};

// The location windows of one map: each is created on its first opening and lives as long as this object.
class LocationWindows
{
public:
    using Lookup = std::function<const Atlas::LocationSpec *(const QString &)>;

    // Windows are owned by the owner's window; lookup finds a place's data (the built-in places by default).
    explicit LocationWindows(QWidget *owner, Lookup lookup = {});
    ~LocationWindows();

    // Shows the place's window modeless, creating it first, or brings it to the front when it is open. A place
    // that has no data opens nothing: nullptr. A window that is not open yet goes where the player last left it,
    // or else beside anchor (a rectangle in screen pixels, such as the landmark that opened it), clear of it and
    // of the keepClear rectangles, inside the screen's free area.
    LocationWindow *open(const QString &formName, const QRect &anchor = QRect(),
                         const QList<QRect> &keepClear = {});

    // Keeps the positions the player gives the windows in the settings under this root.
    void setSettingsRoot(const Settings::Root &root) { m_positions->setSettingsRoot(root); }

    // The place's window, created hidden when it does not exist yet; nullptr without data.
    LocationWindow *load(const QString &formName);

    // The window if it was ever created.
    LocationWindow *existing(const QString &formName) const;

private:
    void place(LocationWindow *w, const QRect &anchor, const QList<QRect> &keepClear);
    void watchOwner(QWidget *ownerWindow);

    QPointer<QWidget> m_owner;
    Lookup m_lookup;
    std::map<QString, QPointer<LocationWindow>> m_windows;
    // Shared with the windows, which remember where the player moved them even after this object is gone.
    std::shared_ptr<PlacePositions> m_positions = std::make_shared<PlacePositions>();
    std::unique_ptr<QObject> m_ownerWatch;
    QPointer<QWidget> m_watchedOwner;
};
