// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioDevice.h"

#include "MediaLog.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mutex>

namespace {

constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
// Small enough that an effect follows the click it belongs to within a frame or two.
constexpr int DeviceBufferFrames = 1024;

std::mutex DeviceMutex;
int DeviceHolders = 0;

} // namespace

AudioDevice::~AudioDevice()
{
    Close();
}

bool AudioDevice::Open()
{
    if (Opened)
        return true;
    const std::lock_guard lock(DeviceMutex);
    if (DeviceHolders == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            qCDebug(MediaLog, "no audio: %s", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(DeviceFrequency, MIX_DEFAULT_FORMAT, DeviceChannels, DeviceBufferFrames)
            != 0) {
            qCDebug(MediaLog, "no audio device: %s", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
    }
    ++DeviceHolders;
    Opened = true;
    return true;
}

void AudioDevice::Close()
{
    if (!Opened)
        return;
    const std::lock_guard lock(DeviceMutex);
    Opened = false;
    if (--DeviceHolders == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
