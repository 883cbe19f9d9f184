// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A holder's share of the one sound device that effects and music play through. The device
// is opened by the first holder that asks and closed when the last one lets go, whichever
// thread each holder lives on.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when the device is open for this holder. A machine without a sound card fails
    // here at once, and every sound of that holder stays silent.
    bool Open();
    void Close();
    bool IsOpen() const { return Opened; }

private:
    bool Opened = false;
};
