#pragma once

#include <QString>
#include <functional>

class QWidget;

// Hands web addresses and documents to the desktop, fire and forget: nothing is reported when no browser or
// viewer can be started, and the caller's state never depends on it.
namespace Shell {

void OpenLink(QWidget *window, const QString &target);
void OpenDocument(QWidget *window, const QString &path);

// Test seam: while a recorder is set, calls reach it instead of the desktop.
struct Call
{
    enum Kind
    {
        Link,
        Document
    };
    Kind kind;
    QWidget *window;
    QString target;
};
using Recorder = std::function<void(const Call &)>;
void setRecorder(Recorder recorder);

} // namespace Shell
