// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileError.h"

namespace quadrel {

namespace {

// The message always comes out in English. Callers that show it in another language rebuild it
// from FileProblem() and Path().
std::string EnglishMessage(FileError::Problem problem, const std::string& path)
{
    switch (problem) {
    case FileError::Problem::CannotOpen:
        return "Cannot open file " + path + ".";
    case FileError::Problem::CannotCreate:
        return "Cannot create file " + path + ".";
    case FileError::Problem::NotAPuzzle:
        // NotAPuzzle breaks out to the return after the switch. That return also covers any value
        // outside the enumerators, so every path gives a message.
        break;
    }
    return path + " is not a puzzle file.";
}

} // namespace

// The message is built before the members are set. The path is also kept on its own, so the text
// can be rebuilt without parsing the message.
FileError::FileError(Problem problem, const std::string& path)
    : std::runtime_error(EnglishMessage(problem, path))
    , problem_(problem)
    , path_(path)
{
}

// The constructor is private, so these factories are the only way to make a FileError from outside
// the class.
FileError FileError::CannotOpen(const std::string& path)
{
    return FileError(Problem::CannotOpen, path);
}

FileError FileError::CannotCreate(const std::string& path)
{
    return FileError(Problem::CannotCreate, path);
}

FileError FileError::NotAPuzzle(const std::string& path)
{
    return FileError(Problem::NotAPuzzle, path);
}

// The base is copied from CannotOpen's result, so the error carries Problem::CannotOpen and its
// message. It can still be caught by its own type, as LoadPuzzle does.
FileTooLarge::FileTooLarge(const std::string& path)
    : FileError(CannotOpen(path))
{
}

} // namespace quadrel
