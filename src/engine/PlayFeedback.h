// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Region.h"

namespace quadrel {

// The four sound effects, numbered as their files are: won.wav, get.wav, put.wav, rot.wav.
enum class SoundEffect { Won = 0, Get = 1, Put = 2, Rotate = 3 };

// What the play session asks of the window around it: the side effects of a move. The
// session decides; the window plays, confines and redraws.
class PlayFeedback {
public:
    virtual ~PlayFeedback() = default;

    virtual void PlaySound(SoundEffect effect) = 0;
    // The pointer stays inside the play area while the left button holds something.
    virtual void ConfinePointer() = 0;
    virtual void ReleasePointer() = 0;
    // One tile moved from before to its model's new box; only those two boxes need drawing.
    virtual void TileMoved(int tile, const Rect& before) = 0;
    // Tiles turned, were laid out or the selection changed: every tile window follows its
    // model, and the selected tile comes to the top.
    virtual void TilesRearranged() = 0;
    // A figure was shown, or none exists at the current index (past the end of the puzzle,
    // or a record that cannot be shown): the silhouette, the commands and the figure clock
    // follow.
    virtual void FigureShown(bool exists) = 0;
    // The puzzle now has changes that are not saved, or has none any more.
    virtual void UnsavedChangesChanged(bool unsaved) = 0;
    // The moves there are to undo or redo, or the hints, changed: the play commands and the
    // outlines on the figure follow.
    virtual void PlayAidsChanged() = 0;
};

} // namespace quadrel
