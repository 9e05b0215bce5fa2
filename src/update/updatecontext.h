#pragma once

#include "platform/downloader.h"
#include "platform/environment.h"

#include <QUrl>
#include <functional>

// What the update window needs from the program that opens it.
struct UpdateContext
{
    Environment env;
    QUrl server;                      // the folder on the update server, ending in "/projects/brelk/sprav/"
    int timeoutMs = 30000;            // longest wait for the server to send anything
    std::function<void()> openReadme; // opens Readme.txt as the main window's "ReadMe - файл" does
    bool silent = false;              // a check the reminder started reports no failure

    QUrl fileUrl(const QString &name) const { return server.resolved(QUrl(name)); }
    QString localFile(const QString &name) const { return env.programDir + QLatin1Char('/') + name; }
};
