#pragma once

#include "update/updaterun.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The update window: the local and the server's versions side by side, the update's size, the server's notices,
// and the buttons to update or not. It only shows what its run of steps (UpdateRun) found and forwards the
// player's choices to it. Made afresh for every check; closing it discards it.
class Form_Update : public QWidget
{
    Q_OBJECT
public:
    Form_Update(const Environment &env, const UpdateSource &source, std::function<void()> openReadme,
                QWidget *parent = nullptr);

    // Starts the check: the window shows once the manifest has arrived and holds, or the error is shown and the
    // window discarded.
    void Sub_From_Form1();
    // A check or an update under way (or about to start), or one of its message boxes open.
    bool isBusy() const;
    UpdateRun *run() const { return m_run; }

    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();

    QGroupBox *Frame1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label9;
    QLabel *LabelProgress;
    QProgressBar *ProgressBar1;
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

Q_SIGNALS:
    // The check ended without showing the window.
    void checkFailed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top);
    void append(QLabel *label, const QString &text);
    void showNotice(QLabel *notice);
    void setClientHeight(int twips);
    void centre();
    void onChecked();
    void onCheckFailed(const UpdateMessage &message);
    void onProgress(qint64 received, qint64 total);
    void onUpdated(const QString &warning);
    void onUpdateFailed(const UpdateMessage &message);
    void backToOffer();

    UpdateRun *m_run;
    std::function<void()> m_openReadme;
    bool m_checking = false;
    bool m_inMessage = false;
};
