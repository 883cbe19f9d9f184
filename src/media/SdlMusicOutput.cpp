// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlMusicOutput.h"

#include "MediaLog.h"
#include "MusicRendering.h"
#include "SdlAudio.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

// Debian's timgm6mb-soundfont: small, General MIDI complete and pleasant on piano and strings.
const QString SoundFontPath = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int PlayOnce = 1;

std::atomic<SdlMusicOutput*> HookedOutput { nullptr };

} // namespace

void SdlMusicOutput::MusicDeleter::operator()(Mix_Music* music) const
{
    // Tracks exist only while the libraries are loaded.
    SdlAudio::Functions()->FreeMusic(music);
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
            Device.Sdl()->SetSoundFonts(QFile::encodeName(SoundFontPath).constData());
        HookedOutput.store(this);
        Device.Sdl()->HookMusicFinished(&SdlMusicOutput::MusicFinished);
        Hooked = true;
    }
    return true;
}

bool SdlMusicOutput::Play(const QString& path)
{
    if (!IsAvailable())
        return false;
    Track.reset(Load(path));
    if (!Track)
        return false;
    if (Device.Sdl()->PlayMusic(Track.get(), PlayOnce) != 0) {
        qCDebug(
            MediaLog, "track %s not played: %s", qUtf8Printable(path), Device.Sdl()->GetError());
        return false;
    }
    return true;
}

void SdlMusicOutput::Halt()
{
    Close();
}

void SdlMusicOutput::Close()
{
    if (Hooked) {
        Halting.store(true);
        Device.Sdl()->HaltMusic();
        Halting.store(false);
        // Taken under SDL's audio lock: once it returns, no hook call is under way.
        Device.Sdl()->HookMusicFinished(nullptr);
        HookedOutput.store(nullptr);
        Hooked = false;
    }
    Track.reset();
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

Mix_Music* SdlMusicOutput::Load(const QString& path)
{
    const SdlAudio* sdl = Device.Sdl();
    if (const QString rendering = MusicRendering::Of(path); !rendering.isEmpty()) {
        if (Mix_Music* music = sdl->LoadMUS(QFile::encodeName(rendering).constData()))
            return music;
        qCDebug(
            MediaLog, "rendering %s not loaded: %s", qUtf8Printable(rendering), sdl->GetError());
    }
    Mix_Music* music = sdl->LoadMUS(QFile::encodeName(path).constData());
    if (!music)
        qCDebug(MediaLog, "track %s not loaded: %s", qUtf8Printable(path), sdl->GetError());
    return music;
}
