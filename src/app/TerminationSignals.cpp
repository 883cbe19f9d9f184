// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array WatchedSignals { SIGTERM, SIGHUP };

// [0] is written by the handler, [1] read by the notifier.
int SignalSockets[2] = { -1, -1 };

// The handler does nothing but one write to a nonblocking socket, which is safe inside a signal
// handler. errno is saved and restored so the interrupted code never sees it changed. If the write
// fails, for example because the buffer is full, the failure is ignored: bytes already queued
// still wake the notifier.
void WriteSignalByte(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(SignalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    // Handlers are installed by the first instance only. A later instance, or one whose socketpair
    // fails, keeps Notifier null, so IsWatching reports false.
    if (SignalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSockets) != 0)
        return;
    Notifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadSignal);

    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by SIGTERM or SIGHUP resume instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : WatchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // Only the instance that installed the handlers puts back the default actions and closes the
    // sockets.
    if (!Notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : WatchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
    delete Notifier;
    Notifier = nullptr;
    ::close(SignalSockets[0]);
    ::close(SignalSockets[1]);
    // Setting both descriptors back to -1 lets a later TerminationSignals set everything up again.
    SignalSockets[0] = SignalSockets[1] = -1;
}

void TerminationSignals::ReadSignal()
{
    std::array<char, 16> bytes {};
    bool received = false;
    // Several signals may arrive before the event loop runs, so every queued byte is drained until
    // the nonblocking read stops returning data. However many signals arrived, they give one
    // TerminationRequested.
    while (::read(SignalSockets[1], bytes.data(), bytes.size()) > 0)
        received = true;
    if (received)
        emit TerminationRequested();
}
