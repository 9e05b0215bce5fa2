#include "platform/downloader.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QWidget>

namespace Downloader {

namespace {

constexpr int kMaxRedirects = 5;

// Disables a window for the duration of a transfer and gives it back as it was.
class WindowBlock
{
public:
    explicit WindowBlock(QWidget *window) : m_window(window), m_wasEnabled(window && window->isEnabled())
    {
        if (m_window)
            m_window->setEnabled(false);
    }
    ~WindowBlock()
    {
        if (m_window)
            m_window->setEnabled(m_wasEnabled);
    }

private:
    QPointer<QWidget> m_window;
    bool m_wasEnabled;
};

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

Status fetch(QWidget *window, const QUrl &url, const QString &fileName, const Options &options)
{
    if (!isAllowedAddress(url))
        return InsecureAddress;

    // The body goes to a temporary file beside the target, which replaces the target only once it is complete.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return WriteError;

    WindowBlock block(window);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(options.timeoutMs);

    QNetworkReply *reply = manager.get(request);
    Status failure = Ok;
    qint64 received = 0;
    bool finished = false;

    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl &target) {
        if (isAllowedAddress(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            failure = InsecureAddress;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (failure != Ok)
            return;
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (options.maxBytes >= 0 && received > options.maxBytes) {
            failure = TooLarge;
            reply->abort();
        } else if (out.write(chunk) != chunk.size()) {
            failure = WriteError;
            reply->abort();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // A click or key press waits until the transfer is over, so no handler of the program runs halfway through.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        // The loop was ended from outside: the application is quitting.
        reply->abort();
        failure = Cancelled;
    }

    Status status = failure;
    if (status == Ok && reply->isOpen()) {
        const QByteArray rest = reply->readAll();
        received += rest.size();
        if (options.maxBytes >= 0 && received > options.maxBytes)
            status = TooLarge;
        else if (out.write(rest) != rest.size())
            status = WriteError;
    }
    if (status == Ok) {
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
        if (status == Ok && (http < 200 || http > 299) && url.scheme().startsWith(QLatin1String("http")))
            status = HttpError;
        // A body shorter than announced was cut off on the way.
        if (status == Ok && length.isValid() && length.toLongLong() != received)
            status = NetworkError;
        if (status == Ok && received == 0)
            status = Empty;
    }
    // The reply goes before the locals its handlers refer to.
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    delete reply;

    if (status != Ok) {
        out.cancelWriting();
        return status;
    }
    return out.commit() ? Ok : WriteError;
}

} // namespace Downloader
