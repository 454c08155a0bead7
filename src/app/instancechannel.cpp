#include "instancechannel.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace kelvor {

namespace {

// A request is one short line; anything longer is not ours.
constexpr qint64 kLongestLine = 16 * 1024;

}  // namespace

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), m_path(std::move(socketPath)), m_server(new QLocalServer(this))
{
    // Only this user may talk to the window.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() > kLongestLine) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine()) return;
                const WindowRequest request = WindowRequest::decode(socket->readLine(kLongestLine));
                socket->disconnectFromServer();
                emit requested(request);
            });
        }
    });
}

bool InstanceChannel::listen()
{
    // We hold the instance lock: a socket file there is a dead copy's.
    QLocalServer::removeServer(m_path);
    return m_server->listen(m_path);
}

QString InstanceChannel::socketPathFor(const QString& lockPath)
{
    return QFileInfo(lockPath).absolutePath() + QStringLiteral("/kelvor.socket");
}

bool InstanceChannel::forward(const QString& socketPath, const WindowRequest& request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(request.encode());
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // The window reads the line and hangs up; waiting for that keeps the
    // request from being cut off by this copy's end.
    if (socket.state() == QLocalSocket::ConnectedState) socket.waitForDisconnected(timeoutMs);
    return true;
}

}  // namespace kelvor
