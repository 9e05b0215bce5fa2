#pragma once

#include <QString>
#include <functional>

// The files an update works with, all in the program's directory.
namespace UpdateFiles {
// Where older versions of the handbook saved the manifest; a check now keeps it in memory.
inline const QString kOldManifest = QStringLiteral("Update.temp");
inline const QString kNewProgram = QStringLiteral("Brelk1.exe");
inline const QString kOldProgram = QStringLiteral("Brelk.exe.temp");
inline const QString kProgram = QStringLiteral("Brelk.exe");
inline const QString kReadme = QStringLiteral("Readme.txt");
} // namespace UpdateFiles

// Putting a downloaded program in place of the running one. The running file is never rewritten, so the process
// keeps running from it, and a runnable program stands under a name the user can start at every instant: the old
// file is first hard-linked aside as "Brelk.exe.temp", then the new one is renamed over "Brelk.exe" (rename(2)
// replaces a name in one step). A swap cut short anywhere is tidied by the next start (tidy()).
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
    CannotMoveRunning, // the running file could not be kept aside as "Brelk.exe.temp"
    CannotPlaceNew,    // the new file could not take the name "Brelk.exe" (the running file was kept)
    NotRecorded,       // beforePlacing refused: nothing was renamed and the new file is gone
    Interrupted,       // stopped by stopSwapAfterForTest(), exactly as a killed process leaves it
};

// The steps of a swap, in order.
enum SwapStep
{
    StepPrepared,         // the new file is checked and executable
    StepOldRemoved,       // an earlier "Brelk.exe.temp" is gone
    StepRunningKeptAside, // the running file is also "Brelk.exe.temp" (a hard link, or a copy)
    StepNewPlaced,        // the new file is "Brelk.exe"
    StepRunningNameFreed, // a running file of another name is gone (it lives on as "Brelk.exe.temp")
};

// Checks newFile, makes it executable, keeps runningPath aside as dir/"Brelk.exe.temp" and puts newFile in place
// as dir/"Brelk.exe"; a running file of another name is then removed. On a failure before the new file is in place
// newFile is removed and the running file keeps its name and content. beforePlacing, if given, runs just before
// the new file takes the name (the last step that can still be undone); when it returns false the swap stops there.
SwapResult swap(const QString &dir, const QString &runningPath, const QString &newFile,
                const std::function<bool()> &beforePlacing = {});

// For tests: every later swap stops dead after the given step (-1: never), with nothing undone or tidied, as a
// process killed at that point would leave the directory.
void stopSwapAfterForTest(int step);

// What a start does with what an update left in dir (runningPath is the program now running): "Brelk.exe" is put
// back from "Brelk.exe.temp" if an interrupted earlier update left no "Brelk.exe", or one that is no whole program
// (and not the running file); then the previous program "Brelk.exe.temp" and an unused download "Brelk1.exe" are
// removed, unless either is the running file, and so are a manifest an older version left behind and the
// temporary files of writes cut short (only regular files of this user's own, never the running file).
void tidy(const QString &dir, const QString &runningPath);

enum ReplaceResult
{
    Replaced,
    BadName,          // name is no plain file name (a path, "..", empty)
    SourceUnreadable, // the source file could not be opened or read
    WriteFailed,      // the new content could not be written whole (a full disk); the old file is untouched
};

// Replaces dir/name (Readme.txt, say) in one step with content, or with the content of the file sourcePath
// (which stays). Either the whole new content stands under the name afterwards, or the old file untouched.
ReplaceResult replaceFile(const QString &dir, const QString &name, const QByteArray &content);
ReplaceResult replaceFileFrom(const QString &dir, const QString &name, const QString &sourcePath);

} // namespace ProgramFile
