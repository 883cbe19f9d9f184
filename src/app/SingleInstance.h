// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

// Only one game runs per user. The first start holds a lock file in the user's runtime folder
// for its whole life and listens for later starts; a later start asks it to come to the front.
// A lock left by a killed game is recognised as stale and taken over. The lock comes before
// any window; listening can wait until the window has been painted, since a later start keeps
// knocking until its time is up.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // runtimeFolder: the user's runtime folder; empty means the one of this session.
    explicit SingleInstance(QString runtimeFolder = {}, QObject* parent = nullptr);

    // True when no other game holds the lock; this one then holds it until it ends.
    bool TryBecomeFirst();
    // Listens for later starts; needs the application object. False when listening fails.
    // Loads the instance channel on the first call.
    bool Listen();
    // Asks the running game to come to the front; false when it could not be reached in time.
    bool ActivateRunningInstance(std::chrono::milliseconds timeout) const;

    QString LockFileName() const;
    QString ServerName() const;

signals:
    void ActivateRequested();

private:
    QString RuntimeFolder;
    std::unique_ptr<QLockFile> Lock;
    // The channel module's listener, a child of this object; null until Listen succeeds.
    QObject* Server = nullptr;
};
