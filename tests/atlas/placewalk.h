#pragma once

// What the walks over the places share: the location windows they open, and the texts and gestures they use.
#include "atlas/locationwindow.h"
#include "support/seams.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

namespace PlaceWalk {

using Path = QList<QPoint>; // picture points in twips, walked in order

inline const QString kWall = QStringLiteral("Здесь нельзя пройти");

// A head with its monsters, one to a line below an empty one.
inline QString withMonsters(const QString &head, const QStringList &monsters)
{
    return head + QStringLiteral("\r\n\r\n") + monsters.join(QStringLiteral("\r\n"));
}

// What a double-click showed: nothing when title is empty, else exactly one information box with one OK button.
// A failed comparison ends the calling test function too (Qt Test marks it failed).
inline void checkBox(const MessageBoxSpy &spy, const QString &title, const QString &text)
{
    if (title.isEmpty()) {
        QVERIFY(spy.shown.isEmpty());
        return;
    }
    QCOMPARE(spy.shown.size(), 1);
    QCOMPARE(spy.shown[0].title, title);
    QCOMPARE(spy.shown[0].text, text);
    QCOMPARE(spy.shown[0].icon, MessageBox::Information);
    QCOMPARE(spy.shown[0].buttons, MessageBox::Ok);
}

// The menu items (2 … N) drawn red and underlined; {-1} when an item is half highlighted.
inline QList<int> highlighted(LocationWindow *w)
{
    const QColor normal = QApplication::palette().color(QPalette::ButtonText);
    QList<int> on;
    for (int i = 0; i < w->menuItemCount(); ++i) {
        QLabel *item = w->menuItem(i);
        const bool underlined = item->font().underline();
        const QColor c = item->palette().color(QPalette::WindowText);
        if (underlined != (c == QColor(255, 0, 0)) || (!underlined && c != normal))
            return {-1};
        if (underlined)
            on.append(i + 2);
    }
    return on;
}

// The places' windows for one test function, owned by a window of their own.
class Windows
{
public:
    Windows() : m_windows(std::make_unique<LocationWindows>(m_owner.get())) {}
    ~Windows() { m_windows.reset(); }

    LocationWindows &all() { return *m_windows; }

    // The place's window, shown and exposed; nullptr if it cannot be.
    LocationWindow *openShown(const QString &form)
    {
        LocationWindow *w = m_windows->open(form);
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

private:
    std::unique_ptr<QWidget> m_owner = std::make_unique<QWidget>();
    std::unique_ptr<LocationWindows> m_windows;
};

} // namespace PlaceWalk
