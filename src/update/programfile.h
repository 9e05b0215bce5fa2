#pragma once

#include <QString>

// The files an update works with, all in the program's directory.
namespace UpdateFiles {
inline const QString kManifest = QStringLiteral("Update.temp");
inline const QString kNewProgram = QStringLiteral("Brelk1.exe");
inline const QString kOldProgram = QStringLiteral("Brelk.exe.temp");
inline const QString kProgram = QStringLiteral("Brelk.exe");
inline const QString kReadme = QStringLiteral("Readme.txt");
} // namespace UpdateFiles

// Putting a downloaded program in place of the running one. The running file is only ever renamed, never
// rewritten, so the process keeps running from it; at every moment a runnable program stands under a name the
// user can start.
namespace ProgramFile {

// A complete executable for this machine: an ELF file of this processor, word size and byte order whose headers
// and segments all lie inside the file (a download cut short fails here).
bool isRunnable(const QString &path);

// Whether files can be created, renamed and removed in dir.
bool canWriteIn(const QString &dir);

enum SwapResult
{
    Swapped,
    NotRunnable,       // the new file is no program for this machine
    CannotPrepare,     // it could not be made executable, or an old "Brelk.exe.temp" could not be removed
    CannotMoveRunning, // the running file could not be renamed away
    CannotPlaceNew,    // the new file could not take the name "Brelk.exe" (the running file was put back)
};

// Checks newFile, makes it executable, renames runningPath to dir/"Brelk.exe.temp" and newFile to dir/"Brelk.exe".
// On any failure newFile is removed and the running file keeps its name.
SwapResult swap(const QString &dir, const QString &runningPath, const QString &newFile);

} // namespace ProgramFile
