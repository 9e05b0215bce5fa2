#pragma once

#include <QDialog>

class ClickLabel;
class QLabel;
class QPushButton;

// "О программе...": the program's name and version, a credit line, a picture and the author's site.
class about : public QDialog
{
    Q_OBJECT
public:
    explicit about(QWidget *parent = nullptr);

    void Label3_Click();
    // The OK button (named "сmn_Ok", with a Cyrillic first letter) closes and discards the window.
    void cmnOk_Click();

private:
    QLabel *Label1;
    QLabel *Label2;
    ClickLabel *Label3;
    QLabel *Image1;
    QPushButton *cmnOk;
};
