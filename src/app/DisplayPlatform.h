// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <functional>

// On a Wayland desktop the game runs through XWayland: there the pointer can be kept in the
// play area while a tile is dragged, the window opens centred on the screen, and a second start
// can bring the running game to the front, none of which a Wayland client may do itself.
// Without XWayland, Qt's own choice stands (its Wayland platform where installed), and so does a
// platform named explicitly in QT_QPA_PLATFORM.

using EnvironmentLookup = std::function<QByteArray(const char* name)>;

// The Qt platform the game asks for, or nothing to leave Qt's choice.
QByteArray ChosenDisplayPlatform(const EnvironmentLookup& environment);

// Applies that choice to this process; call before the application object exists.
void ChooseDisplayPlatform();
