// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceChannelModule.h"

#include "InstanceChannel.h"

#include <chrono>

using namespace InstanceChannelModule;

// extern "C" keeps the name unmangled so the loader's lookup by ListenEntry finds it, and
// Q_DECL_EXPORT makes the symbol visible.
extern "C" Q_DECL_EXPORT QObject* QuadrelListenForLaterStarts(
    const QString& serverName, QObject* parent, const std::function<void()>& activated)
{
    auto* server = new InstanceServer(parent);
    // When listening fails, the server is deleted at once so the parent keeps no dead listener.
    if (!server->Listen(serverName)) {
        delete server;
        return nullptr;
    }
    // With the server as context, the callback runs in its thread and stops when the server dies
    // with its parent.
    QObject::connect(server, &InstanceServer::ActivateRequested, server, activated);
    return server;
}

extern "C" Q_DECL_EXPORT bool QuadrelSendInstanceMessage(const QString& serverName,
    std::int32_t command, std::int32_t parameter, std::int64_t timeoutMilliseconds)
{
    // The command crosses the module boundary as a plain int32 and is cast back to the enum here.
    return SendInstanceMessage(serverName, static_cast<InstanceCommand>(command), parameter,
        std::chrono::milliseconds(timeoutMilliseconds));
}

// The module's entry points have exactly the types the game resolves them as.
static_assert(std::is_same_v<decltype(&QuadrelListenForLaterStarts), ListenFunction>);
static_assert(std::is_same_v<decltype(&QuadrelSendInstanceMessage), SendFunction>);
