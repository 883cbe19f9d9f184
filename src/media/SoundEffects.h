// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AudioDevice.h"
#include "RandomIndex.h"

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

struct Mix_Chunk;

// The short sounds of play: a tile picked up, put down or turned, and a figure solved.
// Each file is read from the program's folder the first time it is played and kept while the
// device is open; a new effect cuts off the one still sounding. No sound card, a missing or
// broken file: silence. The sound device is opened with the first effect and let go of once
// the effects have been silent for a while, so a quiet game has no audio thread waking.
// Lives on the GUI thread.
class SoundEffects {
public:
    // The effect numbers that the play handlers pass.
    enum Effect : int {
        WinEffect = 0, // drawn from the win pool
        GetEffect = 1,
        PutEffect = 2,
        RotateEffect = 3,
        WonEffect = 4,
    };
    static constexpr int EffectChannel = 0;
    static constexpr std::chrono::milliseconds DefaultCloseAfterSilence { 3000 };

    // soundEnabled is asked at every effect, so the Enable Sound check mark rules at once.
    SoundEffects(QString programFolder, std::function<bool()> soundEnabled,
        RandomIndex randomIndex = ClockSeededRandomIndex(),
        std::chrono::milliseconds closeAfterSilence = DefaultCloseAfterSilence);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    void PlaySoundEffect(int effect);
    void StopSoundEffect();

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    QString EffectFileName(int effect);
    Mix_Chunk* Chunk(const QString& fileName);
    void CloseWhenSilent();

    AudioDevice Device; // declared first, so the device is let go after the chunks are freed
    QString ProgramFolder;
    std::function<bool()> SoundEnabled;
    RandomIndex Random;
    std::map<QString, std::unique_ptr<Mix_Chunk, ChunkDeleter>> Chunks;
    QTimer SilenceTimer;
};
