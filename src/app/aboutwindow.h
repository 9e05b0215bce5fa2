#pragma once

#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

// "О программе...": the program's name and version, a credit line, a picture and the author's site.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    void Label3_Click();
    // The OK button (named "сmn_Ok", with a Cyrillic first letter) closes and discards the window.
    void cmnOk_Click();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Puts the window, frame included, in the middle of the screen the main window is on.
    void centreOnScreen();
    void centreOnceFramed();

    QLabel *m_title;
    QLabel *m_credit;
    ClickLabel *m_siteLink;
    QLabel *m_picture;
    QPushButton *m_okButton;
    // The window manager frames the window after it is shown; once it has, the window is centred again.
    bool m_centreWhenFramed = true;
};
