// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// What the music worker needs of the sound system: one track at a time from its start, and
// word when a track has played to its end. All calls come from the worker's thread.
class MusicOutput {
public:
    virtual ~MusicOutput() = default;

    // Opens the output when it is not yet open; false when music cannot be heard.
    virtual bool IsAvailable() = 0;
    // Plays the file from its beginning; false when it cannot be played.
    virtual bool Play(const QString& path) = 0;
    // Stops whatever plays, and may let go of the output until the next IsAvailable. A halted
    // track is never reported as ended.
    virtual void Halt() = 0;
    // Halts and lets go of the output; IsAvailable may open it again.
    virtual void Close() = 0;
    // The handler runs when a track has played to its end, on whatever thread the sound
    // system calls from: it must only hand the news over to the worker.
    virtual void SetTrackEndedHandler(std::function<void()> handler) = 0;
};
