#include "platform/downloader.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Downloader {

namespace {
constexpr int kMaxRedirects = 5;
constexpr int kTickMs = 100;
} // namespace

bool isAllowedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

namespace {
bool isHttps(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool isAllowedRedirect(const QUrl &from, const QUrl &to)
{
    // Plain http on the loopback is there for a local test server; a transfer that began over https never
    // drops to it (a hostile server could otherwise hand the body to whatever listens on this machine).
    if (!isAllowedAddress(to))
        return false;
    return isHttps(to) || (isAllowedAddress(from) && !isHttps(from));
}

Transfer::Transfer(const QUrl &url, const Options &options, QObject *parent)
    : QObject(parent), m_url(url), m_options(options)
{
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &Transfer::onTick);
}

Transfer::Transfer(const QUrl &url, const QString &fileName, const Options &options, QObject *parent)
    : Transfer(url, options, parent)
{
    m_fileName = fileName;
}

Transfer::~Transfer()
{
    // A transfer dropped halfway leaves nothing behind: the save file discards its temporary file.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
    if (m_file)
        m_file->cancelWriting();
}

void Transfer::start()
{
    if (m_running || m_done)
        return;
    m_running = true;
    if (!isAllowedAddress(m_url)) {
        fail(InsecureAddress);
        return;
    }
    if (!m_fileName.isEmpty()) {
        // The body goes to a temporary file beside the target, which replaces the target once it is complete.
        // Unbuffered, so a write the disk refuses fails at once: a buffered one failing only when commit()
        // flushes it would still put the cut-off file in place and report success.
        m_file = std::make_unique<QSaveFile>(m_fileName);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            fail(WriteError);
            return;
        }
    }
    m_manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        if (isAllowedRedirect(m_url, target))
            Q_EMIT m_reply->redirectAllowed();
        else
            fail(InsecureAddress);
    });
    // A body announced past the limit is refused as soon as its headers arrive, before a byte of it is kept.
    connect(m_reply, &QNetworkReply::metaDataChanged, this,
            [this] { announcedTooLarge(m_reply->header(QNetworkRequest::ContentLengthHeader)); });
    connect(m_reply, &QNetworkReply::readyRead, this, &Transfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &Transfer::onFinished);
    m_clock.start();
    m_tick.start();
}

void Transfer::cancel()
{
    fail(Cancelled);
}

bool Transfer::announcedTooLarge(const QVariant &length)
{
    if (m_options.maxBytes < 0 || !length.isValid() || length.toLongLong() <= m_options.maxBytes)
        return false;
    fail(TooLarge);
    return true;
}

bool Transfer::take(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return true;
    m_received += chunk.size();
    m_windowBytes += chunk.size();
    m_lastArrival = m_clock.elapsed();
    if (m_options.maxBytes >= 0 && m_received > m_options.maxBytes) {
        fail(TooLarge);
        return false;
    }
    if (m_file) {
        if (m_file->write(chunk) != chunk.size()) {
            fail(WriteError);
            return false;
        }
    } else {
        m_data.append(chunk);
    }
    return true;
}

void Transfer::onReadyRead()
{
    if (!m_running || !m_reply)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (announcedTooLarge(length))
        return;
    if (!take(m_reply->readAll()))
        return;
    Q_EMIT progress(m_received, length.isValid() ? length.toLongLong() : -1);
}

void Transfer::onTick()
{
    if (!m_running)
        return;
    const qint64 now = m_clock.elapsed();
    if (now - m_lastArrival > m_options.silenceMs || now > m_options.deadlineMs) {
        fail(Timeout);
        return;
    }
    // A server that sends a byte now and then is as good as silent: each window must bring its share.
    if (now - m_windowStart >= m_options.rateWindowMs) {
        if (m_windowBytes * 1000 < m_options.minBytesPerSecond * (now - m_windowStart)) {
            fail(Timeout);
            return;
        }
        m_windowStart = now;
        m_windowBytes = 0;
    }
}

void Transfer::onFinished()
{
    if (!m_running || !m_reply)
        return;
    QNetworkReply *reply = m_reply;
    if (!take(reply->readAll()))
        return;
    Status status = Ok;
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    switch (reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        status = Timeout;
        break;
    default:
        status = http >= 400 ? HttpError : NetworkError;
        break;
    }
    if (status == Ok && (http < 200 || http > 299))
        status = HttpError;
    // A body shorter than announced was cut off on the way.
    if (status == Ok && length.isValid() && length.toLongLong() != m_received)
        status = NetworkError;
    if (status == Ok && m_received == 0)
        status = Empty;
    if (status == Ok && m_file && !m_file->commit())
        status = WriteError;
    if (status != Ok) {
        fail(status);
        return;
    }
    end(Ok);
}

void Transfer::fail(Status status)
{
    if (!m_running)
        return;
    if (m_file)
        m_file->cancelWriting();
    m_data.clear();
    end(status);
}

void Transfer::end(Status status)
{
    m_running = false;
    m_done = true;
    m_status = status;
    m_tick.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // Heard from the event loop, so a caller may delete the transfer in its handler.
    QMetaObject::invokeMethod(
        this, [this, status] { Q_EMIT finished(status); }, Qt::QueuedConnection);
}

} // namespace Downloader
