// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileArrangement.h"

namespace quadrel {

// Copies each tile's Left, Top and Angle in tile order, so that Arrange on the result puts the
// tiles back.
TileArrangement ArrangementOf(const std::array<TileModel, TileCount>& tiles)
{
    TileArrangement arrangement;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        arrangement[i] = { tiles[i].Left, tiles[i].Top, tiles[i].Angle };
    return arrangement;
}

void Arrange(std::array<TileModel, TileCount>& tiles, const TileArrangement& arrangement)
{
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        TileModel& tile = tiles[i];
        tile.Left = arrangement[i].Left;
        tile.Top = arrangement[i].Top;
        // UpdateShape runs once per tile, after both its position and its angle are set.
        tile.TurnTo(arrangement[i].Angle);
        tile.UpdateShape();
    }
}

} // namespace quadrel
