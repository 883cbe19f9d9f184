// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

// SDL and SDL_mixer, loaded the first time a sound is wanted rather than with the program:
// the mixer brings the synthesiser and some forty more libraries with it, which a game that
// starts silent, or with sound switched off, never needs. The game calls SDL only through
// these functions.
struct SdlAudio {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_SetSoundFonts) SetSoundFonts;
    decltype(&Mix_HookMusicFinished) HookMusicFinished;
    decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;

    // The functions, loading the libraries on the first call from any thread; null when they
    // cannot be loaded, and then every sound stays silent.
    static const SdlAudio* Functions();
};
