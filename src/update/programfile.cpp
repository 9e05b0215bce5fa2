#include "update/programfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <elf.h>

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

SwapResult swap(const QString &dir, const QString &runningPath, const QString &newFile)
{
    const QDir d(dir);
    const QString oldPath = d.filePath(UpdateFiles::kOldProgram);
    const QString programPath = d.filePath(UpdateFiles::kProgram);
    const auto fail = [&](SwapResult r) {
        QFile::remove(newFile);
        return r;
    };

    if (!isRunnable(newFile))
        return fail(NotRunnable);
    // The new program may be started the way the old one was, and by its owner in any case.
    QFile::Permissions perms = QFile::permissions(runningPath);
    perms |= QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
             QFile::ExeUser;
    if (!QFile::setPermissions(newFile, perms))
        return fail(CannotPrepare);

    const bool runningIsOld =
        QFileInfo(runningPath).absoluteFilePath() == QFileInfo(oldPath).absoluteFilePath();
    if (!runningIsOld) {
        if (exists(oldPath) && !QFile::remove(oldPath))
            return fail(CannotPrepare);
        if (!renameOver(runningPath, oldPath))
            return fail(CannotMoveRunning);
    }
    if (!renameOver(newFile, programPath)) {
        if (!runningIsOld)
            renameOver(oldPath, runningPath);
        return fail(CannotPlaceNew);
    }
    return Swapped;
}

} // namespace ProgramFile
