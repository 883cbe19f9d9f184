// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AudioDevice.h"
#include "MusicOutput.h"

#include <SDL_mixer.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The tracks through SDL_mixer: a track's rendering (see MusicRendering) when the build made
// one, otherwise the MIDI file itself through FluidSynth with the General MIDI SoundFont that
// the game depends on. Only one can be open at a time: SDL_mixer has one music stream and one
// end-of-track hook.
class SdlMusicOutput final : public MusicOutput {
public:
    SdlMusicOutput() = default;
    ~SdlMusicOutput() override;
    SdlMusicOutput(const SdlMusicOutput&) = delete;
    SdlMusicOutput& operator=(const SdlMusicOutput&) = delete;

    bool IsAvailable() override;
    bool Play(const QString& path) override;
    // Also lets go of the track and of the sound device: a halted output holds nothing until
    // the next track opens it again.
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

    AudioDevice Device; // declared first, so the device is let go after the track is freed
    bool Hooked = false;
    std::atomic<bool> Halting { false };
    std::function<void()> TrackEnded;
    // A track plays from the file's bytes, which the game read itself; they outlive it.
    struct LoadedTrack {
        std::vector<std::uint8_t> Bytes;
        std::unique_ptr<Mix_Music, MusicDeleter> Music;
    };
    // The track's rendering when there is one of the file as it is, otherwise the file.
    LoadedTrack Load(const QString& path);
    LoadedTrack LoadBytes(const QString& path, std::vector<std::uint8_t> bytes);
    void Unload();
    // Only the track that plays is kept: a MIDI track holds a whole synthesiser of its own.
    LoadedTrack Track;
};
