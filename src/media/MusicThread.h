// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusicOutput.h"
#include "MusicPlayer.h"
#include "RandomIndex.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <memory>

class QThread;

// The main window's handle on the music: runs the MusicPlayer on a thread of its own, posts
// it the commands and stops it on the way out. Used from the GUI thread only.
class MusicThread {
public:
    static constexpr std::chrono::milliseconds DefaultShutdownWait { 5000 };

    // Without an output the music plays through SDL_mixer.
    explicit MusicThread(QString programFolder, std::unique_ptr<MusicOutput> output = nullptr,
        RandomIndex randomIndex = ClockSeededRandomIndex(),
        std::chrono::milliseconds shutdownWait = DefaultShutdownWait);
    ~MusicThread();
    MusicThread(const MusicThread&) = delete;
    MusicThread& operator=(const MusicThread&) = delete;

    // The Enable Music check mark, as the worker will read it when it starts a track.
    void SetMusicEnabled(bool enabled);
    bool MusicEnabled() const;

    // Queues the opening track and starts the thread.
    void StartMusic();
    bool IsRunning() const;
    // imPlayMusic: MusicPlayer::RandomTrack after Enable Music was switched.
    void PostPlayMusic(int track);
    // imStopMusic, then waits for the thread to end. A worker stuck in a broken sound driver
    // is left behind after the shut-down wait rather than keeping the game from closing;
    // false then. Later calls do nothing.
    bool Stop();

    // The worker, to watch its signals; null once stopped.
    MusicPlayer* Player() const { return Worker.get(); }

private:
    std::shared_ptr<std::atomic<bool>> Enabled;
    std::unique_ptr<QThread> Thread;
    std::unique_ptr<MusicPlayer> Worker;
    std::chrono::milliseconds ShutdownWait;
};
