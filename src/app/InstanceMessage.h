// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The commands that travel between instances of the game and, inside one instance, between
// the window and the music worker. Only imActivate is ever taken from another process.
enum InstanceCommand : std::int32_t {
    imActivate = 0,
    imShowAbout = 1,
    imSaveSettings = 2,
    imStopMusic = 3,
    imPlayMusic = 4,
};
