#include "update/updateservice.h"

#include "platform/clock.h"
#include "platform/messagebox.h"
#include "update/form_update.h"
#include "update/programfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef BRELK_UPDATE_SERVER
#error "BRELK_UPDATE_SERVER is set by the build (src/update/CMakeLists.txt)"
#endif

namespace {
const QString kServerFolder = QStringLiteral("/projects/brelk/sprav/");
constexpr int kReminderDays = 15;
} // namespace

UpdateServer UpdateServer::builtIn()
{
    UpdateServer s;
    s.base = QUrl(QStringLiteral(BRELK_UPDATE_SERVER));
    s.publicKey = QByteArrayLiteral(BRELK_UPDATE_PUBKEY);
    return s;
}

UpdateService::UpdateService(const Environment &env, QWidget *mainWindow, std::function<void()> openReadme,
                             const UpdateServer &server)
    : m_env(env), m_mainWindow(mainWindow), m_openReadme(std::move(openReadme)), m_server(server)
{}

UpdateSource UpdateService::source() const
{
    UpdateSource s;
    QUrl folder = m_server.base;
    QString path = folder.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    folder.setPath(path + kServerFolder);
    s.folder = folder;
    s.publicKey = m_server.publicKey;
    s.transfer = m_server.transfer;
    return s;
}

void UpdateService::reminder(const QDate &lastUpdateDate)
{
    if (m_reminded)
        return;
    m_reminded = true;

    // The program an update replaced is no longer needed, unless it is the very file running now; an update cut
    // short is tidied up.
    ProgramFile::tidy(m_env.programDir, m_env.programPath);

    // A date ahead of today counts negative days and asks nothing.
    if (!lastUpdateDate.isValid() || lastUpdateDate.daysTo(Clock::today()) < kReminderDays)
        return;
    if (MessageBox::show(m_mainWindow, MessageBox::Question, QStringLiteral("Проверка обновления"),
                         QStringLiteral("Возможно, данные программы устарели. Проверить обновление?"),
                         MessageBox::YesNo) == MessageBox::AnswerYes)
        check();
}

void UpdateService::check()
{
    // A window whose check or update is running keeps it; it is only brought forward.
    if (m_window && m_window->isBusy()) {
        if (m_window->isVisible()) {
            m_window->raise();
            m_window->activateWindow();
        }
        return;
    }
    // The earlier window goes once control is back in the event loop: one of its own handlers may be on the
    // stack below this call (a message box it showed, during which the reminder fired).
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
    m_window = new Form_Update(m_env, source(), m_openReadme, m_mainWindow);
    m_window->Sub_From_Form1();
}
