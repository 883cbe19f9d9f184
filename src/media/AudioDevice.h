// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

struct SdlAudio;

// A holder's share of the one sound device that effects and music play through. The device
// is opened by the first holder that asks and closed when the last one lets go, whichever
// thread each holder lives on; SDL and the mixer are loaded by the first Open.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when the device is open for this holder. A machine without a sound card, or
    // without the audio libraries, fails here at once, and every sound of that holder stays
    // silent.
    bool Open();
    void Close();
    bool IsOpen() const { return Opened; }

    // The audio functions while this holder has the device open; null otherwise.
    const SdlAudio* Sdl() const;
    // Runs the action while the device is open for any holder, with the device kept open
    // until it returns; does nothing while the device is closed.
    static void WhileOpenForAnyone(const std::function<void(const SdlAudio&)>& action);

private:
    bool Opened = false;
};
