// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the game finds its data and keeps the player's files.
namespace ProgramPaths {

// The folder holding the game's data files (default puzzle, sounds, music, help, skins),
// with a trailing '/': the executable's own folder when the data lies beside it (the build
// tree), otherwise the installed data folder.
QString ProgramFolder();

// The program's path with its extension replaced: "dat" gives the default puzzle.
QString ProgramFileWithExtension(const QString& extension);

// The game's own folder in the user's data folder (settings aside), where it keeps what the
// player does not see: progress, and unsaved figures kept for the next start.
QString DataFolder();

// "Games" or "Duvarar" beside the program when that folder is writable, otherwise under the
// user's data folder; created if missing (a failure is silent).
QString UserFolder(const QString& folderWord);

}  // namespace ProgramPaths
