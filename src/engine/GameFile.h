// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quadrel {

// A saved game: the current figure's index and the puzzle's path (empty for the default
// puzzle), stored as a 32-bit little-endian index, the path's bytes and a NUL.
struct GameRecord {
    std::int32_t FigureIndex = 0;
    std::string PuzzlePath;
};

// A saved game holds one path; the largest file Load Game reads leaves room for any path.
inline constexpr std::size_t MaxGameFileSize = 64 * 1024;

// Never reads past the end: missing index bytes count as zero, a path without its NUL ends
// with the file.
GameRecord ParseGameFile(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> BuildGameFile(const GameRecord& game);

}  // namespace quadrel
