// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceChannel.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char Acknowledgement = '\x06';
// How often a second start knocks while the running game is not listening yet.
constexpr std::chrono::milliseconds KnockInterval { 20 };

QByteArray EncodeMessage(InstanceCommand command, std::int32_t parameter)
{
    QByteArray bytes(InstanceMessageSize, Qt::Uninitialized);
    qToLittleEndian<std::int32_t>(command, bytes.data());
    qToLittleEndian<std::int32_t>(parameter, bytes.data() + sizeof(std::int32_t));
    return bytes;
}

// The socket lives in the user's own runtime folder; the credentials check keeps the rule
// that only the same user may talk to the game even where that folder is shared.
bool PeerIsSameUser(const QLocalSocket& client)
{
#ifdef SO_PEERCRED
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    const auto descriptor = static_cast<int>(client.socketDescriptor());
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
#else
    Q_UNUSED(client);
    return true;
#endif
}

} // namespace

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent)
{
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, &InstanceServer::AcceptClients);
}

InstanceServer::~InstanceServer()
{
    // The clients die with the server; they must not report back to a half-destroyed one.
    for (QLocalSocket* client : std::as_const(WaitingClients))
        disconnect(client, nullptr, this, nullptr);
    WaitingClients.clear();
}

bool InstanceServer::Listen(const QString& serverName)
{
    QLocalServer::removeServer(serverName);
    return Server.listen(serverName);
}

QString InstanceServer::FullServerName() const
{
    return Server.fullServerName();
}

void InstanceServer::AcceptClients()
{
    while (QLocalSocket* client = Server.nextPendingConnection()) {
        if (!PeerIsSameUser(*client)) {
            Drop(client);
            continue;
        }
        if (WaitingClients.size() >= MaxWaitingClients) {
            QLocalSocket* oldest = WaitingClients.constFirst();
            Forget(oldest);
            Drop(oldest);
        }
        // One byte more than a message: enough to tell an oversized message, never more.
        client->setReadBufferSize(InstanceMessageSize + 1);
        WaitingClients.append(client);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { ReadMessage(client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] {
            Forget(client);
            client->deleteLater();
        });
        if (client->bytesAvailable() > 0)
            ReadMessage(client);
    }
}

void InstanceServer::ReadMessage(QLocalSocket* client)
{
    if (!WaitingClients.contains(client) || client->bytesAvailable() < InstanceMessageSize)
        return;
    Forget(client);
    if (client->bytesAvailable() > InstanceMessageSize) {
        Drop(client);
        return;
    }
    const QByteArray bytes = client->read(InstanceMessageSize);
    const auto command = qFromLittleEndian<std::int32_t>(bytes.constData());
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    client->write(&Acknowledgement, 1);
    client->disconnectFromServer();
    if (client->state() == QLocalSocket::UnconnectedState)
        client->deleteLater();
    // Every other command belongs inside the game; from outside it means nothing.
    if (command == imActivate)
        emit ActivateRequested();
}

void InstanceServer::Forget(QLocalSocket* client)
{
    WaitingClients.removeOne(client);
    disconnect(client, nullptr, this, nullptr);
}

void InstanceServer::Drop(QLocalSocket* client)
{
    client->abort();
    client->deleteLater();
}

bool SendInstanceMessage(const QString& serverName, InstanceCommand command, std::int32_t parameter,
    std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The running game starts listening only once its window is painted, so a start that
    // comes right after it knocks again until it is heard or its time is up.
    for (;;) {
        socket.connectToServer(serverName);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        const bool notListeningYet = socket.error() == QLocalSocket::ServerNotFoundError
            || socket.error() == QLocalSocket::ConnectionRefusedError;
        if (!notListeningYet || deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(
            std::min<qint64>(KnockInterval.count(), deadline.remainingTime())));
    }
    socket.write(EncodeMessage(command, parameter));
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == Acknowledgement;
}
