// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP (the session or the system asking the game to end) into a Qt
// signal on the main thread. The signal handler only writes one byte into a socket pair;
// everything else runs in the event loop. One watcher per process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    bool IsWatching() const { return Notifier != nullptr; }

signals:
    void TerminationRequested();

private:
    void ReadSignal();

    QSocketNotifier* Notifier = nullptr;
};
