// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileError.h"

namespace quadrel {

FileError FileError::CannotOpen(const std::string& path)
{
    return FileError("Cannot open file " + path + ".");
}

FileError FileError::CannotCreate(const std::string& path)
{
    return FileError("Cannot create file " + path + ".");
}

FileError FileError::NotAPuzzle(const std::string& path)
{
    return FileError(path + " is not a puzzle file.");
}

FileTooLarge::FileTooLarge(const std::string& path)
    : FileError(CannotOpen(path))
{
}

} // namespace quadrel
