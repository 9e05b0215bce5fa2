#include "update/updaterun.h"

#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "update/programfile.h"
#include "update/signature.h"
#include "update/versions.h"

#include <QDir>
#include <QFile>

namespace {

// A program larger than this is no handbook.
constexpr qint64 kMaxProgramBytes = 512LL * 1024 * 1024;
constexpr qint64 kMaxReadmeBytes = 4 * 1024 * 1024;

const QString kManifestName = QStringLiteral("update.txt");
const QString kProgramName = QStringLiteral("program.exe");
const QString kSignatureSuffix = QStringLiteral(".minisig");

QString readSetting(const Environment &env, const QString &name)
{
    return Settings::ReadSetting(env.settingsRoot, Settings::kKeyPath, name).toString();
}

bool writeSetting(const Environment &env, const QString &name, const QString &value)
{
    const Settings::Key key(env.settingsRoot, Settings::kKeyPath);
    return key.isOpen() &&
           Settings::WriteValue(key, name, Settings::TypeString, value) == Settings::StatusSuccess;
}

} // namespace

const QString UpdateRun::kHighestVersion = QStringLiteral("Highest_Version");
const QString UpdateRun::kHighestDataVersion = QStringLiteral("Highest_Data_Version");

namespace UpdateMessages {

UpdateMessage notFetched()
{
    return {QStringLiteral("Ошибка проверки"),
            QStringLiteral("Произошла ошибка при проверке обновления! Возможно, компьютер не подключен к "
                           "Интернету.\r\nИли не удаётся соединиться с сервером. Попробуйте позже.")};
}

UpdateMessage badSignature(bool duringCheck)
{
    return {duringCheck ? QStringLiteral("Ошибка проверки") : QStringLiteral("Ошибка обновления"),
            QStringLiteral("Обновление не выполнено. Подпись файла не прошла проверку.")};
}

UpdateMessage unreadable()
{
    return {QStringLiteral("Ошибка проверки"),
            QStringLiteral("Произошла ошибка при проверке обновления! Сервер прислал сведения об обновлении, "
                           "которые программа не может прочитать.")};
}

UpdateMessage expired()
{
    return {QStringLiteral("Ошибка проверки"),
            QStringLiteral("Произошла ошибка при проверке обновления! Сведения об обновлении на сервере "
                           "устарели. Попробуйте позже.")};
}

UpdateMessage notUpdated(const QString &reason)
{
    return {QStringLiteral("Ошибка обновления"),
            QStringLiteral("Обновление не выполнено. ") + reason +
                QStringLiteral("\r\nПрограмма осталась прежней. Попробуйте обновиться позже.")};
}

} // namespace UpdateMessages

UpdateRun::UpdateRun(const Environment &env, const UpdateSource &source, QObject *parent)
    : QObject(parent), m_env(env), m_source(source)
{
    qRegisterMetaType<UpdateMessage>();
}

LocalVersions UpdateRun::readLocalVersions() const
{
    LocalVersions l;
    l.version = Versions::readVersion(readSetting(m_env, Settings::kVersion));
    l.dataVersion = Versions::readDataVersion(readSetting(m_env, Settings::kDataVersion));
    l.highestVersion = Versions::readVersion(readSetting(m_env, kHighestVersion));
    l.highestDataVersion = Versions::readDataVersion(readSetting(m_env, kHighestDataVersion));
    return l;
}

void UpdateRun::fetch(const QString &name, const QString &fileName, qint64 maxBytes, Then then)
{
    Downloader::Options options = m_source.transfer;
    options.maxBytes = maxBytes;
    const QUrl url = m_source.fileUrl(name);
    auto *transfer = fileName.isEmpty() ? new Downloader::Transfer(url, options, this)
                                        : new Downloader::Transfer(url, fileName, options, this);
    m_transfer = transfer;
    connect(transfer, &Downloader::Transfer::progress, this, &UpdateRun::progress);
    connect(transfer, &Downloader::Transfer::finished, this, [this, transfer, then] {
        // The next step reads the transfer's status and data; it goes once that step has run.
        transfer->deleteLater();
        if (m_transfer == transfer)
            m_transfer = nullptr;
        then(transfer);
    });
    transfer->start();
}

void UpdateRun::cancel()
{
    // At once: the transfer drops what it received (a file it was writing never appears) and no later step runs.
    Downloader::Transfer *transfer = m_transfer;
    if (!transfer)
        return;
    m_transfer = nullptr;
    transfer->disconnect(this);
    transfer->cancel();
    transfer->deleteLater();
    // Once downloaded, the new program waits beside the old one only for the signatures and the readme: it goes
    // with the update it belonged to.
    if (m_checked)
        throwAwayNewProgram();
    m_stash.clear();
    m_busy = false;
    Q_EMIT cancelled();
}

void UpdateRun::fail(const UpdateMessage &message)
{
    m_busy = false;
    Q_EMIT failed(message);
}

void UpdateRun::throwAwayNewProgram()
{
    QFile::remove(QDir(m_env.programDir).filePath(UpdateFiles::kNewProgram));
}

bool UpdateRun::stampMatches(const std::optional<QString> &comment, const QString &name,
                             bool checkExpiry) const
{
    if (!comment)
        return false;
    const std::optional<ReleaseStamp> stamp = ReleaseStamp::parse(*comment);
    return stamp && stamp->file == name && stamp->version == m_manifest.versionText &&
           stamp->data == m_manifest.dataText && (!checkExpiry || stamp->expires >= Clock::today());
}

void UpdateRun::check()
{
    if (m_busy)
        return;
    m_busy = true;
    m_checked = false;
    // The day is recorded before anything is fetched, so the reminder waits its fortnight whatever happens
    // next. Should the store refuse it, the only cost is that the reminder asks again at the next start.
    writeSetting(m_env, Settings::kUpDate, Clock::today().toString(Qt::ISODate));
    // The manifest and its signature are held in memory: nothing of a check touches the program's directory, and
    // nothing but what this check fetched is read.
    fetch(kManifestName, {}, Manifest::kMaxBytes, [this](Downloader::Transfer *manifest) {
        if (manifest->status() != Downloader::Ok) {
            fail(UpdateMessages::notFetched());
            return;
        }
        m_stash = manifest->data();
        fetch(kManifestName + kSignatureSuffix, {}, Signature::kMaxBytes, [this](Downloader::Transfer *sig) {
            const QByteArray manifestData = std::exchange(m_stash, {});
            if (sig->status() != Downloader::Ok) {
                fail(UpdateMessages::badSignature(true));
                return;
            }
            checkFetched(manifestData, sig->data());
        });
    });
}

void UpdateRun::checkFetched(const QByteArray &data, const QByteArray &minisig)
{
    // Nothing of the manifest is read before its signature holds.
    const std::optional<QString> comment = Signature::verify(m_source.publicKey, data, minisig);
    const std::optional<ReleaseStamp> stamp = comment ? ReleaseStamp::parse(*comment) : std::nullopt;
    if (!stamp || stamp->file != kManifestName) {
        fail(UpdateMessages::badSignature(true));
        return;
    }
    const std::optional<Manifest> manifest = Manifest::parse(data);
    if (!manifest) {
        fail(UpdateMessages::unreadable());
        return;
    }
    m_manifest = *manifest;
    if (!stampMatches(comment, kManifestName, false)) {
        fail(UpdateMessages::badSignature(true));
        return;
    }
    if (stamp->expires < Clock::today()) {
        fail(UpdateMessages::expired());
        return;
    }
    m_expires = stamp->expires;
    m_local = readLocalVersions();
    m_plan = UpdatePlan::decide(m_manifest, m_local);
    if (m_plan.verdict == UpdatePlan::TooFarAhead) {
        fail(UpdateMessages::unreadable());
        return;
    }
    m_checked = true;
    m_busy = false;
    Q_EMIT checked();
}

void UpdateRun::update()
{
    if (m_busy || !m_checked || !m_plan.offered())
        return;
    m_busy = true;
    // The window may have stood open since the check: a manifest past its time installs nothing.
    if (m_expires < Clock::today()) {
        fail(UpdateMessages::notUpdated(QStringLiteral("Сведения об обновлении устарели.")));
        return;
    }
    if (!ProgramFile::canWriteIn(m_env.programDir)) {
        fail(UpdateMessages::notUpdated(
            QStringLiteral("Не удаётся заменить программу: нет права на запись в папку программы.")));
        return;
    }
    const QString newFile = QDir(m_env.programDir).filePath(UpdateFiles::kNewProgram);
    fetch(kProgramName, newFile, kMaxProgramBytes, [this](Downloader::Transfer *program) {
        switch (program->status()) {
        case Downloader::Ok:
            break;
        case Downloader::Timeout:
            fail(UpdateMessages::notUpdated(QStringLiteral("Сервер обновлений не ответил вовремя.")));
            return;
        case Downloader::WriteError:
            fail(UpdateMessages::notUpdated(QStringLiteral("Не удалось записать файл в папку программы.")));
            return;
        default:
            fail(UpdateMessages::notUpdated(QStringLiteral("Не удалось скачать новую версию программы.")));
            return;
        }
        fetch(kProgramName + kSignatureSuffix, {}, Signature::kMaxBytes, [this](Downloader::Transfer *sig) {
            const QString downloaded = QDir(m_env.programDir).filePath(UpdateFiles::kNewProgram);
            if (sig->status() != Downloader::Ok ||
                !stampMatches(Signature::verifyFile(m_source.publicKey, downloaded, sig->data()),
                              kProgramName, false)) {
                throwAwayNewProgram();
                fail(UpdateMessages::badSignature(false));
                return;
            }
            programFetched();
        });
    });
}

void UpdateRun::programFetched()
{
    if (!m_plan.programNewer) {
        finishUpdate(std::nullopt);
        return;
    }
    // The readme comes before anything is renamed, so that one with a bad signature stops the whole update.
    fetch(UpdateFiles::kReadme, {}, kMaxReadmeBytes, [this](Downloader::Transfer *readme) {
        if (readme->status() != Downloader::Ok) {
            // The program stands on its own; the old readme stays.
            finishUpdate(std::nullopt);
            return;
        }
        m_stash = readme->data();
        fetch(UpdateFiles::kReadme + kSignatureSuffix, {}, Signature::kMaxBytes,
              [this](Downloader::Transfer *sig) {
                  const QByteArray text = std::exchange(m_stash, {});
                  if (sig->status() != Downloader::Ok ||
                      !stampMatches(Signature::verify(m_source.publicKey, text, sig->data()),
                                    UpdateFiles::kReadme, false)) {
                      throwAwayNewProgram();
                      fail(UpdateMessages::badSignature(false));
                      return;
                  }
                  finishUpdate(text);
              });
    });
}

void UpdateRun::finishUpdate(const std::optional<QByteArray> &readme)
{
    // The stored forms are the ones every version is read back by.
    const QString version = Versions::versionText(m_manifest.ServerVersion);
    const QString data = Versions::dataVersionText(m_manifest.ServerDataVersion);
    const float highest = std::max(m_local.highestVersion, m_manifest.ServerVersion);
    const quint8 highestData = std::max(m_local.highestDataVersion, m_manifest.ServerDataVersion);
    // The floor against going back is on record before the new program takes the name: were it written after,
    // a full disk or a kill in between would leave the new program installed with an older release still on offer.
    const auto recordHighest = [&] {
        return writeSetting(m_env, kHighestVersion, Versions::versionText(highest)) &&
               writeSetting(m_env, kHighestDataVersion, Versions::dataVersionText(highestData));
    };
    const QString newFile = QDir(m_env.programDir).filePath(UpdateFiles::kNewProgram);
    switch (ProgramFile::swap(m_env.programDir, m_env.programPath, newFile, recordHighest)) {
    case ProgramFile::Swapped:
        break;
    case ProgramFile::NotRunnable:
        fail(UpdateMessages::notUpdated(
            QStringLiteral("Скачанный файл не является программой для этого компьютера.")));
        return;
    case ProgramFile::NotRecorded:
        fail(UpdateMessages::notUpdated(
            QStringLiteral("Не удалось записать номер новой версии в настройки.")));
        return;
    default:
        fail(UpdateMessages::notUpdated(QStringLiteral("Не удалось заменить файл программы.")));
        return;
    }

    QString warning;
    if (!writeSetting(m_env, Settings::kVersion, version) ||
        !writeSetting(m_env, Settings::kDataVersion, data))
        warning = QStringLiteral("Не удалось записать номер новой версии в настройки.");

    if (readme) {
        // The readme is replaced in one step, or the old one stays. (A buffered QSaveFile would not do: a write
        // that fails only when commit() flushes it still renames the cut-off file into place and reports success.)
        if (ProgramFile::replaceFile(m_env.programDir, UpdateFiles::kReadme, *readme) !=
            ProgramFile::Replaced) {
            if (!warning.isEmpty())
                warning += QLatin1Char(' ');
            warning += QStringLiteral("Не удалось обновить файл Readme.txt.");
        }
    }
    m_busy = false;
    Q_EMIT updated(warning);
}
