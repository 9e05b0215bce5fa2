#pragma once

#include "atlas/locationmodel.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

class QGroupBox;
class QLabel;
class LocationWindow;

// One picture box of a location window: it draws its picture and the pictures its hotspots carry, and turns
// pointer moves, tooltips and double-clicks into the hotspot under the pointer, front to back.
class LocationPicture : public QWidget
{
    Q_OBJECT
public:
    LocationPicture(const Atlas::PictureSpec &spec, LocationWindow *window);

    const Atlas::PictureSpec &spec() const { return m_spec; }
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);

    // The hotspot under a point in logical pixels of this box, or nullptr.
    const Atlas::Hotspot *hotspotAt(QPointF pos) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const Atlas::PictureSpec &m_spec;
    LocationWindow *m_window;
    QPixmap m_pixmap;
    std::map<QString, QPixmap> m_carried;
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

private:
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
    QGroupBox *m_frame = nullptr;
    QLabel *m_label = nullptr;
    QList<LocationPicture *> m_pictures;
    QList<QLabel *> m_items;
    QList<bool> m_highlighted;
    std::map<QObject *, Watched> m_watched;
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
    // that has no data opens nothing: nullptr.
    LocationWindow *open(const QString &formName);

    // The place's window, created hidden when it does not exist yet; nullptr without data.
    LocationWindow *load(const QString &formName);

    // The window if it was ever created.
    LocationWindow *existing(const QString &formName) const;

private:
    QPointer<QWidget> m_owner;
    Lookup m_lookup;
    std::map<QString, QPointer<LocationWindow>> m_windows;
};
