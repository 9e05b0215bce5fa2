#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QTabBar;

// A tab control whose pages cover the whole control, tab strip included, as the window designs place a page's
// controls relative to the control's own corner: a control at top 720 sits below the tabs. The strip lies above
// the pages.
class TabControl : public QWidget
{
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);

    // Adds a page; its caption may mark an access key with "&".
    void addPage(QWidget *page, const QString &caption);
    // Adds a page that is made the first time it is shown or asked for, so that the window opens without
    // waiting for pages the player may never look at.
    void addPage(std::function<QWidget *()> make, const QString &caption);
    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const { return int(m_pages.size()); }
    // The page, made now if it was waiting for its first showing.
    QWidget *page(int index);
    // The page if it has been made, else nullptr.
    QWidget *madePage(int index) const { return m_pages.value(index); }
    QTabBar *tabBar() const { return m_bar; }

Q_SIGNALS:
    // Raised after the selected page changed, with the page that was selected before.
    void pageChanged(int previous);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onCurrentChanged(int index);

    QTabBar *m_bar;
    QList<QWidget *> m_pages; // nullptr while a page waits to be made
    QList<std::function<QWidget *()>> m_makers;
    int m_current = -1;
};
