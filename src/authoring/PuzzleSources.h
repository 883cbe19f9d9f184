// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureText.h"

#include <string>
#include <vector>

namespace figures {

// A collection read from the files named on the command line: one puzzle file, or any
// number of figure texts read as one collection.
struct LoadedCollection {
    quadrel::FigureCollection Collection;
    bool FromText = false;
    std::string PuzzlePath; // when read from a puzzle file
};

// Puzzle files are the game's "dat" and "pzl" files; anything else is a figure text.
bool IsPuzzleFile(const std::string& path);

// Prints what went wrong (a file that cannot be read, every error of a text with its file
// and line) to standard error and answers false. Without allowPuzzle every file is a text.
bool LoadCollection(
    const std::vector<std::string>& paths, bool allowPuzzle, LoadedCollection& loaded);

} // namespace figures
