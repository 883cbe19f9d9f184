// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileImages.h"

#include <array>
#include <cstdint>
#include <span>

namespace quadrel {

// One tile's place in a figure: its window's top-left corner measured from the figure's
// top-left corner, and its angle.
struct TTilePlace {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int16_t Angle = 0;
    friend constexpr bool operator==(const TTilePlace&, const TTilePlace&) = default;
};

using TFigure = std::array<TTilePlace, TileCount>;

inline constexpr std::size_t TilePlaceSize = 10;
inline constexpr std::size_t FigureSize = 70;

// The seven tiles assembled into the 128-pixel starting square.
inline constexpr TFigure HomeFigure{{
    {0, 0, 0}, {64, 0, 0}, {0, 64, 315}, {64, 0, 45}, {32, 0, 0}, {64, 64, 45}, {0, 0, 0},
}};
inline constexpr int HomeHalfSide = 64;

// Records are packed little-endian, whatever the machine.
void EncodeFigure(const TFigure& figure, std::span<std::uint8_t, FigureSize> bytes);
TFigure DecodeFigure(std::span<const std::uint8_t, FigureSize> bytes);

}  // namespace quadrel
