/*
 * Builds the update dialog in code from twips coordinates and drives it from the signals of its
 * UpdateRun. Sub_From_Form1 starts the check, and onChecked fills the two frames and shows the
 * window. The update button arms a half-second timer whose first tick starts the update; progress,
 * success, failure and cancellation come back as signals. m_checking tells a check's failure and
 * progress apart from an update's. m_inMessage and QPointer guards keep the window counted as busy
 * while a modal message box runs, and keep its state untouched if it was deleted meanwhile;
 * closing the window deletes it.
 */
#include "update/updatewindow.h"

#include "platform/companions.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "update/versions.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace {

constexpr int kClientWidth = 6435;
constexpr int kClientHeight = 3615;
// The designs give outer heights; the title bar takes this much of them.
constexpr int kTitleBar = 4095 - kClientHeight;
// The notice layout's outer height 4770 less the 480-twip title bar gives a client height of 4290
// twips.
constexpr int kNoticeHeight = 4770 - kTitleBar;
constexpr int kNoticeButtonTop = 3720;

const QString kDecline = QStringLiteral("Не обновлять");
const QString kCancel = QStringLiteral("Отмена");
const QString kPausedNotice =
    QStringLiteral("Автор приносит извинения: по разным причинам новые обновления "
                   "справочника какое-то время выходить не будут. Спасибо за терпение!");
const QString kFinishedNotice =
    QStringLiteral("Автор приносит извинения: обновлений этой программы больше не "
                   "будет. Скорее всего, автор перестал играть в Дреммарскую Зону. "
                   "Спасибо всем, кто пользовался справочником!");

// A text from outside as a tooltip that shows it literally, whatever it holds.
QString plainToolTip(const QString &text)
{
    // Tooltips may treat text as rich text; converting with WhiteSpacePre escapes any markup and
    // keeps the server's spacing and line breaks.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString kilobytes(qint64 bytes)
{
    // Rounds up to whole kilobytes, grouped per the user's locale: 0 bytes gives 0, 1 byte and
    // 1024 bytes give 1, and 1025 bytes give 2.
    return QLocale().toString((bytes + 1023) / 1024);
}

} // namespace

UpdateWindow::UpdateWindow(const Environment &env, const UpdateSource &source,
                           std::function<void()> openReadme, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_run(new UpdateRun(env, source, this)), m_openReadme(std::move(openReadme))
{
    setObjectName(QStringLiteral("Form_Update"));
    // Closing the window deletes it, which is how each check ends up with a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Обновление"));
    setClientHeight(kClientHeight);
    // Registered so that it hides with the main window when that goes to the tray.
    TrayCompanions::add(this);

    localFrame = new QGroupBox(QStringLiteral("Ваш компьютер"), this);
    localFrame->setObjectName(QStringLiteral("Frame1"));
    localFrame->setGeometry(Twips::rect(390, 360, 2655, 2295));
    localProgramVersion = addLabel(localFrame, "Label1", QStringLiteral("Версия программы: "), 120, 360);
    localDataVersion = addLabel(localFrame, "Label2", QStringLiteral("Версия данных: "), 120, 840);
    updatingNote = addLabel(localFrame, "Label9", QStringLiteral("Идёт обновление... "), 240, 1560);
    updatingNote->hide();
    // The download's progress, shown while the update runs.
    progressLine = addLabel(localFrame, "LabelProgress", QString(), 240, 1800);
    progressLine->hide();
    progressBar = new QProgressBar(localFrame);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setGeometry(Twips::rect(240, 2040, 2175, 150));
    progressBar->setTextVisible(false);
    progressBar->hide();

    serverFrame = new QGroupBox(QStringLiteral("Обновление"), this);
    serverFrame->setObjectName(QStringLiteral("Frame2"));
    serverFrame->setGeometry(Twips::rect(3390, 360, 2655, 2295));
    serverProgramVersion = addLabel(serverFrame, "Label3", QStringLiteral("Версия программы: "), 120, 360);
    serverDataVersion = addLabel(serverFrame, "Label4", QStringLiteral("Версия данных: "), 120, 840);
    updateSize = addLabel(serverFrame, "Label5", QStringLiteral("Размер обновления: "), 120, 1320);

    updateButton = new QPushButton(QStringLiteral("Обновить"), this);
    updateButton->setObjectName(QStringLiteral("Command1"));
    updateButton->setGeometry(Twips::rect(1050, 3000, 1335, 375));
    // Stays disabled until onChecked finds an update that is offered.
    updateButton->setEnabled(false);
    connect(updateButton, &QPushButton::clicked, this, &UpdateWindow::Command1_Click);

    closeButton = new QPushButton(kDecline, this);
    closeButton->setObjectName(QStringLiteral("Command2"));
    closeButton->setGeometry(Twips::rect(4080, 3000, 1335, 375));
    connect(closeButton, &QPushButton::clicked, this, &UpdateWindow::Command2_Click);

    // A single loop builds both notices; comparing the pointer-to-pointer picks each notice's text
    // and object name. Both share one rectangle, and endNotice is created later, so it lies above
    // pauseNotice.
    for (QLabel **notice : {&pauseNotice, &endNotice}) {
        *notice = new QLabel(notice == &pauseNotice ? kPausedNotice : kFinishedNotice, this);
        (*notice)->setObjectName(QString::fromLatin1(notice == &pauseNotice ? "Label6" : "Label11"));
        (*notice)->setGeometry(Twips::rect(480, 2880, 5535, 615));
        (*notice)->setWordWrap(true);
        (*notice)->setTextFormat(Qt::PlainText);
        (*notice)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Opaque, so that with both notices on the later one covers the earlier instead of mixing with it.
        (*notice)->setAutoFillBackground(true);
        (*notice)->hide();
    }

    // Hidden carriers of the server's versions from the check to the update.
    serverVersionCarrier = addLabel(this, "Label10", QStringLiteral("Up_Version"), 240, 120);
    serverVersionCarrier->hide();
    serverDataVersionCarrier = addLabel(this, "Label12", QStringLiteral("Up_Data_Version"), 3960, 120);
    serverDataVersionCarrier->hide();

    updateTimer = new QTimer(this);
    updateTimer->setObjectName(QStringLiteral("Timer1"));
    // The timer is not single-shot; Timer1_Timer stops it on its first tick.
    updateTimer->setInterval(500);
    connect(updateTimer, &QTimer::timeout, this, &UpdateWindow::Timer1_Timer);

    connect(m_run, &UpdateRun::checked, this, &UpdateWindow::onChecked);
    connect(m_run, &UpdateRun::progress, this, &UpdateWindow::onProgress);
    connect(m_run, &UpdateRun::updated, this, &UpdateWindow::onUpdated);
    // UpdateRun has one failure signal for both phases, so m_checking, set in Sub_From_Form1 and
    // cleared on the check's outcome, decides whether it is the check's error or the update's.
    connect(m_run, &UpdateRun::failed, this, [this](const UpdateMessage &message) {
        if (m_checking)
            onCheckFailed(message);
        else
            onUpdateFailed(message);
    });
    // A cancellation restores the buttons exactly as Command2_Click does.
    connect(m_run, &UpdateRun::cancelled, this, &UpdateWindow::backToOffer);
}

QLabel *UpdateWindow::addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Captions carry the server's texts: never markup.
    label->setTextFormat(Qt::PlainText);
    label->move(Twips::point(left, top));
    // Sizes the label to its caption, since labels here are placed by position only.
    label->adjustSize();
    return label;
}

void UpdateWindow::append(QLabel *label, const QString &text)
{
    // Appends to the caption, for example "Версия данных: " followed by the number, and refits the
    // label to the longer text.
    label->setText(label->text() + text);
    label->adjustSize();
}

void UpdateWindow::setClientHeight(int twips)
{
    // The width is always the design's; only the height changes, so the user cannot resize the
    // window.
    setFixedSize(Twips::size(kClientWidth, twips));
}

void UpdateWindow::centre()
{
    // Prefers the main window's screen, so the dialog opens on the screen where the player is
    // working.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Centres the client rectangle on the whole screen geometry, not the available area; the frame
    // is not included in the calculation.
    move(area.center() - rect().center());
}

void UpdateWindow::showNotice(QLabel *notice)
{
    // Both notices stand in the same place below the frames, and the buttons move down under them.
    notice->show();
    // Safe to call for both notices: the second call sets the same height and the same button
    // positions again.
    setClientHeight(kNoticeHeight);
    updateButton->move(updateButton->x(), Twips::toPixels(kNoticeButtonTop));
    closeButton->move(closeButton->x(), Twips::toPixels(kNoticeButtonTop));
}

bool UpdateWindow::isBusy() const
{
    // A pressed update still waiting for its timer tick counts as busy, as does an open message
    // box, even when the run itself is idle.
    return m_run->isBusy() || m_inMessage || updateTimer->isActive();
}

void UpdateWindow::Sub_From_Form1()
{
    // Set before the check starts, so that a failure signalled at once is still routed to
    // onCheckFailed.
    m_checking = true;
    m_run->check();
}

void UpdateWindow::onCheckFailed(const UpdateMessage &message)
{
    m_checking = false;
    // Emitted before the message box, so listeners learn of the failure without waiting for the
    // player to dismiss it.
    Q_EMIT checkFailed();
    // The window is never shown; it goes once the player has read why. Meanwhile it counts as busy, so that no
    // new check (the reminder's, say) discards it under its own message box.
    if (showMessage(message))
        deleteLater();
}

void UpdateWindow::onChecked()
{
    m_checking = false;
    const Manifest &manifest = m_run->manifest();
    const LocalVersions &local = m_run->local();
    const UpdatePlan &plan = m_run->plan();

    // The stored form travels with the window, as it is written after the update.
    serverVersionCarrier->setText(Versions::versionText(manifest.ServerVersion));
    serverDataVersionCarrier->setText(Versions::dataVersionText(manifest.ServerDataVersion));

    append(localProgramVersion, Versions::versionForDisplay(local.version));
    append(localDataVersion, Versions::dataVersionText(local.dataVersion));
    append(serverProgramVersion, Versions::versionForDisplay(manifest.ServerVersion));
    append(serverDataVersion, Versions::dataVersionText(manifest.ServerDataVersion));
    append(updateSize, QString::number(manifest.size) + QLatin1Char(' ') + manifest.unit);

    // Only the value 1 shows a notice. With both flags set, endNotice ends up on top and covers
    // the paused notice.
    if (manifest.pausedNotice == 1)
        showNotice(pauseNotice);
    if (manifest.finishedNotice == 1)
        showNotice(endNotice);

    // Change notes are attached only when an update is offered, and only to the part that is
    // newer. The text is padded with a space on each side.
    updateButton->setEnabled(plan.offered());
    if (plan.offered() && plan.dataNewer)
        serverDataVersion->setToolTip(
            plainToolTip(QLatin1Char(' ') + manifest.dataChanges + QLatin1Char(' ')));
    if (plan.offered() && plan.programNewer)
        serverProgramVersion->setToolTip(
            plainToolTip(QLatin1Char(' ') + manifest.programChanges + QLatin1Char(' ')));

    // The size is already fixed, so centring before show places the window correctly from its
    // first frame.
    centre();
    show();
    activateWindow();
}

void UpdateWindow::Command1_Click()
{
    // The work starts on the next tick, once the player can see that it is running.
    updatingNote->show();
    // Disabled at once, so that a second press cannot arm the timer twice before the update
    // starts.
    updateButton->setEnabled(false);
    closeButton->setText(kCancel);
    updateTimer->start();
}

void UpdateWindow::Command2_Click()
{
    // While the update runs the button is "Отмена": the download ends at once and the offer stands again.
    if (updateTimer->isActive() || m_run->isBusy()) {
        updateTimer->stop();
        m_run->cancel();
        backToOffer();
        return;
    }
    // close() triggers closeEvent, and WA_DeleteOnClose then deletes the window.
    close();
}

void UpdateWindow::closeEvent(QCloseEvent *event)
{
    // Closing ends a running download at once; the run leaves nothing behind.
    updateTimer->stop();
    m_run->cancel();
    event->accept();
}

void UpdateWindow::backToOffer()
{
    updatingNote->hide();
    progressLine->hide();
    progressBar->hide();
    closeButton->setText(kDecline);
    // Re-enabled only when the plan still offers an update and the run has stopped.
    updateButton->setEnabled(m_run->plan().offered() && !m_run->isBusy());
}

void UpdateWindow::onProgress(qint64 received, qint64 total)
{
    // Only the update's downloads are worth showing; the check's are a few hundred bytes.
    if (m_checking)
        return;
    progressLine->setText(
        total > 0 ? QStringLiteral("Скачано %1 из %2 КБ").arg(kilobytes(received), kilobytes(total))
                  : QStringLiteral("Скачано %1 КБ").arg(kilobytes(received)));
    progressLine->adjustSize();
    progressLine->show();
    if (total > 0) {
        // Progress is shown in thousandths: 1536 of 4096 bytes reads "2 из 4" KB, and the bar
        // stands at 375. qBound keeps a count that runs past the total at 1000.
        progressBar->setRange(0, 1000);
        progressBar->setValue(int(qBound(qint64(0), received * 1000 / total, qint64(1000))));
    } else {
        // With no known total, equal minimum and maximum put the bar into its busy indicator.
        progressBar->setRange(0, 0);
    }
    progressBar->show();
}

void UpdateWindow::onUpdateFailed(const UpdateMessage &message)
{
    // Reset before the box, so the player does not see the cancel state behind the error. If the
    // window survives the box, the reset runs again, so the buttons reflect the run's state at
    // that moment.
    backToOffer();
    if (showMessage(message))
        backToOffer();
}

bool UpdateWindow::showMessage(const UpdateMessage &message)
{
    // The message box runs its own event loop, during which the window can be deleted; the guard
    // tells whether it still exists afterwards.
    QPointer<UpdateWindow> self(this);
    m_inMessage = true;
    // Owned by the main window, so the box still has a proper parent when this dialog is hidden or
    // never shown.
    MessageBox::show(parentWidget(), MessageBox::Critical, message.title, message.text, MessageBox::Ok);
    if (!self)
        return false;
    // Cleared only on a live window; a deleted one has no member to touch.
    m_inMessage = false;
    return true;
}

void UpdateWindow::Timer1_Timer()
{
    // One press of "Обновить", one run.
    updateTimer->stop();
    m_run->update();
}

void UpdateWindow::onUpdated(const QString &warning)
{
    // Both are copied before the message box, because the window may be deleted while the box is
    // open and only these locals are used after it.
    const bool programNewer = m_run->plan().programNewer;
    const std::function<void()> openReadme = m_openReadme;
    backToOffer();
    updateButton->setEnabled(false);
    // Hidden, not closed: the window is kept, with its update button disabled, and the restart
    // message shows on its own.
    hide();
    QString text = QStringLiteral("Обновлено! Необходимо перезапустить программу.");
    if (!warning.isEmpty())
        text += QStringLiteral("\r\n") + warning;
    QPointer<UpdateWindow> self(this);
    m_inMessage = true;
    MessageBox::show(parentWidget(), MessageBox::Exclamation, QStringLiteral("Обновление"), text,
                     MessageBox::Ok);
    if (self)
        m_inMessage = false;
    // The readme opens only when the program itself was updated, not for a data-only update.
    if (programNewer && openReadme)
        openReadme();
}
