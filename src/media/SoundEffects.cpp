// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundEffects.h"

#include "FileError.h"
#include "FileIo.h"
#include "MediaLog.h"
#include "SdlAudio.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int PlayOnce = 0;

const std::array<QString, 1> WinPool = { QStringLiteral("won.wav") };

} // namespace

void SoundEffects::ChunkDeleter::operator()(Mix_Chunk* chunk) const
{
    // Chunks exist only while the libraries are loaded.
    SdlAudio::Functions()->FreeChunk(chunk);
}

SoundEffects::SoundEffects(QString programFolder, std::function<bool()> soundEnabled,
    RandomIndex randomIndex, std::chrono::milliseconds closeAfterSilence)
    : ProgramFolder(std::move(programFolder))
    , SoundEnabled(std::move(soundEnabled))
    , Random(std::move(randomIndex))
{
    SilenceTimer.setSingleShot(true);
    SilenceTimer.setInterval(closeAfterSilence);
    QObject::connect(&SilenceTimer, &QTimer::timeout, [this] { CloseWhenSilent(); });
    StopSoundEffect();
}

SoundEffects::~SoundEffects()
{
    StopSoundEffect();
    Chunks.clear();
}

void SoundEffects::PlaySoundEffect(int effect)
{
    if (!SoundEnabled || !SoundEnabled())
        return;
    const QString fileName = EffectFileName(effect);
    if (fileName.isEmpty() || !Device.Open())
        return;
    SilenceTimer.start();
    if (Mix_Chunk* chunk = Chunk(fileName))
        Device.Sdl()->PlayChannel(EffectChannel, chunk, PlayOnce);
}

void SoundEffects::StopSoundEffect()
{
    // Whoever holds the device, an effect of an earlier start may still sound on it.
    AudioDevice::WhileOpenForAnyone([](const SdlAudio& sdl) { sdl.HaltChannel(EffectChannel); });
}

void SoundEffects::CloseWhenSilent()
{
    if (!Device.IsOpen())
        return;
    if (Device.Sdl()->Playing(EffectChannel) != 0) {
        SilenceTimer.start();
        return;
    }
    Chunks.clear();
    Device.Close();
}

QString SoundEffects::EffectFileName(int effect)
{
    switch (effect) {
    case WinEffect:
        return WinPool.at(Random(WinPool.size()));
    case GetEffect:
        return QStringLiteral("get.wav");
    case PutEffect:
        return QStringLiteral("put.wav");
    case RotateEffect:
        return QStringLiteral("rot.wav");
    case WonEffect:
        return QStringLiteral("won.wav");
    default:
        return {};
    }
}

Mix_Chunk* SoundEffects::Chunk(const QString& fileName)
{
    if (const auto known = Chunks.find(fileName); known != Chunks.end())
        return known->second.get();
    // A file that cannot be read is tried again next time: the player may put it back.
    const QByteArray path = QFile::encodeName(ProgramFolder + fileName);
    std::vector<std::uint8_t> bytes;
    try {
        // Only a regular file of sensible size: a named pipe would hold the game in open().
        bytes = quadrel::ReadWholeFile(path.toStdString());
    } catch (const quadrel::FileError& error) {
        qCDebug(MediaLog, "effect %s not played: %s", path.constData(), error.what());
        return nullptr;
    }
    // The chunk is decoded into memory of its own; the bytes may go.
    const SdlAudio* sdl = Device.Sdl();
    SDL_RWops* source = sdl->RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = source ? sdl->LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        qCDebug(MediaLog, "effect %s not played: %s", path.constData(), sdl->GetError());
        return nullptr;
    }
    Chunks.emplace(fileName, chunk);
    return chunk;
}
