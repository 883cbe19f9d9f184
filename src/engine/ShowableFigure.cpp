// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include <cstdint>

namespace quadrel {

// Reads the buffer as back-to-back FigureSize-byte records and stops at the first showable one; a
// trailing partial record is skipped, so an empty buffer gives false.
bool HasShowableFigure(std::span<const std::uint8_t> puzzleBytes)
{
    for (std::size_t offset = 0; offset + FigureSize <= puzzleBytes.size(); offset += FigureSize) {
        const auto record = puzzleBytes.subspan(offset).first<FigureSize>();
        if (ShowableFigure(DecodeFigure(record)))
            return true;
    }
    return false;
}

} // namespace quadrel
