// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "InstanceChannelLoader.h"
#include "InstanceMessage.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

namespace {

const QString InstanceName = QStringLiteral("Kvxmu01");

} // namespace

SingleInstance::SingleInstance(QString runtimeFolder, QObject* parent)
    : QObject(parent)
    , RuntimeFolder(runtimeFolder.isEmpty()
              ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
              : std::move(runtimeFolder))
{
}

QString SingleInstance::LockFileName() const
{
    return QDir(RuntimeFolder).filePath(InstanceName + QStringLiteral(".lock"));
}

QString SingleInstance::ServerName() const
{
    return QDir(RuntimeFolder)
        .filePath(InstanceName + QLatin1Char('-') + QString::number(getuid()));
}

bool SingleInstance::TryBecomeFirst()
{
    QDir().mkpath(RuntimeFolder);
    Lock = std::make_unique<QLockFile>(LockFileName());
    if (!Lock->tryLock(0)) {
        // Only a lock held by a running game makes this a second start; a folder we cannot
        // write to lets the game run without the rule rather than not at all.
        const bool heldByAnother = Lock->error() == QLockFile::LockFailedError;
        Lock.reset();
        if (heldByAnother)
            return false;
    }
    return true;
}

bool SingleInstance::Listen()
{
    if (Server)
        return true;
    const InstanceChannelFunctions* channel = LoadInstanceChannel();
    if (!channel)
        return false;
    Server = channel->Listen(ServerName(), this, [this] { emit ActivateRequested(); });
    return Server != nullptr;
}

bool SingleInstance::ActivateRunningInstance(std::chrono::milliseconds timeout) const
{
    const InstanceChannelFunctions* channel = LoadInstanceChannel();
    return channel && channel->Send(ServerName(), imActivate, 0, timeout.count());
}
