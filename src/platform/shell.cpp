#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Shell {

namespace {
Recorder &recorder()
{
    static Recorder r;
    return r;
}
} // namespace

void setRecorder(Recorder r)
{
    recorder() = std::move(r);
}

void OpenLink(QWidget *window, const QString &target)
{
    if (recorder()) {
        recorder()(Call{Call::Link, window, target});
        return;
    }
    // Only web pages leave the program this way; anything else would be run by the desktop's opener.
    const QUrl url(target, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

void OpenDocument(QWidget *window, const QString &path)
{
    if (recorder()) {
        recorder()(Call{Call::Document, window, path});
        return;
    }
    // A missing file would only make the desktop's opener complain; nothing visible is the quiet equivalent.
    if (QFileInfo(path).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace Shell
