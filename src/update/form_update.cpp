#include "update/form_update.h"

#include "platform/clock.h"
#include "platform/companions.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "update/manifest.h"
#include "update/programfile.h"
#include "update/versions.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kClientWidth = 6435;
constexpr int kClientHeight = 3615;
// The designs give outer heights; the title bar takes this much of them.
constexpr int kTitleBar = 4095 - kClientHeight;
constexpr int kNoticeHeight = 4770 - kTitleBar;
constexpr int kNoticeButtonTop = 3720;

// A program larger than this is no handbook.
constexpr qint64 kMaxProgramBytes = 512LL * 1024 * 1024;
constexpr qint64 kMaxReadmeBytes = 4 * 1024 * 1024;

const QString kCheckErrorTitle = QStringLiteral("Ошибка проверки");
const QString kCheckErrorText =
    QStringLiteral("Произошла ошибка при проверке обновления! Возможно, компьютер не "
                   "подключен к Интернету.\r\nИли не удаётся соединиться с сервером. "
                   "Попробуйте позже.");
const QString kPausedNotice =
    QStringLiteral("Автор приносит извинения: по разным причинам новые обновления "
                   "справочника какое-то время выходить не будут. Спасибо за терпение!");
const QString kFinishedNotice =
    QStringLiteral("Автор приносит извинения: обновлений этой программы больше не "
                   "будет. Скорее всего, автор перестал играть в Дреммарскую Зону. "
                   "Спасибо всем, кто пользовался справочником!");

QString readSetting(const Environment &env, const QString &name)
{
    return Settings::ReadSetting(env.settingsRoot, Settings::kKeyPath, name).toString();
}

void writeSetting(const Environment &env, const QString &name, const QString &value)
{
    Settings::WriteSetting(env.settingsRoot, Settings::kKeyPath, name, value, Settings::TypeString);
}

} // namespace

Form_Update::Form_Update(const UpdateContext &context, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("Form_Update"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Обновление"));
    setClientHeight(kClientHeight);
    TrayCompanions::add(this);

    Frame1 = new QGroupBox(QStringLiteral("Ваш компьютер"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(390, 360, 2655, 2295));
    Label1 = addLabel(Frame1, "Label1", QStringLiteral("Версия программы: "), 120, 360);
    Label2 = addLabel(Frame1, "Label2", QStringLiteral("Версия данных: "), 120, 840);
    Label9 = addLabel(Frame1, "Label9", QStringLiteral("Идёт обновление... "), 240, 1560);
    Label9->hide();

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

    Command2 = new QPushButton(QStringLiteral("Не обновлять"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips::rect(4080, 3000, 1335, 375));
    connect(Command2, &QPushButton::clicked, this, &Form_Update::Command2_Click);

    for (QLabel **notice : {&Label6, &Label11}) {
        *notice = new QLabel(notice == &Label6 ? kPausedNotice : kFinishedNotice, this);
        (*notice)->setObjectName(QString::fromLatin1(notice == &Label6 ? "Label6" : "Label11"));
        (*notice)->setGeometry(Twips::rect(480, 2880, 5535, 615));
        (*notice)->setWordWrap(true);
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
}

QLabel *Form_Update::addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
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
    setClientHeight(kNoticeHeight);
    Command1->move(Command1->x(), Twips::toPixels(kNoticeButtonTop));
    Command2->move(Command2->x(), Twips::toPixels(kNoticeButtonTop));
}

bool Form_Update::Sub_From_Form1()
{
    // The day is recorded before anything is fetched, so the reminder waits its fortnight whatever happens next.
    writeSetting(m_context.env, Settings::kUpDate, Clock::today().toString(Qt::ISODate));
    DownloadFile(m_context.fileUrl(QStringLiteral("update.txt")).toString(),
                 m_context.localFile(UpdateFiles::kManifest), Manifest::kMaxBytes);
    return ParseManifest();
}

bool Form_Update::DownloadFile(const QString &url, const QString &localFile, qint64 maxBytes)
{
    Downloader::Options options;
    options.timeoutMs = m_context.timeoutMs;
    options.maxBytes = maxBytes;
    // Before the window is shown the check blocks the window that started it.
    QWidget *blocked = isVisible() ? this : parentWidget();
    return Downloader::fetch(blocked, QUrl(url), localFile, options) == Downloader::Ok;
}

bool Form_Update::ParseManifest()
{
    const QString file = m_context.localFile(UpdateFiles::kManifest);
    std::optional<Manifest> manifest;
    if (QFile::exists(file)) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            manifest = Manifest::parse(f.read(Manifest::kMaxBytes + 1));
        f.close();
        QFile::remove(file);
    }
    if (!manifest) {
        if (!m_context.silent)
            MessageBox::show(parentWidget(), MessageBox::Critical, kCheckErrorTitle, kCheckErrorText,
                             MessageBox::Ok);
        return false;
    }

    const float LocalVersion = Versions::readVersion(readSetting(m_context.env, Settings::kVersion));
    const quint8 LocalDataVersion =
        Versions::readDataVersion(readSetting(m_context.env, Settings::kDataVersion));
    const float ServerVersion = manifest->ServerVersion;
    const quint8 ServerDataVersion = manifest->ServerDataVersion;

    // The stored form travels to the update, so it is written back exactly so.
    Label10->setText(Versions::versionText(ServerVersion));
    Label12->setText(Versions::dataVersionText(ServerDataVersion));

    append(Label1, Versions::versionForDisplay(LocalVersion));
    append(Label2, Versions::dataVersionText(LocalDataVersion));
    append(Label3, Versions::versionForDisplay(ServerVersion));
    append(Label4, Versions::dataVersionText(ServerDataVersion));
    append(Label5, QString::number(manifest->size) + QLatin1Char(' ') + manifest->unit);

    if (manifest->pausedNotice == 1)
        showNotice(Label6);
    if (manifest->finishedNotice == 1)
        showNotice(Label11);

    const bool programNewer = ServerVersion > LocalVersion;
    const bool dataNewer = ServerDataVersion > LocalDataVersion;
    if (programNewer || dataNewer)
        Command1->setEnabled(true);
    if (dataNewer)
        Label4->setToolTip(QLatin1Char(' ') + manifest->dataChanges + QLatin1Char(' '));
    if (programNewer)
        Label3->setToolTip(QLatin1Char(' ') + manifest->programChanges + QLatin1Char(' '));

    centre();
    show();
    activateWindow();
    return true;
}

void Form_Update::Command1_Click()
{
    // The work starts on the next tick, once the player can see that it is running.
    Label9->show();
    Command1->setEnabled(false);
    Timer1->start();
}

void Form_Update::Command2_Click()
{
    close();
}

void Form_Update::closeEvent(QCloseEvent *event)
{
    // The window cannot go away under a running update.
    if (m_working)
        event->ignore();
    else
        event->accept();
}

QString Form_Update::replaceProgram()
{
    const QString dir = m_context.env.programDir;
    if (!ProgramFile::canWriteIn(dir))
        return QStringLiteral("Нет права на запись в папку программы.");

    const QString newFile = m_context.localFile(UpdateFiles::kNewProgram);
    Downloader::Options options;
    options.timeoutMs = m_context.timeoutMs;
    options.maxBytes = kMaxProgramBytes;
    switch (Downloader::fetch(this, m_context.fileUrl(QStringLiteral("program.exe")), newFile, options)) {
    case Downloader::Ok:
        break;
    case Downloader::Timeout:
        return QStringLiteral("Сервер обновлений не ответил вовремя.");
    case Downloader::WriteError:
        return QStringLiteral("Не удалось записать файл в папку программы.");
    default:
        return QStringLiteral("Не удалось скачать новую версию программы.");
    }

    switch (ProgramFile::swap(dir, m_context.env.programPath, newFile)) {
    case ProgramFile::Swapped:
        return {};
    case ProgramFile::NotRunnable:
        return QStringLiteral("Скачанный файл не является программой для этого компьютера.");
    default:
        return QStringLiteral("Не удалось заменить файл программы.");
    }
}

void Form_Update::reportFailure(const QString &reason)
{
    MessageBox::show(this, MessageBox::Critical, QStringLiteral("Ошибка обновления"),
                     QStringLiteral("Обновление не выполнено. ") + reason +
                         QStringLiteral("\r\nПрограмма осталась прежней. Попробуйте обновиться позже."),
                     MessageBox::Ok);
}

void Form_Update::Timer1_Timer()
{
    // One press of "Обновить", one run.
    Timer1->stop();
    if (m_working)
        return;
    m_working = true;

    const Environment &env = m_context.env;
    const float LocalVersion = Versions::readVersion(readSetting(env, Settings::kVersion));
    const quint8 LocalDataVersion = Versions::readDataVersion(readSetting(env, Settings::kDataVersion));
    const quint8 ServerDataVersion = Versions::readDataVersion(Label12->text());
    const float ServerVersion = Versions::readVersion(Label10->text());
    const bool programNewer = ServerVersion > LocalVersion;

    if (programNewer || ServerDataVersion > LocalDataVersion) {
        const QString failure = replaceProgram();
        if (!failure.isEmpty()) {
            reportFailure(failure);
            Label9->hide();
            Command1->setEnabled(true);
            m_working = false;
            return;
        }
        writeSetting(env, Settings::kVersion, Label10->text());
        writeSetting(env, Settings::kDataVersion, Label12->text());
        // The readme is replaced in one step once the new one has arrived whole; the old one stays otherwise.
        if (programNewer)
            DownloadFile(m_context.fileUrl(UpdateFiles::kReadme).toString(), env.readmePath(),
                         kMaxReadmeBytes);
    }

    hide();
    MessageBox::show(parentWidget(), MessageBox::Exclamation, QStringLiteral("Обновление"),
                     QStringLiteral("Обновлено! Необходимо перезапустить программу."), MessageBox::Ok);
    m_working = false;
    if (programNewer && m_context.openReadme)
        m_context.openReadme();
}
