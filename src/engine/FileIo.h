// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quadrel {

// The largest file the game reads: room for a puzzle of well over a million figures.
inline constexpr std::size_t MaxReadableFileSize = std::size_t { 128 } << 20;

bool FileExists(const std::string& path);
// Reads a whole regular file of at most maxSize bytes. Anything else (a named pipe, a device,
// a folder) throws FileError::CannotOpen without waiting on it; a larger file throws
// FileTooLarge, before much of it is read.
std::vector<std::uint8_t> ReadWholeFile(
    const std::string& path, std::size_t maxSize = MaxReadableFileSize);

// A whole regular file's bytes without copying them into the program's memory: the file is
// mapped read-only, so only the pages read are touched, straight from the system's cache. The
// same checks as ReadWholeFile, with the same errors. A file that states no size (one the
// system makes up as it is read) is read instead, as ReadWholeFile reads it. Meant for a large
// file read once, such as a skin: a file cut short by another program while it is mapped
// would end the game.
class MappedFile {
public:
    explicit MappedFile(const std::string& path, std::size_t maxSize = MaxReadableFileSize);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> Bytes() const { return bytes_; }

private:
    void* mapping_ = nullptr;
    std::vector<std::uint8_t> read_;
    std::span<const std::uint8_t> bytes_;
};

// Writes to a temporary file beside the target and renames it over the target, so a failure
// at any point leaves the old file as it was; throws FileError::CannotCreate.
void WriteWholeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace quadrel
