/*
 * Writes a file's new content into a fresh temporary beside it, then flushes it, gives it the old
 * file's permission bits and renames it over the target, after which the directory is flushed too.
 * write and writeFrom differ only in the fill step they pass to replaceWith. Any failure before
 * the rename unlinks the temporary.
 */
#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

// Loops because write(2) may take only part of the buffer; an interrupted call is retried, and a
// zero or negative count ends in failure.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// A temporary file of our own beside path, created fresh (never an existing file or a link followed).
int createTemporary(const QString &path, QByteArray &tempName)
{
    const QFileInfo info(path);
    // A name already taken (EEXIST) retries with a new random suffix, up to 100 times; any other
    // open error returns -1 at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName =
            QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName() + QLatin1Char('.') +
                              QString::number(QRandomGenerator::global()->generate(), 36));
        const int fd =
            ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool replaceWith(const QString &path, const std::function<bool(int)> &fill)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray tempName;
    int fd = createTemporary(path, tempName);
    if (fd < 0)
        return false;
    bool ok = true;
    struct stat old;
    // Only a regular file passes its mode on; with no existing target the temporary keeps 0666
    // less the umask.
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && fill(fd) && ::fsync(fd) == 0;
    // close runs even after an earlier failure so the descriptor is not left open, and a failing
    // close also counts as failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tempName.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(tempName.constData());
        return false;
    }
    // Make the new name itself last; the content is already whole under it, so a failure here loses nothing.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace

bool write(const QString &path, const QByteArray &content)
{
    return replaceWith(path, [&](int fd) { return writeAll(fd, content.constData(), content.size()); });
}

bool writeFrom(const QString &path, QIODevice &source)
{
    return replaceWith(path, [&](int fd) {
        char buffer[64 * 1024];
        for (;;) {
            const qint64 n = source.read(buffer, sizeof buffer);
            if (n < 0)
                return false;
            // A read of 0 before the end means the source stopped short; only a source at its end
            // counts as complete, so a cut-off stream leaves the old file.
            if (n == 0)
                return source.atEnd();
            if (!writeAll(fd, buffer, n))
                return false;
        }
    });
}

} // namespace AtomicFile
