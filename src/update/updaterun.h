#pragma once

#include "platform/downloader.h"
#include "platform/environment.h"
#include "update/manifest.h"
#include "update/updateplan.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <optional>

// Where updates come from and how long a fetch may take.
struct UpdateSource
{
    QUrl folder;          // the folder on the update server, ending in "/projects/brelk/sprav/"
    QByteArray publicKey; // the release key every fetched file must be signed with
    Downloader::Options transfer;

    QUrl fileUrl(const QString &name) const { return folder.resolved(QUrl(name)); }
};

// A message for the player: its title and text.
struct UpdateMessage
{
    QString title;
    QString text;
};

// The check and the update as a run of steps, with no window: check() fetches and verifies the manifest and
// decides the plan; update() fetches, verifies and puts in place what the plan offers. Each ends with exactly one
// of its signals, heard from the event loop; cancel() or deleting the run ends a transfer at once and leaves
// nothing behind.
class UpdateRun : public QObject
{
    Q_OBJECT
public:
    // Names of the extra settings beside the three the program always kept.
    static const QString kHighestVersion;
    static const QString kHighestDataVersion;

    UpdateRun(const Environment &env, const UpdateSource &source, QObject *parent = nullptr);

    void check();
    void update();
    void cancel();
    bool isBusy() const { return m_busy; }

    const Manifest &manifest() const { return m_manifest; }
    const LocalVersions &local() const { return m_local; }
    const UpdatePlan &plan() const { return m_plan; }

    LocalVersions readLocalVersions() const;

Q_SIGNALS:
    void checked();
    void progress(qint64 received, qint64 total);
    // The program was replaced and the versions recorded. warning: what did not go as it should besides.
    void updated(const QString &warning);
    void failed(const UpdateMessage &message);
    void cancelled();

private:
    using Then = std::function<void(Downloader::Transfer *)>;
    void fetch(const QString &name, const QString &fileName, qint64 maxBytes, Then then);
    void checkFetched(const QByteArray &manifest, const QByteArray &minisig);
    void programFetched();
    void readmeFetched(const std::optional<QByteArray> &readme);
    void finishUpdate(const std::optional<QByteArray> &readme);
    void fail(const UpdateMessage &message);
    void throwAwayNewProgram();
    // The signed stamp of a file, when its signature holds and it names this file and the manifest's versions.
    bool stampMatches(const std::optional<QString> &comment, const QString &name, bool checkExpiry) const;

    Environment m_env;
    UpdateSource m_source;
    QPointer<Downloader::Transfer> m_transfer;
    Manifest m_manifest;
    LocalVersions m_local;
    UpdatePlan m_plan;
    QDate m_expires; // the last day the checked manifest's signature holds
    bool m_checked = false;
    bool m_busy = false;
    QByteArray m_stash; // a fetched file waiting for its signature
};

Q_DECLARE_METATYPE(UpdateMessage)

namespace UpdateMessages {
UpdateMessage notFetched();
UpdateMessage badSignature(bool duringCheck);
UpdateMessage unreadable();
UpdateMessage expired();
UpdateMessage notUpdated(const QString &reason);
} // namespace UpdateMessages
