// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quadrel {
class FileError;
}

// What the player reads about a file that could not be read or written, in the player's
// language: "Cannot open file <path>." and its kin, the path shown as the file system names it.
QString FileErrorText(const quadrel::FileError& error);
