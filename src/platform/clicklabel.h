#pragma once

#include <QLabel>

class QAction;
class QCursor;

// A label that acts on a click of the left button (press and release over it), as link labels and emblems do.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
    ClickLabel(const QString &text, QWidget *parent = nullptr);

    // Marks the label as a link: the hand-shaped link cursor of the program.
    void setLinkCursor();

    // The web address the label opens: its context menu offers "Копировать адрес", which puts the address on
    // the clipboard as plain text, for a player whose browser the link could not reach.
    void setLinkAddress(const QString &address);
    QString linkAddress() const { return m_address; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_pressed = false;
    QString m_address;
    QAction *m_copyAddress = nullptr;
};

// The program's link cursor: 32 × 32, hot spot at (7,1).
QCursor linkCursor();
