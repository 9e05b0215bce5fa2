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
class UpdateWindow : public QWidget
{
    Q_OBJECT
public:
    UpdateWindow(const Environment &env, const UpdateSource &source, std::function<void()> openReadme,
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

    // The controls, with the object names of the window design.
    QGroupBox *localFrame;            // Frame1
    QLabel *localProgramVersion;      // Label1
    QLabel *localDataVersion;         // Label2
    QLabel *updatingNote;             // Label9
    QLabel *progressLine;             // LabelProgress
    QProgressBar *progressBar;        // ProgressBar1
    QGroupBox *serverFrame;           // Frame2
    QLabel *serverProgramVersion;     // Label3
    QLabel *serverDataVersion;        // Label4
    QLabel *updateSize;               // Label5
    QPushButton *updateButton;        // Command1
    QPushButton *closeButton;         // Command2
    QLabel *pauseNotice;              // Label6
    QLabel *endNotice;                // Label11
    QLabel *serverVersionCarrier;     // Label10
    QLabel *serverDataVersionCarrier; // Label12
    QTimer *updateTimer;              // Timer1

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
    // Shows an error while the window counts as busy (a check must not discard it under its own message box);
    // false when the window went away meanwhile.
    bool showMessage(const UpdateMessage &message);
    void backToOffer();

    UpdateRun *m_run;
    std::function<void()> m_openReadme;
    bool m_checking = false;
    bool m_inMessage = false;
};
