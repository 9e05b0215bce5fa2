#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <functional>

// A small web server on 127.0.0.1 inside the test process. It answers GET requests from a table of paths and
// misbehaves on demand; every request is recorded.
class HttpFixture : public QObject
{
    Q_OBJECT
public:
    enum Behaviour
    {
        Normal,       // the status line, Content-Length, the whole body, then the connection is closed
        CloseMidBody, // announces the whole body, sends half of it and closes the connection
        Stall,        // accepts the request and never answers
        Redirect,     // 302 to the route's location
        Trickle,      // announces the whole body and sends it one byte every 100 ms
    };
    struct Route
    {
        Route(int statusCode = 200, const QByteArray &content = {}, Behaviour how = Normal,
              const QByteArray &redirectTo = {})
            : status(statusCode), body(content), behaviour(how), location(redirectTo)
        {}
        int status;
        QByteArray body;
        Behaviour behaviour;
        QByteArray location;
    };

    HttpFixture();

    // http://127.0.0.1:<port>
    QUrl base() const;
    // The full address of a path on this server.
    QUrl url(const QString &path) const;

    void serve(const QString &path, const QByteArray &body, int status = 200);
    void serve(const QString &path, const Route &route);
    void clear() { m_routes.clear(); }

    QStringList requests; // the paths asked for, in order
    std::function<void(const QString &path)> onRequest;

private:
    void onConnection();
    void respond(class QTcpSocket *socket, const QString &path);

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
};

Q_DECLARE_METATYPE(HttpFixture::Route)
