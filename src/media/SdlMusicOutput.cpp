// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlMusicOutput.h"

#include "FileError.h"
#include "FileIo.h"
#include "MediaLog.h"

#include <QFile>
#include <QFileInfo>
#include <SDL_mixer.h>
#include <utility>

namespace {

// Debian's timgm6mb-soundfont: small, General MIDI complete and pleasant on piano and strings.
const QString SoundFontPath = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int PlayOnce = 1;

std::atomic<SdlMusicOutput*> HookedOutput { nullptr };

} // namespace

void SdlMusicOutput::MusicDeleter::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

SdlMusicOutput::~SdlMusicOutput()
{
    Close();
}

bool SdlMusicOutput::IsAvailable()
{
    if (!Device.Open())
        return false;
    if (!Hooked) {
        if (QFileInfo::exists(SoundFontPath))
            Mix_SetSoundFonts(QFile::encodeName(SoundFontPath).constData());
        HookedOutput.store(this);
        Mix_HookMusicFinished(&SdlMusicOutput::MusicFinished);
        Hooked = true;
    }
    return true;
}

bool SdlMusicOutput::Play(const QString& path)
{
    Mix_Music* music = Track(path);
    if (!music)
        return false;
    if (Mix_PlayMusic(music, PlayOnce) != 0) {
        qCDebug(MediaLog, "track %s not played: %s", qUtf8Printable(path), Mix_GetError());
        return false;
    }
    return true;
}

void SdlMusicOutput::Halt()
{
    if (!Device.IsOpen())
        return;
    Halting.store(true);
    Mix_HaltMusic();
    Halting.store(false);
}

void SdlMusicOutput::Close()
{
    if (Hooked) {
        Halt();
        // Taken under SDL's audio lock: once it returns, no hook call is under way.
        Mix_HookMusicFinished(nullptr);
        HookedOutput.store(nullptr);
        Hooked = false;
    }
    Tracks.clear();
    Device.Close();
}

void SdlMusicOutput::SetTrackEndedHandler(std::function<void()> handler)
{
    TrackEnded = std::move(handler);
}

void SdlMusicOutput::MusicFinished()
{
    SdlMusicOutput* output = HookedOutput.load();
    if (output && !output->Halting.load() && output->TrackEnded)
        output->TrackEnded();
}

Mix_Music* SdlMusicOutput::Track(const QString& path)
{
    if (const auto known = Tracks.find(path); known != Tracks.end())
        return known->second.Music.get();
    LoadedTrack track;
    try {
        // Only a regular file of sensible size: a named pipe would hold the music thread.
        track.Bytes = quadrel::ReadWholeFile(QFile::encodeName(path).toStdString());
    } catch (const quadrel::FileError& error) {
        qCDebug(MediaLog, "track %s not loaded: %s", qUtf8Printable(path), error.what());
        return nullptr;
    }
    SDL_RWops* source
        = SDL_RWFromConstMem(track.Bytes.data(), static_cast<int>(track.Bytes.size()));
    track.Music.reset(source ? Mix_LoadMUS_RW(source, 1) : nullptr);
    if (!track.Music) {
        qCDebug(MediaLog, "track %s not loaded: %s", qUtf8Printable(path), Mix_GetError());
        return nullptr;
    }
    return Tracks.emplace(path, std::move(track)).first->second.Music.get();
}
