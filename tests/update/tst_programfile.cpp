/*
 * Tests ProgramFile: telling whether a file is a whole program for this machine, swapping a
 * downloaded program in for the running one, clearing leftovers, and replacing single files beside
 * the program. UpdateService's start-up reminder is also tested, for repairing what an interrupted
 * swap left. m_program holds the bytes of the file named by BRELK_EXE, read once in initTestCase;
 * rows derive broken variants from it by cutting it short or changing header bytes. Each test
 * builds its directory in a fresh TempEnvironment and usually ends by listing every file, hidden
 * ones included, so stray temporary files fail it. stopSwapAfterForTest halts a swap after a
 * chosen step.
 */
#include "support/seams.h"
#include "support/testregistry.h"
#include "update/programfile.h"
#include "update/updateservice.h"
#include "update/updatewindow.h"
#include "updatetestkit.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <elf.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

#if defined(__LP64__)
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
#endif

// The smallest file that passes for a program of this machine: this program's ELF header and one loadable
// segment that covers the file.
QByteArray tinyProgram(const QByteArray &program)
{
    Ehdr h;
    // Copies the real header, so class, byte order and machine match this program. m_program is
    // far longer than one header.
    std::memcpy(&h, program.constData(), sizeof h);
    // The program header follows the ELF header directly, and section headers are dropped.
    h.e_phoff = sizeof(Ehdr);
    h.e_phnum = 1;
    h.e_phentsize = sizeof(Phdr);
    h.e_shoff = 0;
    h.e_shnum = 0;
    h.e_shstrndx = 0;
    Phdr p;
    std::memset(&p, 0, sizeof p);
    p.p_type = PT_LOAD;
    // A single PT_LOAD segment from offset 0 covering the whole file; on a 64-bit build that is 64
    // + 56 = 120 bytes.
    p.p_filesz = p.p_memsz = sizeof(Ehdr) + sizeof(Phdr);
    return QByteArray(reinterpret_cast<const char *>(&h), sizeof h) +
           QByteArray(reinterpret_cast<const char *>(&p), sizeof p);
}

} // namespace

// Telling a whole program for this machine from anything else, and swapping it in for the running one.
class TestProgramFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_program = readAll(QStringLiteral(BRELK_EXE));
        // Large enough that the "header only" and "cut in half" rows really are shorter than the
        // program, and that tinyProgram can read a full header.
        QVERIFY(m_program.size() > 4096);
    }

    void runnable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("runnable");
        QTest::newRow("this program") << m_program << true;
        QTest::newRow("cut in half") << m_program.left(m_program.size() / 2) << false;
        // Even one missing byte must be refused.
        QTest::newRow("last byte missing") << m_program.chopped(1) << false;
        QTest::newRow("header only") << m_program.left(64) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("<html>404 Not Found</html>") << false;
        // A header of another executable format, padded past 4 KiB.
        QTest::newRow("Windows program") << QByteArray("MZ\x90\0", 4) + QByteArray(4096, '\0') << false;
        QByteArray otherMachine = m_program;
        // e_machine is at offsets 18 and 19, written low byte first. Swapping AArch64 and x86-64
        // always yields a machine other than this one.
        const quint16 arm = otherMachine[18] == char(EM_AARCH64) ? EM_X86_64 : EM_AARCH64;
        otherMachine[18] = char(arm & 0xff);
        otherMachine[19] = char(arm >> 8);
        QTest::newRow("another processor") << otherMachine << false;
        QByteArray otherClass = m_program;
        // Flips EI_CLASS between 32-bit and 64-bit.
        otherClass[EI_CLASS] = char(otherClass[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64);
        QTest::newRow("another word size") << otherClass << false;
    }
    void runnable()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, runnable);
        TempEnvironment t;
        const QString file = t.path(QStringLiteral("candidate"));
        writeFile(file, content);
        QCOMPARE(ProgramFile::isRunnable(file), runnable);
    }

    void swap_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("oldInTheWay");
        // The running file may have any name, but the new program always ends up as Brelk.exe; a
        // stale Brelk.exe.temp is overwritten.
        QTest::newRow("Brelk.exe") << "Brelk.exe" << false;
        QTest::newRow("another name") << "Справочник.exe" << false;
        QTest::newRow("an old Brelk.exe.temp in the way") << "Brelk.exe" << true;
    }
    void swap()
    {
        QFETCH(QString, running);
        QFETCH(bool, oldInTheWay);
        TempEnvironment t;
        const QDir dir(t.env.programDir);
        // The running file need not be a program; the swap only checks the download.
        writeFile(dir.filePath(running), "old program");
        writeFile(dir.filePath(QStringLiteral("Brelk1.exe")), m_program);
        if (oldInTheWay)
            writeFile(dir.filePath(QStringLiteral("Brelk.exe.temp")), "older program");

        QCOMPARE(ProgramFile::swap(t.env.programDir, dir.filePath(running),
                                   dir.filePath(QStringLiteral("Brelk1.exe"))),
                 ProgramFile::Swapped);
        // The running file ends up as Brelk.exe.temp whatever its name was, and the download name
        // is gone, leaving exactly two files.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Brelk.exe.temp"))), QByteArray("old program"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Brelk.exe"))), m_program);
        // The new program must carry the execute permission.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Brelk.exe"))).isExecutable());
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Brelk.exe.temp")}));
    }

    // Whatever goes wrong, the running program keeps its name and the download is gone.
    void failedSwap_data()
    {
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QString>("blocker"); // a directory standing under this name
        QTest::addColumn<int>("result");
        // A download that is no program is refused before anything is renamed.
        QTest::newRow("not a program") << QByteArray("<html>") << QString() << int(ProgramFile::NotRunnable);
        // A non-empty directory under this name cannot be removed, so preparing fails.
        QTest::newRow("Brelk.exe.temp cannot be removed")
            << m_program << "Brelk.exe.temp" << int(ProgramFile::CannotPrepare);
        // A directory named Brelk.exe blocks the new program, and the running file must be back
        // under its own name.
        QTest::newRow("Brelk.exe cannot be replaced, running file put back")
            << m_program << "Brelk.exe" << int(ProgramFile::CannotPlaceNew);
    }
    void failedSwap()
    {
        QFETCH(QByteArray, download);
        QFETCH(QString, blocker);
        QFETCH(int, result);
        TempEnvironment t;
        const QDir dir(t.env.programDir);
        const QString running = dir.filePath(QStringLiteral("Старый.exe"));
        writeFile(running, "old program");
        writeFile(dir.filePath(QStringLiteral("Brelk1.exe")), download);
        if (!blocker.isEmpty()) {
            // The file inside keeps the directory non-empty, so neither a removal nor a rename can
            // replace it.
            QVERIFY(dir.mkpath(blocker + QStringLiteral("/inside")));
        }
        QCOMPARE(
            int(ProgramFile::swap(t.env.programDir, running, dir.filePath(QStringLiteral("Brelk1.exe")))),
            result);
        QCOMPARE(readAll(running), QByteArray("old program"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Brelk1.exe"))));
        // The listing counts only files, so the blocking directory does not appear and only the
        // running file remains.
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList(QStringLiteral("Старый.exe")));
    }

    // A swap cut short at any point (the process killed, the machine switched off) leaves a runnable program
    // under a name the player starts: with the running file named Brelk.exe, a Brelk.exe at every instant. The
    // next start's reminder then clears what the swap left behind.
    void swapStoppedAtAnyPoint_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("step");
        for (const QString &running : {QStringLiteral("Brelk.exe"), QStringLiteral("Старый.exe")}) {
            // Every step from the first to the last, for both running names.
            for (int step = ProgramFile::StepPrepared; step <= ProgramFile::StepRunningNameFreed; ++step)
                QTest::addRow("%s, after step %d", qPrintable(running), step) << running << step;
        }
    }
    void swapStoppedAtAnyPoint()
    {
        QFETCH(QString, running);
        QFETCH(int, step);
        TempEnvironment t;
        const QDir dir(t.env.programDir);
        const QString runningPath = dir.filePath(running);
        const QString program = dir.filePath(QStringLiteral("Brelk.exe"));
        // Differs by three appended bytes, so the checks after the next start can tell which
        // program survived.
        const QByteArray newProgram = m_program + "new";
        writeFile(runningPath, m_program);
        // The old program is executable too, so whichever file survives must keep that permission.
        QFile::setPermissions(runningPath, QFile::permissions(runningPath) | QFile::ExeOwner);
        writeFile(dir.filePath(QStringLiteral("Brelk1.exe")), newProgram);
        // A stale Brelk.exe.temp from an earlier update is present too.
        writeFile(dir.filePath(QStringLiteral("Brelk.exe.temp")), "older program");

        ProgramFile::stopSwapAfterForTest(step);
        const ProgramFile::SwapResult result =
            ProgramFile::swap(t.env.programDir, runningPath, dir.filePath(QStringLiteral("Brelk1.exe")));
        // Reset right after the call and before any check, because a failing check returns early
        // and would leave later swaps stopping.
        ProgramFile::stopSwapAfterForTest(-1);
        const bool finished = step == ProgramFile::StepRunningNameFreed;
        QCOMPARE(result, finished ? ProgramFile::Swapped : ProgramFile::Interrupted);
        // The file the player would start: Brelk.exe if there is one, otherwise the running file's
        // own name.
        const QString startable = QFile::exists(program) ? program : runningPath;
        QVERIFY(ProgramFile::isRunnable(startable));
        QVERIFY(QFileInfo(startable).isExecutable());
        // When the running file is Brelk.exe, Brelk.exe must be runnable after every step.
        if (running == QLatin1String("Brelk.exe"))
            QVERIFY(ProgramFile::isRunnable(program));

        // The next start, of whatever the player starts.
        Environment next = t.env;
        next.programPath = startable;
        QWidget mainWindow;
        // The next start runs from whatever was startable, with an empty callback.
        UpdateService(next, &mainWindow, [] {}).reminder(QDate::currentDate());
        QVERIFY(ProgramFile::isRunnable(startable));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Brelk1.exe"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Brelk.exe.temp"))));
        const QByteArray now = readAll(startable);
        // Afterwards the program is either the old one or the new one, never a mix.
        QVERIFY(now == m_program || now == newProgram);
    }

    // What an interrupted swap of earlier versions left: the old program renamed aside, the new one still
    // under its download name and no Brelk.exe at all, or a Brelk.exe that is no whole program. The next start
    // puts the old program back.
    void aLostProgramIsRecoveredAtTheNextStart_data()
    {
        QTest::addColumn<bool>("cutOff"); // a Brelk.exe cut off halfway, rather than none
        QTest::newRow("no Brelk.exe") << false;
        QTest::newRow("Brelk.exe cut off") << true;
    }
    void aLostProgramIsRecoveredAtTheNextStart()
    {
        QFETCH(bool, cutOff);
        TempEnvironment t;
        const QDir dir(t.env.programDir);
        // The old program set aside with owner permissions, execute included.
        writeFile(dir.filePath(QStringLiteral("Brelk.exe.temp")), m_program);
        QFile::setPermissions(dir.filePath(QStringLiteral("Brelk.exe.temp")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(dir.filePath(QStringLiteral("Brelk1.exe")), m_program + "new");
        // A pending manifest from the interrupted update; the final listing shows it removed.
        writeFile(dir.filePath(QStringLiteral("Update.temp")), "h,9.9,99,h,0,КБ,h,p,d,h,0,0");
        // Only Brelk.exe is expected to remain.
        QStringList left = {QStringLiteral("Brelk.exe")};
        Environment next = t.env;
        if (cutOff) {
            writeFile(dir.filePath(QStringLiteral("Brelk.exe")), m_program.left(m_program.size() / 2));
            // Brelk.exe would not start, so the player started the program kept aside.
            next.programPath = dir.filePath(QStringLiteral("Brelk.exe.temp"));
            left.append(QStringLiteral("Brelk.exe.temp"));
        }
        QWidget mainWindow;
        UpdateService(next, &mainWindow, [] {}).reminder(QDate::currentDate());
        // In both rows Brelk.exe is the old program again, not the download.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Brelk.exe"))), m_program);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Brelk.exe"))).isExecutable());
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System), left);
    }

    // A process killed while writing leaves its temporary files behind; the next start clears those, and only
    // those: names of the same shape that are no regular file, and the running program, stay.
    void leftoversClearedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // "file", "dir", "link" or "running"
        QTest::addColumn<bool>("removed");
        // Files of the temporary-name shapes are removed; lookalike names, directories, links and
        // the running file stay.
        QTest::newRow("download in progress") << "Brelk1.exe.aB3xYz"
                                              << "file" << true;
        QTest::newRow("readme being replaced") << ".Readme.txt.1k2j3x"
                                               << "file" << true;
        QTest::newRow("program being copied aside") << ".Brelk.exe.temp.zz9"
                                                    << "file" << true;
        QTest::newRow("program being put back") << ".Brelk.exe.q0"
                                                << "file" << true;
        QTest::newRow("write test") << ".brelk-write-test-Ab12Cd"
                                    << "file" << true;
        QTest::newRow("the player's own file") << "Brelk1.exe.notes.txt"
                                               << "file" << false;
        QTest::newRow("another hidden file") << ".Readme.txt.my-copy"
                                             << "file" << false;
        QTest::newRow("a directory") << ".Readme.txt.abc"
                                     << "dir" << false;
        QTest::newRow("a link") << ".Readme.txt.abc"
                                << "link" << false;
        QTest::newRow("the running program") << "Brelk1.exe.aB3xYz"
                                             << "running" << false;
    }
    void leftoversClearedAtTheNextStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        TempEnvironment t;
        const QDir dir(t.env.programDir);
        writeFile(dir.filePath(QStringLiteral("Brelk.exe")), m_program);
        // A file outside the program directory that the link points to, so a removal that followed
        // the link would show.
        writeFile(t.path(QStringLiteral("elsewhere")), "kept");
        const QString path = dir.filePath(name);
        if (kind == QLatin1String("dir"))
            QVERIFY(dir.mkdir(name));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(t.path(QStringLiteral("elsewhere")), path));
        else
            writeFile(path, "left");
        Environment next = t.env;
        if (kind == QLatin1String("running"))
            next.programPath = path;
        ProgramFile::tidy(next.programDir, next.programPath);
        // exists() is false for a dangling link, so isSymLink is checked as well to see whether a
        // link remains.
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(readAll(t.path(QStringLiteral("elsewhere"))), QByteArray("kept"));
        // Brelk.exe is never touched by the clearing.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Brelk.exe"))), m_program);
    }

    // Replacing a file beside the program in one step: the new content whole under the name, or the old file
    // untouched and the failure reported.
    void replaceFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("diskFullAfter"); // 0: room enough
        QTest::addColumn<int>("result");
        QTest::newRow("replaced") << "Readme.txt" << qint64(0) << int(ProgramFile::Replaced);
        QTest::newRow("a new file") << "Новый.txt" << qint64(0) << int(ProgramFile::Replaced);
        // The content is 12 bytes times 500, 6000 in all, so the disk fills after 1000 bytes or
        // after the first one.
        QTest::newRow("disk full") << "Readme.txt" << qint64(1000) << int(ProgramFile::WriteFailed);
        QTest::newRow("disk full at once") << "Readme.txt" << qint64(1) << int(ProgramFile::WriteFailed);
        // A name with a separator, "..", or an empty name is refused before anything is written.
        QTest::newRow("a path, not a name") << "../Readme.txt" << qint64(0) << int(ProgramFile::BadName);
        QTest::newRow("a sub-path") << "sub/Readme.txt" << qint64(0) << int(ProgramFile::BadName);
        QTest::newRow("parent") << ".." << qint64(0) << int(ProgramFile::BadName);
        QTest::newRow("empty") << "" << qint64(0) << int(ProgramFile::BadName);
    }
    void replaceFile()
    {
        QFETCH(QString, name);
        QFETCH(qint64, diskFullAfter);
        QFETCH(int, result);
        TempEnvironment t;
        const QDir dir(t.env.programDir);
        writeFile(dir.filePath(QStringLiteral("Readme.txt")), "old readme");
        // Distinctive permissions, so a carried-over mode can be told from a default one.
        QFile::setPermissions(dir.filePath(QStringLiteral("Readme.txt")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        const QStringList before = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QByteArray content = QByteArray("new readme\r\n").repeated(500);
        const QString source = t.path(QStringLiteral("downloaded"));
        writeFile(source, content);

        // Each row runs twice: once writing bytes from memory and once copying from a source file.
        for (const bool fromFile : {false, true}) {
            ProgramFile::ReplaceResult r;
            {
                // The disk-full condition applies only when the row asks for it, and only for the
                // one call.
                std::unique_ptr<DiskFullAfter> full;
                if (diskFullAfter > 0)
                    full = std::make_unique<DiskFullAfter>(diskFullAfter);
                r = fromFile ? ProgramFile::replaceFileFrom(t.env.programDir, name, source)
                             : ProgramFile::replaceFile(t.env.programDir, name, content);
            }
            QCOMPARE(int(r), result);
            if (result == ProgramFile::Replaced) {
                QCOMPARE(readAll(dir.filePath(name)), content);
                if (name == QLatin1String("Readme.txt")) {
                    // The old file's permissions carry over (owner, group and others; the user bits mirror the owner's).
                    QCOMPARE(QFile::permissions(dir.filePath(name)) & 0x7077,
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
                }
                // Restores the old readme and its permissions, so the second pass starts from the
                // same state; for a new name the extra file is removed.
                QFile::remove(dir.filePath(name));
                writeFile(dir.filePath(QStringLiteral("Readme.txt")), "old readme");
                QFile::setPermissions(dir.filePath(QStringLiteral("Readme.txt")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
            } else {
                // On failure the old readme, the listing and the parent directory are all
                // unchanged; for "../Readme.txt" nothing appears outside the program directory.
                QCOMPARE(readAll(dir.filePath(QStringLiteral("Readme.txt"))), QByteArray("old readme"));
                QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System), before);
                QVERIFY(!QFile::exists(t.path(QStringLiteral("Readme.txt"))));
            }
        }
        // replaceFileFrom leaves its source in place.
        QCOMPARE(readAll(source), content);
        // A missing source is its own result and leaves the target as it was.
        QCOMPARE(ProgramFile::replaceFileFrom(t.env.programDir, QStringLiteral("Readme.txt"),
                                              t.path(QStringLiteral("missing"))),
                 ProgramFile::SourceUnreadable);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Readme.txt"))), QByteArray("old readme"));
    }

    // A disk that fills up while an update writes the new readme: the program is replaced, the old readme stays
    // whole, and the message says the readme could not be updated.
    void fullDiskWhileTheReadmeIsReplaced()
    {
        UpdateTestKit kit;
        // The small program fits under the 4000-byte limit, while the 8400-byte readme does not.
        const QByteArray program = tinyProgram(m_program);
        kit.serve(QStringLiteral("program.exe"), program);
        kit.serve(QStringLiteral("Readme.txt"), QByteArray("new readme\r\n").repeated(700));
        kit.serve(QStringLiteral("update.txt"), QByteArray("h,1.4,17,h,2100,КБ,h,окна,данные,h,0,0"));
        kit.check();
        // kit.check() must have opened a window with the update button enabled before the click.
        QVERIFY(kit.service->window() && kit.service->window()->updateButton->isEnabled());
        {
            DiskFullAfter full(4000);
            QTest::mouseClick(kit.service->window()->updateButton, Qt::LeftButton);
            // Waits up to ten seconds for the closing message box.
            QTRY_VERIFY_WITH_TIMEOUT(!kit.boxes.shown.isEmpty(), 10000);
        }
        QCOMPARE(kit.read(QStringLiteral("Brelk.exe")), program);
        QCOMPARE(kit.read(QStringLiteral("Readme.txt")), QByteArray("old readme"));
        // Two CRLF-separated lines: the update succeeded, and Readme.txt could not be replaced.
        QCOMPARE(kit.boxes.shown[0].text, QStringLiteral("Обновлено! Необходимо перезапустить программу.\r\n"
                                                         "Не удалось обновить файл Readme.txt."));
        // The old program kept as Brelk.exe.temp, and no temporary file left by the failed readme
        // write.
        QCOMPARE(kit.files().keys(),
                 QStringList({QStringLiteral("Brelk.exe"), QStringLiteral("Brelk.exe.temp"),
                              QStringLiteral("Readme.txt")}));
    }

    void writableDirectory()
    {
        TempEnvironment t;
        // A directory that does not exist is not writable.
        QVERIFY(ProgramFile::canWriteIn(t.env.programDir));
        QVERIFY(!ProgramFile::canWriteIn(t.env.programDir + QStringLiteral("/missing")));
        // Testing leaves no probe file behind, hidden or not.
        QCOMPARE(QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (::geteuid() == 0)
            return; // permissions do not hold the superuser back
        // Read and execute only.
        QFile::setPermissions(t.env.programDir, QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!ProgramFile::canWriteIn(t.env.programDir));
        // Write permission restored so the temporary directory can be removed afterwards.
        QFile::setPermissions(t.env.programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    // The reference program read in initTestCase; the data functions derive their rows from it.
    QByteArray m_program;
};

BRELK_TEST(TestProgramFile)
#include "tst_programfile.moc"
