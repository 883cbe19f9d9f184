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
// Writes to a temporary file beside the target and renames it over the target, so a failure
// at any point leaves the old file as it was; throws FileError::CannotCreate.
void WriteWholeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace quadrel
