#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Replacing a file in one step: the new content goes into a temporary file beside it, every write is checked, the
// data is flushed to the disk, and only then does the temporary take the file's name (rename(2) is atomic). A full
// disk, a cut-off source or any other failure leaves the file as it was and no temporary behind. The new file keeps
// the permissions of the one it replaces; a new file gets the usual ones for the user's umask.
namespace AtomicFile {

bool write(const QString &path, const QByteArray &content);

// Streams the rest of source (opened for reading) into path.
bool writeFrom(const QString &path, QIODevice &source);

} // namespace AtomicFile
