// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace quadrel {

// A file that exists but cannot be read, or cannot be written. The message is the one the
// player sees in English: "Cannot open file <path>.", "Cannot create file <path>." or
// "<path> is not a puzzle file."; the window shows it in the player's language from its
// problem and path.
class FileError : public std::runtime_error {
public:
    enum class Problem { CannotOpen, CannotCreate, NotAPuzzle };

    static FileError CannotOpen(const std::string& path);
    static FileError CannotCreate(const std::string& path);
    static FileError NotAPuzzle(const std::string& path);

    Problem FileProblem() const { return problem_; }
    // The file's path as the file system spells it.
    const std::string& Path() const { return path_; }

private:
    FileError(Problem problem, const std::string& path);

    Problem problem_;
    std::string path_;
};

// A file larger than its reader takes; its message is that of CannotOpen.
class FileTooLarge : public FileError {
public:
    explicit FileTooLarge(const std::string& path);
};

} // namespace quadrel
