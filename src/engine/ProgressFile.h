// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"

#include <string>

namespace quadrel {

struct ProgressLoad {
    Progress Loaded;
    // One line for the player when the file was there but could not be used; empty otherwise.
    std::string Warning;
};

// A missing file is a player who has not solved anything yet. A file that cannot be read,
// is damaged or comes from another version gives empty progress and a warning; a copy of it
// is kept beside it with ".bad" appended, and the file itself stays as it is until the next
// solve writes over it.
ProgressLoad LoadProgressFile(const std::string& path);

// Writes the whole progress atomically, creating the folder when needed: a failure leaves
// the old file as it was. Throws FileError.
void SaveProgressFile(const std::string& path, const Progress& progress);

std::string DamagedProgressCopyPath(const std::string& path);

} // namespace quadrel
