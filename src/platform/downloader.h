#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Fetches one web address into one file and waits for it, as the update service needs: the caller's window is
// disabled and user input is held back while a local event loop runs the transfer. The file appears only when
// the whole body arrived; a failed, cut-off, empty, oversized or timed-out transfer leaves the file as it was
// before (absent, or its previous content).
namespace Downloader {

enum Status
{
    Ok,
    NetworkError,    // no connection, refused, reset, closed before the whole body arrived, bad TLS
    HttpError,       // the server answered with something other than 2xx
    Timeout,         // nothing arrived for longer than the timeout
    TooLarge,        // the body ran past the size limit
    Empty,           // the server sent no body at all
    WriteError,      // the file could not be written or put in place
    InsecureAddress, // an address or redirect that is neither https nor a loopback address
    Cancelled,       // the application is quitting
};

struct Options
{
    int timeoutMs = 30000; // longest time without a byte arriving
    qint64 maxBytes = 512LL * 1024 * 1024;
};

// Blocks until the transfer ends. window (may be null) is disabled meanwhile.
Status fetch(QWidget *window, const QUrl &url, const QString &fileName, const Options &options = Options());

// https, or plain http to this machine's loopback (a local test server).
bool isAllowedAddress(const QUrl &url);

} // namespace Downloader
