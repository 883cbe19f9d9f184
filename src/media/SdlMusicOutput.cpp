// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlMusicOutput.h"

#include "FileError.h"
#include "FileIo.h"
#include "MediaLog.h"
#include "MusicRendering.h"
#include "SdlAudio.h"

#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace {

// Debian's timgm6mb-soundfont: small, General MIDI complete and pleasant on piano and strings.
const QString SoundFontPath = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
// Mix_PlayMusic counts plays, not repeats: 1 plays the track once, so it ends and the hook fires.
constexpr int PlayOnce = 1;

// SDL_mixer's hook takes no user data, so the one hooked output is found here; Close clears it
// once the hook is unset.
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
    // Sound fonts and the hook are set once per opening of the device; Close clears Hooked so the
    // next opening sets them again.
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
    Unload();
    Track = Load(path);
    if (!Track.Music)
        return false;
    // Nonzero is failure; the loaded track stays in Track until the next Unload.
    if (Device.Sdl()->PlayMusic(Track.Music.get(), PlayOnce) != 0) {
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
        // Mix_HaltMusic calls the finished hook from inside itself; the raised flag makes
        // MusicFinished drop that call, so a halt is never reported as a natural end.
        Halting.store(true);
        Device.Sdl()->HaltMusic();
        Halting.store(false);
        // Taken under SDL's audio lock: once it returns, no hook call is under way.
        Device.Sdl()->HookMusicFinished(nullptr);
        HookedOutput.store(nullptr);
        Hooked = false;
    }
    // The track is freed before the device closes, while the mixer still holds it.
    Unload();
    Device.Close();
}

void SdlMusicOutput::SetTrackEndedHandler(std::function<void()> handler)
{
    TrackEnded = std::move(handler);
}

void SdlMusicOutput::MusicFinished()
{
    SdlMusicOutput* output = HookedOutput.load();
    // Runs on the audio thread; nothing is reported when no output is hooked, a halt is under way
    // or no handler was set.
    if (output && !output->Halting.load() && output->TrackEnded)
        output->TrackEnded();
}

void SdlMusicOutput::Unload()
{
    // The music first: it reads from the bytes until it is freed.
    Track.Music.reset();
    Track.Bytes = {};
}

SdlMusicOutput::LoadedTrack SdlMusicOutput::Load(const QString& path)
{
    std::vector<std::uint8_t> midi;
    try {
        // Only a regular file of sensible size: a named pipe would hold the music thread.
        midi = quadrel::ReadWholeFile(QFile::encodeName(path).toStdString());
    } catch (const quadrel::FileError& error) {
        qCDebug(MediaLog, "track %s not loaded: %s", qUtf8Printable(path), error.what());
        return {};
    }
    // The rendering is found by the hash of the bytes just read, so an edited MIDI file is played
    // as itself.
    const QString rendering = MusicRendering::Of(path,
        QByteArrayView(
            reinterpret_cast<const char*>(midi.data()), static_cast<qsizetype>(midi.size())));
    if (!rendering.isEmpty()) {
        try {
            LoadedTrack recorded = LoadBytes(
                rendering, quadrel::ReadWholeFile(QFile::encodeName(rendering).toStdString()));
            // A rendering that reads but does not decode is passed over for the MIDI file as well.
            if (recorded.Music)
                return recorded;
        } catch (const quadrel::FileError& error) {
            qCDebug(
                MediaLog, "rendering %s not loaded: %s", qUtf8Printable(rendering), error.what());
        }
    }
    // The MIDI bytes read above are reused, so the file is not read a second time.
    return LoadBytes(path, std::move(midi));
}

SdlMusicOutput::LoadedTrack SdlMusicOutput::LoadBytes(
    const QString& path, std::vector<std::uint8_t> bytes)
{
    const SdlAudio* sdl = Device.Sdl();
    LoadedTrack track;
    track.Bytes = std::move(bytes);
    // The source reads track.Bytes in place, which is why LoadedTrack keeps them alive for as long
    // as the music; the 1 lets the mixer close the source itself.
    SDL_RWops* source
        = sdl->RWFromConstMem(track.Bytes.data(), static_cast<int>(track.Bytes.size()));
    // A null source skips loading; GetError then reports why the source could not be made.
    track.Music.reset(source ? sdl->LoadMUS_RW(source, 1) : nullptr);
    if (!track.Music)
        qCDebug(MediaLog, "track %s not loaded: %s", qUtf8Printable(path), sdl->GetError());
    return track;
}
