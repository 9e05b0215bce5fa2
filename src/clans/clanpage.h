#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QScrollBar;
namespace Clans {
struct Entry;
}

// The "Энциклопедия кланов" page: twenty clans in a tall frame moved by a scroll bar inside a viewport. An
// emblem opens the clan's page of the game's encyclopedia, a site address opens the clan's own site.
class ClanPage : public QWidget
{
    Q_OBJECT
public:
    explicit ClanPage(QWidget *parent = nullptr);

    // Moves the clan frame up by the scroll bar's value.
    void VScroll1_Change();
    // Button and Shift carry the buttons and keys as bits (left 1, right 2, middle 4; Shift 1, Ctrl 2, Alt 4),
    // X and Y the pointer in twips over the Stalkerz description. The right button alone gives it its tooltip.
    void Label26_MouseUp(int Button, int Shift, double X, double Y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void addEntry(const Clans::Entry &entry);
    void openLink(const QString &target);

    QFrame *m_viewport;
    QFrame *m_clanFrame;
    QScrollBar *m_scrollBar;
    QLabel *m_tipDescription = nullptr;
};
