#pragma once

#include "update/updatecontext.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The update window: the local and the server's versions side by side, the update's size, the server's notices,
// and the buttons to update or not. Made afresh for every check; closing it discards it.
class Form_Update : public QWidget
{
    Q_OBJECT
public:
    Form_Update(const UpdateContext &context, QWidget *parent = nullptr);

    // The check: records the day, fetches the manifest and shows the window or the error. False when the window
    // was not shown.
    bool Sub_From_Form1();
    bool DownloadFile(const QString &url, const QString &localFile, qint64 maxBytes = -1);
    bool ParseManifest();

    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();

    QGroupBox *Frame1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label9;
    QGroupBox *Frame2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *Command1;
    QPushButton *Command2;
    QLabel *Label6;
    QLabel *Label11;
    QLabel *Label10;
    QLabel *Label12;
    QTimer *Timer1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top);
    void append(QLabel *label, const QString &text);
    void showNotice(QLabel *notice);
    void setClientHeight(int twips);
    void centre();
    // Downloads and swaps in the new program; an empty text when it worked, else why it did not.
    QString replaceProgram();
    void reportFailure(const QString &reason);

    UpdateContext m_context;
    bool m_working = false;
};
