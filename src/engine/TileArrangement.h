// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileModel.h"

#include <array>
#include <cstdint>

namespace quadrel {

// Where one tile stands on the play area: its box's top-left corner and its angle.
struct TilePosition {
    int Left = 0;
    int Top = 0;
    std::int16_t Angle = 0;
    friend constexpr bool operator==(const TilePosition&, const TilePosition&) = default;
};

// The seven tiles' positions, in tile order: what a move changes and an undo gives back.
using TileArrangement = std::array<TilePosition, TileCount>;

TileArrangement ArrangementOf(const std::array<TileModel, TileCount>& tiles);

// Puts every tile where the arrangement says, turning it forward to its angle and reshaping
// it once. An angle a tile cannot take leaves that tile at its old angle.
void Arrange(std::array<TileModel, TileCount>& tiles, const TileArrangement& arrangement);

} // namespace quadrel
