#include "support/seams.h"
#include "support/testregistry.h"
#include "update/programfile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <elf.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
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
        QVERIFY(m_program.size() > 4096);
    }

    void runnable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("runnable");
        QTest::newRow("this program") << m_program << true;
        QTest::newRow("cut in half") << m_program.left(m_program.size() / 2) << false;
        QTest::newRow("last byte missing") << m_program.chopped(1) << false;
        QTest::newRow("header only") << m_program.left(64) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("<html>404 Not Found</html>") << false;
        QTest::newRow("Windows program") << QByteArray("MZ\x90\0", 4) + QByteArray(4096, '\0') << false;
        QByteArray otherMachine = m_program;
        const quint16 arm = otherMachine[18] == char(EM_AARCH64) ? EM_X86_64 : EM_AARCH64;
        otherMachine[18] = char(arm & 0xff);
        otherMachine[19] = char(arm >> 8);
        QTest::newRow("another processor") << otherMachine << false;
        QByteArray otherClass = m_program;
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
        writeFile(dir.filePath(running), "old program");
        writeFile(dir.filePath(QStringLiteral("Brelk1.exe")), m_program);
        if (oldInTheWay)
            writeFile(dir.filePath(QStringLiteral("Brelk.exe.temp")), "older program");

        QCOMPARE(ProgramFile::swap(t.env.programDir, dir.filePath(running),
                                   dir.filePath(QStringLiteral("Brelk1.exe"))),
                 ProgramFile::Swapped);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Brelk.exe.temp"))), QByteArray("old program"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("Brelk.exe"))), m_program);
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
        QTest::newRow("not a program") << QByteArray("<html>") << QString() << int(ProgramFile::NotRunnable);
        QTest::newRow("Brelk.exe.temp cannot be removed")
            << m_program << "Brelk.exe.temp" << int(ProgramFile::CannotPrepare);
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
            QVERIFY(dir.mkpath(blocker + QStringLiteral("/inside")));
        }
        QCOMPARE(
            int(ProgramFile::swap(t.env.programDir, running, dir.filePath(QStringLiteral("Brelk1.exe")))),
            result);
        QCOMPARE(readAll(running), QByteArray("old program"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Brelk1.exe"))));
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList(QStringLiteral("Старый.exe")));
    }

    void writableDirectory()
    {
        TempEnvironment t;
        QVERIFY(ProgramFile::canWriteIn(t.env.programDir));
        QVERIFY(!ProgramFile::canWriteIn(t.env.programDir + QStringLiteral("/missing")));
        QCOMPARE(QDir(t.env.programDir).entryList(QDir::Files | QDir::Hidden), QStringList());
        if (::geteuid() == 0)
            return; // permissions do not hold the superuser back
        QFile::setPermissions(t.env.programDir, QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!ProgramFile::canWriteIn(t.env.programDir));
        QFile::setPermissions(t.env.programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QByteArray m_program;
};

BRELK_TEST(TestProgramFile)
#include "tst_programfile.moc"
