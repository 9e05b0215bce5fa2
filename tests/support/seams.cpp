/*
 * Test doubles for message boxes, the desktop shell and file size. Each spy installs its handler
 * in its constructor and clears it in its destructor, so its lifetime bounds what it records, and
 * two spies of one kind must not overlap.
 */
#include "support/seams.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

MessageBoxSpy::MessageBoxSpy()
{
    MessageBox::setHandler([this](const MessageBox::Shown &box) {
        shown.append(box);
        // Queued answers are used first, in order; once the queue is empty, a Yes/No box gets No
        // and any other box gets OK.
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        return box.buttons == MessageBox::YesNo ? MessageBox::AnswerNo : MessageBox::AnswerOk;
    });
}

MessageBoxSpy::~MessageBoxSpy()
{
    MessageBox::setHandler(nullptr);
}

ShellSpy::ShellSpy()
{
    Shell::setRecorder([this](const Shell::Call &call) { calls.append(call); });
}

ShellSpy::~ShellSpy()
{
    Shell::setRecorder(nullptr);
}

QStringList ShellSpy::targets() const
{
    QStringList t;
    for (const Shell::Call &c : calls)
        t.append(c.target);
    return t;
}

TempEnvironment::TempEnvironment()
{
    // The three subdirectories exist before env points at them; programPath names Brelk.exe inside
    // program but no file is made.
    for (const char *sub : {"config", "run", "program"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(sub));
    env.settingsRoot = m_dir.filePath(QStringLiteral("config"));
    env.lockDir = m_dir.filePath(QStringLiteral("run"));
    env.programDir = m_dir.filePath(QStringLiteral("program"));
    env.programPath = env.programDir + QStringLiteral("/Brelk.exe");
}

QString copyAddressFromContextMenu(QWidget *label)
{
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(label, Qt::RightButton);
    // Qt Test's clicks go straight to the widget, past the window that turns a right click into a menu request.
    const QPoint centre = label->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, label->mapToGlobal(centre));
    QApplication::sendEvent(label, &request);
    // The menu opened by the label's handler is expected to be the active popup by the time
    // sendEvent returns.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return QStringLiteral("no context menu");
    const QList<QAction *> actions = menu->actions();
    if (actions.size() != 1 || actions.front()->text() != QStringLiteral("Копировать адрес")) {
        menu->close();
        return QStringLiteral("not the copy menu");
    }
    actions.front()->trigger();
    menu->close();
    return QGuiApplication::clipboard()->text();
}

DiskFullAfter::DiskFullAfter(qint64 bytes)
{
    // The kernel signals a write past the limit with SIGXFSZ, which ends the process unless it is ignored.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, and the old one is kept for the destructor; the hard limit
    // stays, so a bytes value above it is refused by setrlimit.
    m_softLimit = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

DiskFullAfter::~DiskFullAfter()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit is lifted before SIGXFSZ gets its old handling back, so there is no moment when a
    // write past the limit could end the process.
    limit.rlim_cur = rlim_t(m_softLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_signal);
}
