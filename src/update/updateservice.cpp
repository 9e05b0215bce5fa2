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
    return s;
}

UpdateService::UpdateService(const Environment &env, QWidget *mainWindow, std::function<void()> openReadme,
                             const UpdateServer &server)
    : m_env(env), m_mainWindow(mainWindow), m_openReadme(std::move(openReadme)), m_server(server)
{}

UpdateContext UpdateService::context(bool silent) const
{
    UpdateContext c;
    c.env = m_env;
    QUrl folder = m_server.base;
    QString path = folder.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    folder.setPath(path + kServerFolder);
    c.server = folder;
    c.timeoutMs = m_server.timeoutMs;
    c.openReadme = m_openReadme;
    c.silent = silent;
    return c;
}

void UpdateService::reminder(const QDate &lastUpdateDate)
{
    if (m_reminded)
        return;
    m_reminded = true;

    // The program an update replaced is no longer needed, unless it is the very file running now; an update cut
    // short is tidied up.
    ProgramFile::tidy(m_env.programDir, m_env.programPath);

    // A date ahead of today counts negative days and asks nothing; a check already under way needs no question.
    if (m_checking || !lastUpdateDate.isValid() || lastUpdateDate.daysTo(Clock::today()) < kReminderDays)
        return;
    if (MessageBox::show(m_mainWindow, MessageBox::Question, QStringLiteral("Проверка обновления"),
                         QStringLiteral("Возможно, данные программы устарели. Проверить обновление?"),
                         MessageBox::YesNo) == MessageBox::AnswerYes)
        check(true);
}

void UpdateService::check(bool silent)
{
    // A check already fetching its manifest is not started over from inside its own wait.
    if (m_checking)
        return;
    m_checking = true;
    delete m_window;
    m_window = new Form_Update(context(silent), m_mainWindow);
    if (!m_window->Sub_From_Form1())
        delete m_window;
    m_checking = false;
}
