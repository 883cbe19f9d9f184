// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusicOutput.h"
#include "RandomIndex.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

// The music worker: lives on the music thread and plays the background tracks one after
// another, the opening track first and a random one after every natural end. Commands
// arrive as queued calls; nothing here is called from another thread directly.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // Track numbers of imPlayMusic.
    static constexpr int RandomTrack = 0;
    static constexpr int OpeningTrack = 1;

    // musicEnabled is the Enable Music check mark, read at the moment a track would start.
    MusicPlayer(QString programFolder, std::shared_ptr<const std::atomic<bool>> musicEnabled,
        std::unique_ptr<MusicOutput> output, RandomIndex randomIndex);
    ~MusicPlayer() override;

public slots:
    // Stops what plays, then starts the track if music is enabled.
    void imPlayMusic(int track);
    // Lets go of the output and ends the music thread's loop; later commands are ignored.
    void imStopMusic();

signals:
    void TrackStarted(const QString& fileName);

private:
    void PlayMusic(int track);
    QString TrackFileName(int track);
    void TrackEnded(std::uint64_t playNumber);

    QString ProgramFolder;
    std::shared_ptr<const std::atomic<bool>> MusicEnabled;
    std::unique_ptr<MusicOutput> Output;
    RandomIndex Random;
    bool Playing = false;
    bool Stopped = false;
    // Counts the tracks started, so news of an end that arrives after the next start
    // (the end raced a command) is known to be stale.
    std::atomic<std::uint64_t> PlayNumber { 0 };
};
