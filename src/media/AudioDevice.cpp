// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioDevice.h"

#include "MediaLog.h"
#include "SdlAudio.h"

#include <mutex>

namespace {

constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
// 46 ms: an effect still follows the click it belongs to within about three frames, and
// while music plays the audio thread wakes 21 times a second instead of 43, which halves
// the CPU that playing a recorded track costs.
constexpr int DeviceBufferFrames = 2048;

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
    const SdlAudio* sdl = SdlAudio::Functions();
    if (!sdl)
        return false;
    const std::lock_guard lock(DeviceMutex);
    if (DeviceHolders == 0) {
        if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            qCDebug(MediaLog, "no audio: %s", sdl->GetError());
            return false;
        }
        if (sdl->OpenAudio(DeviceFrequency, MIX_DEFAULT_FORMAT, DeviceChannels, DeviceBufferFrames)
            != 0) {
            qCDebug(MediaLog, "no audio device: %s", sdl->GetError());
            sdl->QuitSubSystem(SDL_INIT_AUDIO);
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
    const SdlAudio* sdl = SdlAudio::Functions();
    const std::lock_guard lock(DeviceMutex);
    Opened = false;
    // The last holder closes the device, which ends SDL's audio thread: nothing of the
    // audio system wakes while no sound plays.
    if (--DeviceHolders == 0) {
        sdl->CloseAudio();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
}

const SdlAudio* AudioDevice::Sdl() const
{
    return Opened ? SdlAudio::Functions() : nullptr;
}

void AudioDevice::WhileOpenForAnyone(const std::function<void(const SdlAudio&)>& action)
{
    const std::lock_guard lock(DeviceMutex);
    if (DeviceHolders > 0)
        action(*SdlAudio::Functions());
}
