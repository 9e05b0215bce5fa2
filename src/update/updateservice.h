#pragma once

#include "update/form_update.h"
#include "update/updaterun.h"

#include <QDate>
#include <QPointer>

class QWidget;

// Where the updates come from.
struct UpdateServer
{
    QUrl base;            // the server's base address; the files are under /projects/brelk/sprav/
    QByteArray publicKey; // the base64 line of the release's minisign public key
    Downloader::Options transfer;

    // The address and key the program was built with.
    static UpdateServer builtIn();
};

// The update service of the main window: the reminder two seconds after start and the check from the menu.
class UpdateService
{
public:
    UpdateService(const Environment &env, QWidget *mainWindow, std::function<void()> openReadme,
                  const UpdateServer &server = UpdateServer::builtIn());

    // The reminder: clears the previous program left by an update, then, when the last check is 15 or more days
    // old, offers a check. Runs once per run of the program.
    void reminder(const QDate &lastUpdateDate);

    // A check on a fresh update window; it reports its end by showing the window or the error. A check or an
    // update already under way is left to finish, and its window brought forward.
    void check();

    Form_Update *window() const { return m_window; }
    UpdateSource source() const;

private:
    Environment m_env;
    QWidget *m_mainWindow;
    std::function<void()> m_openReadme;
    UpdateServer m_server;
    QPointer<Form_Update> m_window;
    bool m_reminded = false;
};
