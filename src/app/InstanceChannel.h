// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InstanceMessage.h"

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <chrono>

class QLocalSocket;

// The local socket over which a second start asks the running game to come to the front.
// A message is the command and its parameter, two little-endian 32-bit integers; the
// receiver answers one byte and hangs up, so the sender knows it has been taken.
inline constexpr int InstanceMessageSize = 8;

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // Replaces a socket left behind by a killed instance. False when listening fails.
    bool Listen(const QString& serverName);
    QString FullServerName() const;

    // A client that has not delivered its message when this many others are waiting is dropped,
    // so a flood of idle connections costs a few descriptors and nothing more.
    static constexpr int MaxWaitingClients = 4;

signals:
    void ActivateRequested();

private:
    void AcceptClients();
    void ReadMessage(QLocalSocket* client);
    void Forget(QLocalSocket* client);
    static void Drop(QLocalSocket* client);

    QLocalServer Server;
    QList<QLocalSocket*> WaitingClients;
};

// Sends one command to the instance listening on serverName and waits, at most timeout,
// until that instance has taken it. False when nobody took it.
bool SendInstanceMessage(const QString& serverName, InstanceCommand command, std::int32_t parameter,
    std::chrono::milliseconds timeout);
