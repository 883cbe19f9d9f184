// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlAudio.h"

#include "MediaLog.h"

#include <QLibrary>
#include <memory>

namespace {

// SDL_mixer 2 by its stable library version; SDL itself comes with it as its dependency.
const QString MixerLibraryName = QStringLiteral("SDL2_mixer-2.0");
// QLibrary adds this major version to the file name where the platform uses one, as in a ".so.0"
// ending.
constexpr int MixerLibraryVersion = 0;

// Casts the looked-up address to the member's exact pointer type and logs the symbol when it is
// missing; returns whether it was found.
template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qCDebug(MediaLog, "no audio: %s lacks %s", qUtf8Printable(library.fileName()), name);
    return function != nullptr;
}

std::unique_ptr<SdlAudio> Load()
{
    // Never unloaded: the mixer's audio thread may still run code of it at the process's end.
    static QLibrary library(MixerLibraryName, MixerLibraryVersion);
    // A load failure is logged once: Functions keeps the null result, so no later sound tries
    // again.
    if (!library.load()) {
        qCDebug(MediaLog, "no audio: %s", qUtf8Printable(library.errorString()));
        return nullptr;
    }
    auto sdl = std::make_unique<SdlAudio>();
    // The && chain stops at the first missing symbol, so only that one is logged.
    const bool complete = Resolve(library, "SDL_InitSubSystem", sdl->InitSubSystem)
        && Resolve(library, "SDL_QuitSubSystem", sdl->QuitSubSystem)
        && Resolve(library, "SDL_GetError", sdl->GetError)
        && Resolve(library, "SDL_RWFromConstMem", sdl->RWFromConstMem)
        && Resolve(library, "Mix_OpenAudio", sdl->OpenAudio)
        && Resolve(library, "Mix_CloseAudio", sdl->CloseAudio)
        && Resolve(library, "Mix_LoadWAV_RW", sdl->LoadWAV_RW)
        && Resolve(library, "Mix_FreeChunk", sdl->FreeChunk)
        && Resolve(library, "Mix_PlayChannel", sdl->PlayChannel)
        && Resolve(library, "Mix_HaltChannel", sdl->HaltChannel)
        && Resolve(library, "Mix_Playing", sdl->Playing)
        && Resolve(library, "Mix_SetSoundFonts", sdl->SetSoundFonts)
        && Resolve(library, "Mix_HookMusicFinished", sdl->HookMusicFinished)
        && Resolve(library, "Mix_LoadMUS_RW", sdl->LoadMUS_RW)
        && Resolve(library, "Mix_FreeMusic", sdl->FreeMusic)
        && Resolve(library, "Mix_PlayMusic", sdl->PlayMusic)
        && Resolve(library, "Mix_HaltMusic", sdl->HaltMusic);
    // A partly filled table is dropped, so callers never get an SdlAudio with a null member.
    return complete ? std::move(sdl) : nullptr;
}

} // namespace

const SdlAudio* SdlAudio::Functions()
{
    // A function-local static: the load runs once, on whichever thread asks first, with C++
    // guarding concurrent first calls; a failure is never retried.
    static const std::unique_ptr<SdlAudio> functions = Load();
    return functions.get();
}
