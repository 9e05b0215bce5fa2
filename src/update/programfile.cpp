#include "update/programfile.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProgramFile {

namespace {

#if defined(__LP64__)
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

#if defined(__x86_64__)
constexpr quint16 kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr quint16 kMachine = EM_386;
#elif defined(__aarch64__)
constexpr quint16 kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr quint16 kMachine = EM_ARM;
#elif defined(__riscv)
constexpr quint16 kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr quint16 kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr quint16 kMachine = EM_S390;
#elif defined(__loongarch__)
constexpr quint16 kMachine = EM_LOONGARCH;
#else
#error "Unknown processor: name its ELF machine number here"
#endif

// A table of count entries of entrySize bytes at offset lies inside a file of fileSize bytes.
bool inside(quint64 offset, quint64 count, quint64 entrySize, quint64 fileSize)
{
    if (offset > fileSize || entrySize == 0)
        return count == 0 && offset <= fileSize;
    return count <= (fileSize - offset) / entrySize;
}

bool renameOver(const QString &from, const QString &to)
{
    // rename(2) replaces a file standing under the new name in one step; QFile::rename refuses to.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool exists(const QString &path)
{
    // A dangling link is in the way of a rename too.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// A second name for the file at from; where the file system has no hard links, a checked copy.
bool keepAside(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly) || !AtomicFile::writeFrom(to, source))
        return false;
    return QFile::setPermissions(to, QFile::permissions(from));
}

bool plainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// A regular file of this user's own, not reached through a link.
bool ownRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == ::getuid();
}

// The temporary files a process killed while writing leaves beside the program: a download's ("Brelk1.exe."
// and six letters or digits), a file replaced in one step ("." name "." and a base-36 number) and the write test.
bool isLeftover(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(Brelk1\\.exe\\.[A-Za-z0-9]{6}|\\.(Readme\\.txt|Brelk\\.exe|Brelk\\.exe\\.temp)\\.[0-9a-z]{1,7}|"
        "\\.brelk-write-test-[A-Za-z0-9]{6})$"));
    return pattern.match(name).hasMatch();
}

int g_stopAfter = -1;

} // namespace

bool isRunnable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const quint64 size = quint64(f.size());
    Ehdr h;
    if (f.read(reinterpret_cast<char *>(&h), sizeof h) != qint64(sizeof h))
        return false;
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0 || h.e_ident[EI_CLASS] != kClass ||
        h.e_ident[EI_DATA] != kByteOrder || h.e_ident[EI_VERSION] != EV_CURRENT)
        return false;
    if ((h.e_type != ET_EXEC && h.e_type != ET_DYN) || h.e_machine != kMachine || h.e_version != EV_CURRENT)
        return false;
    if (h.e_phnum == 0 || h.e_phentsize != sizeof(Phdr) || !inside(h.e_phoff, h.e_phnum, sizeof(Phdr), size))
        return false;
    if (h.e_shoff != 0 && !inside(h.e_shoff, h.e_shnum, h.e_shentsize, size))
        return false;
    if (!f.seek(qint64(h.e_phoff)))
        return false;
    bool loadable = false;
    for (int i = 0; i < h.e_phnum; ++i) {
        Phdr p;
        if (f.read(reinterpret_cast<char *>(&p), sizeof p) != qint64(sizeof p))
            return false;
        if (p.p_filesz != 0 && !inside(p.p_offset, 1, p.p_filesz, size))
            return false;
        if (p.p_type == PT_LOAD)
            loadable = true;
    }
    return loadable;
}

bool canWriteIn(const QString &dir)
{
    // Asking the file system is the only sure test: permissions, read-only mounts and ACLs all play a part.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".brelk-write-test-XXXXXX")));
    return probe.open();
}

void stopSwapAfterForTest(int step)
{
    g_stopAfter = step;
}

SwapResult swap(const QString &dir, const QString &runningPath, const QString &newFile,
                const std::function<bool()> &beforePlacing)
{
    const QDir d(dir);
    const QString oldPath = d.filePath(UpdateFiles::kOldProgram);
    const QString programPath = d.filePath(UpdateFiles::kProgram);
    const auto fail = [&](SwapResult r) {
        QFile::remove(newFile);
        return r;
    };
    const auto stopAfter = [](SwapStep step) { return g_stopAfter == int(step); };

    if (!isRunnable(newFile))
        return fail(NotRunnable);
    // The new program may be started the way the old one was, and by its owner in any case.
    QFile::Permissions perms = QFile::permissions(runningPath);
    perms |= QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
             QFile::ExeUser;
    if (!QFile::setPermissions(newFile, perms))
        return fail(CannotPrepare);
    if (stopAfter(StepPrepared))
        return Interrupted;

    const bool runningIsOld = samePath(runningPath, oldPath);
    if (!runningIsOld) {
        if (exists(oldPath) && !QFile::remove(oldPath))
            return fail(CannotPrepare);
        if (stopAfter(StepOldRemoved))
            return Interrupted;
        // The running file gains the second name; its own name stays until the new file is in place.
        if (!keepAside(runningPath, oldPath)) {
            QFile::remove(oldPath);
            return fail(CannotMoveRunning);
        }
    } else if (stopAfter(StepOldRemoved)) {
        return Interrupted;
    }
    if (stopAfter(StepRunningKeptAside))
        return Interrupted;

    if (beforePlacing && !beforePlacing()) {
        if (!runningIsOld)
            QFile::remove(oldPath);
        return fail(NotRecorded);
    }

    if (!renameOver(newFile, programPath)) {
        // The running file never lost its name; the copy aside is not needed.
        if (!runningIsOld)
            QFile::remove(oldPath);
        return fail(CannotPlaceNew);
    }
    if (stopAfter(StepNewPlaced))
        return Interrupted;

    // A running file of another name has become "Brelk.exe.temp", as an update leaves the previous program.
    if (!runningIsOld && !samePath(runningPath, programPath))
        QFile::remove(runningPath);
    return Swapped;
}

void tidy(const QString &dir, const QString &runningPath)
{
    const QDir d(dir);
    const QString oldPath = d.filePath(UpdateFiles::kOldProgram);
    const QString programPath = d.filePath(UpdateFiles::kProgram);
    const QString newPath = d.filePath(UpdateFiles::kNewProgram);

    // Without a whole "Brelk.exe", the previous program is all the player has left: it takes the name back.
    const bool programLost =
        !exists(programPath) || (!samePath(runningPath, programPath) && !isRunnable(programPath));
    if (programLost && isRunnable(oldPath) && !keepAside(oldPath, programPath))
        return;
    if (!samePath(runningPath, oldPath))
        QFile::remove(oldPath);
    if (!samePath(runningPath, newPath))
        QFile::remove(newPath);
    QFile::remove(d.filePath(UpdateFiles::kOldManifest));
    for (const QString &name : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = d.filePath(name);
        if (isLeftover(name) && !samePath(runningPath, path) && ownRegularFile(path))
            QFile::remove(path);
    }
}

ReplaceResult replaceFile(const QString &dir, const QString &name, const QByteArray &content)
{
    if (!plainName(name))
        return BadName;
    return AtomicFile::write(QDir(dir).filePath(name), content) ? Replaced : WriteFailed;
}

ReplaceResult replaceFileFrom(const QString &dir, const QString &name, const QString &sourcePath)
{
    if (!plainName(name))
        return BadName;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return SourceUnreadable;
    return AtomicFile::writeFrom(QDir(dir).filePath(name), source) ? Replaced : WriteFailed;
}

} // namespace ProgramFile
