// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusicOutput.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Records what the music worker asks of its output. The test keeps the record, which
// outlives the output that the worker owns, and plays the sound system's part: it reports a
// natural end when it likes, from its own thread, as the audio thread would.
struct MusicOutputRecord {
    std::mutex Mutex;
    QStringList Played; // file names of the tracks started, in order
    QStringList Calls; // every request: "halt", "play bgm0.mid", "close"
    QStringList Paths; // the full path of every track asked for
    QSet<QString> Unplayable; // file names whose Play fails
    bool Available = true;
    std::atomic<bool> Closed = false;
    std::function<void()> TrackEnded;
    // While HoldPlay is set, Play waits: a sound driver that hangs.
    bool HoldPlay = false;
    std::condition_variable PlayReleased;

    QStringList PlayedSoFar()
    {
        const std::lock_guard lock(Mutex);
        return Played;
    }
    QStringList CallsSoFar()
    {
        const std::lock_guard lock(Mutex);
        return Calls;
    }
    QStringList PathsSoFar()
    {
        const std::lock_guard lock(Mutex);
        return Paths;
    }
    void EndTrack()
    {
        std::function<void()> handler;
        {
            const std::lock_guard lock(Mutex);
            handler = TrackEnded;
        }
        handler();
    }
    void ReleasePlay()
    {
        const std::lock_guard lock(Mutex);
        HoldPlay = false;
        PlayReleased.notify_all();
    }
};

class FakeMusicOutput final : public MusicOutput {
public:
    explicit FakeMusicOutput(std::shared_ptr<MusicOutputRecord> record)
        : Record(std::move(record))
    {
    }

    bool IsAvailable() override
    {
        const std::lock_guard lock(Record->Mutex);
        return Record->Available;
    }
    bool Play(const QString& path) override
    {
        std::unique_lock lock(Record->Mutex);
        Record->PlayReleased.wait(lock, [this] { return !Record->HoldPlay; });
        const QString fileName = QFileInfo(path).fileName();
        Record->Calls << QStringLiteral("play ") + fileName;
        Record->Paths << path;
        if (Record->Unplayable.contains(fileName))
            return false;
        Record->Played << fileName;
        return true;
    }
    void Halt() override
    {
        const std::lock_guard lock(Record->Mutex);
        Record->Calls << QStringLiteral("halt");
    }
    void Close() override
    {
        const std::lock_guard lock(Record->Mutex);
        if (!Record->Closed)
            Record->Calls << QStringLiteral("close");
        Record->Closed = true;
    }
    void SetTrackEndedHandler(std::function<void()> handler) override
    {
        const std::lock_guard lock(Record->Mutex);
        Record->TrackEnded = std::move(handler);
    }

private:
    std::shared_ptr<MusicOutputRecord> Record;
};
