// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QObject;

// The instance channel lives in a module of its own, so the library of local sockets it needs
// is loaded only when the running game starts listening (after its first paint) or when a
// second start knocks, never while the window is being shown. These are the module's entry
// points, resolved by name.
namespace InstanceChannelModule {

// Listens on serverName for later starts and calls activated when one asks the game to come
// to the front. The listener is a child of parent; null when listening fails.
using ListenFunction = QObject* (*)(const QString& serverName, QObject* parent,
    const std::function<void()>& activated);
// Sends one command to the instance listening on serverName and waits, at most
// timeoutMilliseconds, until it has been taken. False when nobody took it.
using SendFunction = bool (*)(const QString& serverName, std::int32_t command,
    std::int32_t parameter, std::int64_t timeoutMilliseconds);

inline constexpr char ListenEntry[] = "QuadrelListenForLaterStarts";
inline constexpr char SendEntry[] = "QuadrelSendInstanceMessage";

// The module's file name without folder; the game looks beside itself, then in its installed
// library folder.
inline constexpr char FileName[] = "quadrel-instance-channel.so";

} // namespace InstanceChannelModule
