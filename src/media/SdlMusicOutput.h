// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AudioDevice.h"
#include "MusicOutput.h"

#include <SDL_mixer.h>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// MIDI tracks through SDL_mixer's FluidSynth with the General MIDI SoundFont that the game
// depends on. Only one can be open at a time: SDL_mixer has one music stream and one
// end-of-track hook.
class SdlMusicOutput final : public MusicOutput {
public:
    SdlMusicOutput() = default;
    ~SdlMusicOutput() override;
    SdlMusicOutput(const SdlMusicOutput&) = delete;
    SdlMusicOutput& operator=(const SdlMusicOutput&) = delete;

    bool IsAvailable() override;
    bool Play(const QString& path) override;
    void Halt() override;
    void Close() override;
    void SetTrackEndedHandler(std::function<void()> handler) override;

private:
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };

    // SDL_mixer's hook: called on the audio thread when a track ends, and also from inside
    // Mix_HaltMusic, which the Halting flag tells apart.
    static void MusicFinished();
    Mix_Music* Track(const QString& path);

    AudioDevice Device; // declared first, so the device is let go after the tracks are freed
    bool Hooked = false;
    std::atomic<bool> Halting { false };
    std::function<void()> TrackEnded;
    // A track plays from the file's bytes, which the game read itself; they outlive it.
    struct LoadedTrack {
        std::vector<std::uint8_t> Bytes;
        std::unique_ptr<Mix_Music, MusicDeleter> Music;
    };
    // Loading a MIDI file builds a whole synthesiser, so each track is loaded once.
    std::map<QString, LoadedTrack> Tracks;
};
