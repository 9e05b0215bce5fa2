#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Fetching one web address, into memory or into one file, without blocking: the caller hears of progress and of
// the end through signals, and the rest of the program (every window included) stays responsive meanwhile. A file
// appears only when the whole body arrived; a failed, cut-off, empty, oversized, slow, timed-out or cancelled
// transfer leaves the file as it was before (absent, or its previous content).
namespace Downloader {

enum Status
{
    Ok,
    NetworkError,    // no connection, refused, reset, closed before the whole body arrived, bad TLS
    HttpError,       // the server answered with something other than 2xx
    Timeout,         // nothing arrived for too long, the whole took too long, or it came too slowly
    TooLarge,        // the body ran past the size limit
    Empty,           // the server sent no body at all
    WriteError,      // the file could not be written or put in place
    InsecureAddress, // an address or redirect that is neither https nor a loopback address
    Cancelled,       // the caller called it off
};

struct Options
{
    int silenceMs = 30000;           // longest time without a byte arriving
    int deadlineMs = 15 * 60 * 1000; // longest time for the whole transfer
    qint64 minBytesPerSecond = 2048; // slower than this, averaged over rateWindowMs, ends the transfer
    int rateWindowMs = 20000;        // the first window starts with the request
    qint64 maxBytes = 512LL * 1024 * 1024;
};

// https, or plain http to this machine's loopback (a local test server).
bool isAllowedAddress(const QUrl &url);

// Whether a transfer that started at from may follow a redirect to to.
bool isAllowedRedirect(const QUrl &from, const QUrl &to);

// One transfer. Starts with start(); finished() is emitted exactly once, never from inside start() or cancel().
class Transfer : public QObject
{
    Q_OBJECT
public:
    // Into memory: data() holds the body once finished with Ok.
    Transfer(const QUrl &url, const Options &options, QObject *parent = nullptr);
    // Into fileName, which is replaced in one step once the whole body arrived.
    Transfer(const QUrl &url, const QString &fileName, const Options &options, QObject *parent = nullptr);
    ~Transfer() override;

    void start();
    // Ends the transfer at once: nothing is written, finished(Cancelled) follows from the event loop.
    void cancel();

    Status status() const { return m_status; }
    bool isRunning() const { return m_running; }
    const QByteArray &data() const { return m_data; }
    qint64 received() const { return m_received; }

Q_SIGNALS:
    // total is -1 while the server has not said how much it sends.
    void progress(qint64 received, qint64 total);
    void finished(Downloader::Status status);

private:
    void onReadyRead();
    void onFinished();
    void onTick();
    void fail(Status status);
    void end(Status status);
    // Ends the transfer as TooLarge when length (the announced Content-Length, if any) is past the limit.
    bool announcedTooLarge(const QVariant &length);
    bool take(const QByteArray &chunk);

    QUrl m_url;
    QString m_fileName;
    Options m_options;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QByteArray m_data;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_lastArrival = 0; // m_clock time of the last byte
    qint64 m_windowStart = 0; // m_clock time the current rate window began
    qint64 m_windowBytes = 0; // bytes received in it
    qint64 m_received = 0;
    Status m_status = Ok;
    bool m_running = false;
    bool m_done = false;
};

} // namespace Downloader
