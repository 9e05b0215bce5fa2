// The handbook as the end-to-end session's update steps run it: the program itself, its update service pointed
// at a server on this machine and trusting the session's throwaway release key.
#include "app/mainwindow.h"
#include "platform/appearance.h"
#include "update/updateservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Appearance::apply(app);
    MainWindow form;
    UpdateServer server;
    server.base = QUrl(QStringLiteral(BRELK_E2E_UPDATE_SERVER));
    server.publicKey = QByteArrayLiteral(BRELK_E2E_UPDATE_PUBKEY);
    form.setUpdateServer(server);
    if (!form.Form_Load())
        return 0;
    return app.exec();
}
