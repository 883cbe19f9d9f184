// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace quadrel {

// A file that exists but cannot be read, or cannot be written. The message is the one the
// player sees: "Cannot open file <path>.", "Cannot create file <path>." or "<path> is not a
// puzzle file.".
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static FileError CannotOpen(const std::string& path);
    static FileError CannotCreate(const std::string& path);
    static FileError NotAPuzzle(const std::string& path);
};

// A file larger than its reader takes; its message is that of CannotOpen.
class FileTooLarge : public FileError {
public:
    explicit FileTooLarge(const std::string& path);
};

}  // namespace quadrel
