// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFile.h"

#include <algorithm>

namespace quadrel {

namespace {

constexpr std::size_t IndexSize = sizeof(std::int32_t);
constexpr unsigned BitsPerByte = 8;
constexpr std::uint32_t ByteMask = 0xFF;
constexpr std::uint8_t PathEnd = 0;

} // namespace

GameRecord ParseGameFile(std::span<const std::uint8_t> bytes)
{
    GameRecord game;
    std::uint32_t index = 0;
    // At most four bytes are read, and missing high bytes stay zero. For example, the two bytes
    // 0x05 0x01 give index 0x0105, which is 261.
    const std::size_t indexBytes = std::min(IndexSize, bytes.size());
    for (std::size_t i = 0; i < indexBytes; ++i)
        index |= static_cast<std::uint32_t>(bytes[i]) << (BitsPerByte * i);
    // The conversion wraps, so 0xFFFFFFFF reads back as -1.
    game.FigureIndex = static_cast<std::int32_t>(index);

    const auto pathBytes = bytes.subspan(indexBytes);
    // The path ends at the first NUL, and any bytes after it are ignored. With no NUL, the path
    // runs to the end of the file.
    const auto end = std::find(pathBytes.begin(), pathBytes.end(), PathEnd);
    game.PuzzlePath.assign(pathBytes.begin(), end);
    return game;
}

std::vector<std::uint8_t> BuildGameFile(const GameRecord& game)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(IndexSize + game.PuzzlePath.size() + 1);
    // A negative index is stored as its two's-complement bits. For example, -1 writes FF FF FF FF,
    // which ParseGameFile reads back as -1.
    const auto index = static_cast<std::uint32_t>(game.FigureIndex);
    for (std::size_t i = 0; i < IndexSize; ++i)
        bytes.push_back(static_cast<std::uint8_t>((index >> (BitsPerByte * i)) & ByteMask));
    bytes.insert(bytes.end(), game.PuzzlePath.begin(), game.PuzzlePath.end());
    // ParseGameFile stops at the first NUL, so this byte marks the path's end.
    bytes.push_back(PathEnd);
    return bytes;
}

} // namespace quadrel
