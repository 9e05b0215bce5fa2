#pragma once

#include "platform/environment.h"
#include "platform/messagebox.h"
#include "platform/shell.h"

#include <QList>
#include <QQueue>
#include <QTemporaryDir>

// Answers every message box while it lives and remembers what was shown. Unanswered boxes get OK or No.
class MessageBoxSpy
{
public:
    MessageBoxSpy();
    ~MessageBoxSpy();
    void answerNext(MessageBox::Answer answer) { m_answers.enqueue(answer); }
    QList<MessageBox::Shown> shown;

private:
    QQueue<MessageBox::Answer> m_answers;
};

// Records every link and document handed to the desktop while it lives.
class ShellSpy
{
public:
    ShellSpy();
    ~ShellSpy();
    QList<Shell::Call> calls;
    QStringList targets() const;
};

// Right-clicks a link label, asks it for its menu and chooses "Копировать адрес" in the menu that opens; returns what the clipboard
// then holds, or a note of what went wrong.
QString copyAddressFromContextMenu(QWidget *label);

// A program directory, settings root and lock directory of its own, removed with it.
class TempEnvironment
{
public:
    TempEnvironment();
    Environment env;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A disk that fills up: while it lives, no file this process writes may grow past `bytes`, and a write that
// would is refused by the kernel (EFBIG), as a full disk refuses one with ENOSPC. Pipes and sockets are not
// limited, so the test log keeps flowing.
class DiskFullAfter
{
public:
    explicit DiskFullAfter(qint64 bytes);
    ~DiskFullAfter();
    DiskFullAfter(const DiskFullAfter &) = delete;
    DiskFullAfter &operator=(const DiskFullAfter &) = delete;

private:
    quint64 m_softLimit;
    void (*m_signal)(int);
};
