#pragma once

#include <QLabel>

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

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// The program's link cursor: 32 × 32, hot spot at (7,1).
QCursor linkCursor();
