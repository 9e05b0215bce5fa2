#pragma once

#include "find/zoneindex.h"

#include <QFrame>

class MapPage;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class LocationWindow;

namespace Find {

class MapNavigator;

// The search on the map page: a field for names and cells, a level filter for hunting grounds, and the results
// grouped by where they are. Going to a result centres and marks its cell on the map, or opens its place's
// window the way the landmark's double-click does and marks the hotspot there.
class SearchPanel : public QFrame
{
    Q_OBJECT
public:
    explicit SearchPanel(MapPage *page);

    MapNavigator *navigator() const { return m_navigator; }
    // Puts the keyboard in the search field, its text selected.
    void focusSearch();
    // Goes where a result leads.
    void activate(const Result &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void setCount(const QString &text);
    void updateShading();
    void activateItem(QTreeWidgetItem *item);
    void placeOver(const QWidget *frame);
    std::optional<Levels> range() const;
    LocationWindow *openPlace(const QString &form);
    void markInWindow(LocationWindow *window, const Result &result);

    MapPage *m_page;
    MapNavigator *m_navigator;
    QLineEdit *m_field;
    QSpinBox *m_from;
    QSpinBox *m_to;
    QPushButton *m_show;
    QLabel *m_count;
    QTreeWidget *m_tree;
    QVector<const Result *> m_found;
    std::optional<QPoint> m_typedCell;
};

} // namespace Find
