/*
 * Builds the update dialog and drives it from an UpdateRun. Sub_From_Form1() starts a check. If
 * the check succeeds, it fills both version frames and shows the window; if it fails, only a
 * message box appears and the unseen window is deleted. Pressing Обновить starts the update on the
 * next timer tick, and progress, failure, cancellation and success come back as signals.
 * m_checking decides whether a failure belongs to the check or to the update, and m_inMessage
 * keeps the window busy while a message box is open.
 */
#include "update/form_update.h"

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
// The title bar is 4095 - 3615 = 480 twips (32 pixels), so the notice layout's client height is
// 4770 - 480 = 4290 twips.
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
    // WhiteSpacePre keeps the text's spaces and line breaks, and the conversion escapes any markup
    // characters in it.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString kilobytes(qint64 bytes)
{
    // Rounds up: 1 to 1024 bytes show as 1, 1025 shows as 2, and zero shows as 0, with the current
    // locale's digit grouping.
    return QLocale().toString((bytes + 1023) / 1024);
}

} // namespace

Form_Update::Form_Update(const Environment &env, const UpdateSource &source, std::function<void()> openReadme,
                         QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_run(new UpdateRun(env, source, this)), m_openReadme(std::move(openReadme))
{
    setObjectName(QStringLiteral("Form_Update"));
    // With this attribute, any close (Command2's or the title bar's) destroys the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Обновление"));
    // Starts at the plain height; showNotice() enlarges it.
    setClientHeight(kClientHeight);
    TrayCompanions::add(this);

    Frame1 = new QGroupBox(QStringLiteral("Ваш компьютер"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(390, 360, 2655, 2295));
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("Версия программы: "), 120, 360);
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("Версия данных: "), 120, 840);
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("Идёт обновление... "), 240, 1560);
    Label9->hide();
    // The download's progress, shown while the update runs.
    LabelProgress = addLabel(Frame1, "LabelProgress", QString(), 240, 1800);
    LabelProgress->hide();
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Twips::rect(240, 2040, 2175, 150));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Frame2 = new QGroupBox(QStringLiteral("Обновление"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Twips::rect(3390, 360, 2655, 2295));
    Label3 = addLabel(Frame2, "Label3", QStringLiteral("Версия программы: "), 120, 360);
    Label4 = addLabel(Frame2, "Label4", QStringLiteral("Версия данных: "), 120, 840);
    Label5 = addLabel(Frame2, "Label5", QStringLiteral("Размер обновления: "), 120, 1320);

    Command1 = new QPushButton(QStringLiteral("Обновить"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(1050, 3000, 1335, 375));
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &Form_Update::Command1_Click);

    Command2 = new QPushButton(kDecline, this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips::rect(4080, 3000, 1335, 375));
    connect(Command2, &QPushButton::clicked, this, &Form_Update::Command2_Click);

    // Both notices get the same geometry and differ only in text and name, which the loop picks by
    // the pointer it is filling.
    for (QLabel **notice : {&Label6, &Label11}) {
        *notice = new QLabel(notice == &Label6 ? kPausedNotice : kFinishedNotice, this);
        (*notice)->setObjectName(QString::fromLatin1(notice == &Label6 ? "Label6" : "Label11"));
        (*notice)->setGeometry(Twips::rect(480, 2880, 5535, 615));
        (*notice)->setWordWrap(true);
        (*notice)->setTextFormat(Qt::PlainText);
        (*notice)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Opaque, so that with both notices on the later one covers the earlier instead of mixing with it.
        (*notice)->setAutoFillBackground(true);
        (*notice)->hide();
    }

    // Hidden carriers of the server's versions from the check to the update.
    Label10 = addLabel(this, "Label10", QStringLiteral("Up_Version"), 240, 120);
    Label10->hide();
    Label12 = addLabel(this, "Label12", QStringLiteral("Up_Data_Version"), 3960, 120);
    Label12->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Form_Update::Timer1_Timer);

    connect(m_run, &UpdateRun::checked, this, &Form_Update::onChecked);
    connect(m_run, &UpdateRun::progress, this, &Form_Update::onProgress);
    connect(m_run, &UpdateRun::updated, this, &Form_Update::onUpdated);
    // One failed signal serves both the check and the update; m_checking is set by
    // Sub_From_Form1() and cleared on either outcome of the check, and it picks the handler.
    connect(m_run, &UpdateRun::failed, this, [this](const UpdateMessage &message) {
        if (m_checking)
            onCheckFailed(message);
        else
            onUpdateFailed(message);
    });
    connect(m_run, &UpdateRun::cancelled, this, &Form_Update::backToOffer);
}

QLabel *Form_Update::addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Captions carry the server's texts: never markup.
    label->setTextFormat(Qt::PlainText);
    // Only the position comes from the design; adjustSize() fits the size to the caption, and
    // append() refits it as the text grows.
    label->move(Twips::point(left, top));
    label->adjustSize();
    return label;
}

void Form_Update::append(QLabel *label, const QString &text)
{
    label->setText(label->text() + text);
    label->adjustSize();
}

void Form_Update::setClientHeight(int twips)
{
    setFixedSize(Twips::size(kClientWidth, twips));
}

void Form_Update::centre()
{
    // Centres the window on its parent's screen when it has a parent, using the screen's full
    // geometry.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.center() - rect().center());
}

void Form_Update::showNotice(QLabel *notice)
{
    // Both notices stand in the same place below the frames, and the buttons move down under them.
    notice->show();
    // The new height and the button positions are absolute, so calling this for the second notice
    // changes nothing beyond showing it.
    setClientHeight(kNoticeHeight);
    // 3720 twips is 248 pixels, down from the buttons' 3000 twips (200 pixels).
    Command1->move(Command1->x(), Twips::toPixels(kNoticeButtonTop));
    Command2->move(Command2->x(), Twips::toPixels(kNoticeButtonTop));
}

bool Form_Update::isBusy() const
{
    // Busy covers the run itself, an open message box, and the half-second gap between the press
    // and the update's start.
    return m_run->isBusy() || m_inMessage || Timer1->isActive();
}

void Form_Update::Sub_From_Form1()
{
    // Set before check(), so that even a failure emitted during the call is routed to
    // onCheckFailed().
    m_checking = true;
    m_run->check();
}

void Form_Update::onCheckFailed(const UpdateMessage &message)
{
    m_checking = false;
    Q_EMIT checkFailed();
    // The window is never shown; it goes once the player has read why. Meanwhile it counts as busy, so that no
    // new check (the reminder's, say) discards it under its own message box.
    QPointer<Form_Update> self(this);
    m_inMessage = true;
    MessageBox::show(parentWidget(), MessageBox::Critical, message.title, message.text, MessageBox::Ok);
    // If the window was destroyed while the box was open, self is null and no member is touched.
    if (!self)
        return;
    m_inMessage = false;
    deleteLater();
}

void Form_Update::onChecked()
{
    m_checking = false;
    const Manifest &manifest = m_run->manifest();
    const LocalVersions &local = m_run->local();
    const UpdatePlan &plan = m_run->plan();

    // The stored form travels with the window, as it is written after the update.
    Label10->setText(Versions::versionText(manifest.ServerVersion));
    Label12->setText(Versions::dataVersionText(manifest.ServerDataVersion));

    append(Label1, Versions::versionForDisplay(local.version));
    append(Label2, Versions::dataVersionText(local.dataVersion));
    append(Label3, Versions::versionForDisplay(manifest.ServerVersion));
    append(Label4, Versions::dataVersionText(manifest.ServerDataVersion));
    append(Label5, QString::number(manifest.size) + QLatin1Char(' ') + manifest.unit);

    // Only the value 1 turns a notice on; any other value leaves it hidden.
    if (manifest.pausedNotice == 1)
        showNotice(Label6);
    if (manifest.finishedNotice == 1)
        showNotice(Label11);

    // The button turns on only when the plan offers something, and change notes go only on the
    // labels whose version is newer.
    Command1->setEnabled(plan.offered());
    if (plan.offered() && plan.dataNewer)
        Label4->setToolTip(plainToolTip(QLatin1Char(' ') + manifest.dataChanges + QLatin1Char(' ')));
    if (plan.offered() && plan.programNewer)
        Label3->setToolTip(plainToolTip(QLatin1Char(' ') + manifest.programChanges + QLatin1Char(' ')));

    centre();
    show();
    activateWindow();
}

void Form_Update::Command1_Click()
{
    // The work starts on the next tick, once the player can see that it is running.
    Label9->show();
    Command1->setEnabled(false);
    Command2->setText(kCancel);
    Timer1->start();
}

void Form_Update::Command2_Click()
{
    // While the update runs the button is "Отмена": the download ends at once and the offer stands again.
    if (Timer1->isActive() || m_run->isBusy()) {
        // An active timer means Обновить was pressed but the update has not started; stopping it
        // keeps update() from running later.
        Timer1->stop();
        m_run->cancel();
        backToOffer();
        return;
    }
    close();
}

void Form_Update::closeEvent(QCloseEvent *event)
{
    // Closing ends a running download at once; the run leaves nothing behind.
    Timer1->stop();
    m_run->cancel();
    event->accept();
}

void Form_Update::backToOffer()
{
    Label9->hide();
    LabelProgress->hide();
    ProgressBar1->hide();
    Command2->setText(kDecline);
    // The button turns on again only when the plan offers an update and nothing is running.
    Command1->setEnabled(m_run->plan().offered() && !m_run->isBusy());
}

void Form_Update::onProgress(qint64 received, qint64 total)
{
    // Only the update's downloads are worth showing; the check's are a few hundred bytes.
    if (m_checking)
        return;
    LabelProgress->setText(
        total > 0 ? QStringLiteral("Скачано %1 из %2 КБ").arg(kilobytes(received), kilobytes(total))
                  : QStringLiteral("Скачано %1 КБ").arg(kilobytes(received)));
    LabelProgress->adjustSize();
    LabelProgress->show();
    if (total > 0) {
        ProgressBar1->setRange(0, 1000);
        // Measured in thousandths: 512000 of 2048000 bytes gives 250; the clamp holds the value to
        // 0..1000 even if received exceeds total.
        ProgressBar1->setValue(int(qBound(qint64(0), received * 1000 / total, qint64(1000))));
    } else {
        // A range of 0..0 makes QProgressBar show a busy indicator while the total is unknown.
        ProgressBar1->setRange(0, 0);
    }
    ProgressBar1->show();
}

void Form_Update::onUpdateFailed(const UpdateMessage &message)
{
    // The offer is restored before the box so it shows behind it. It is restored again afterwards,
    // once m_inMessage is clear, because the run's state may have changed while the box was open.
    backToOffer();
    QPointer<Form_Update> self(this);
    m_inMessage = true;
    MessageBox::show(parentWidget(), MessageBox::Critical, message.title, message.text, MessageBox::Ok);
    if (!self)
        return;
    m_inMessage = false;
    backToOffer();
}

void Form_Update::Timer1_Timer()
{
    // One press of "Обновить", one run.
    Timer1->stop();
    m_run->update();
}

void Form_Update::onUpdated(const QString &warning)
{
    // Copied into locals first, because the window may be destroyed while the message box is open
    // and the readme call must still be possible.
    const bool programNewer = m_run->plan().programNewer;
    const std::function<void()> openReadme = m_openReadme;
    backToOffer();
    // After a finished update the button stays off, so this window cannot start the same update
    // again.
    Command1->setEnabled(false);
    hide();
    QString text = QStringLiteral("Обновлено! Необходимо перезапустить программу.");
    // The warning goes on its own line after a CR LF, the program's line break.
    if (!warning.isEmpty())
        text += QStringLiteral("\r\n") + warning;
    QPointer<Form_Update> self(this);
    m_inMessage = true;
    MessageBox::show(parentWidget(), MessageBox::Exclamation, QStringLiteral("Обновление"), text,
                     MessageBox::Ok);
    if (self)
        m_inMessage = false;
    // The readme opens only when the program itself was newer, not after a data-only update.
    if (programNewer && openReadme)
        openReadme();
}
