/*
 * A loopback HTTP server for tests. Each connection buffers bytes until a blank line ends the
 * request headers, and then respond looks the path up in the route table and answers as the
 * route's behaviour says. Every path is first recorded in requests and passed to onRequest.
 */
#include "httpfixture.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

HttpFixture::HttpFixture()
{
    // Port 0 lets the system pick a free port, which base reads back through serverPort.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &HttpFixture::onConnection);
}

QUrl HttpFixture::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

QUrl HttpFixture::url(const QString &path) const
{
    QUrl u = base();
    u.setPath(path);
    return u;
}

void HttpFixture::serve(const QString &path, const QByteArray &body, int status)
{
    Route r;
    r.status = status;
    r.body = body;
    m_routes.insert(path, r);
}

void HttpFixture::serve(const QString &path, const Route &route)
{
    m_routes.insert(path, route);
}

void HttpFixture::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The shared pointer keeps each connection's buffer alive for as long as its readyRead
        // lambda.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // "GET /path HTTP/1.1"
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            // Any bytes after the header block are dropped with the buffer; the path is the second
            // space-separated word, and a line with fewer words gives an empty path.
            buffer->clear();
            respond(socket, QString::fromLatin1(line.value(1)));
        });
    }
}

void HttpFixture::respond(QTcpSocket *socket, const QString &path)
{
    requests.append(path);
    if (onRequest)
        onRequest(path);

    Route route;
    if (m_routes.contains(path)) {
        route = m_routes.value(path);
    } else {
        route.status = 404;
        route.body = "not found";
    }
    if (route.behaviour == Stall)
        return;

    // The reason phrase is always X, whatever the status.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
    if (route.behaviour == Redirect) {
        // The redirect replaces the whole status line and drops the body, so Content-Length
        // becomes 0.
        head = "HTTP/1.1 302 Found\r\nLocation: " + route.location + "\r\n";
        route.body.clear();
    }
    head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head);
    if (route.behaviour == Trickle) {
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = route.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            // One byte per tick: a 10-byte body takes ten ticks, about a second, and the eleventh
            // tick closes the connection.
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(100);
        return;
    }
    // For CloseMidBody, a 9-byte body sends 4 bytes, because the half is rounded down.
    socket->write(route.behaviour == CloseMidBody ? route.body.left(route.body.size() / 2) : route.body);
    socket->disconnectFromHost();
}
