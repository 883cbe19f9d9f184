// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameModel.h"

namespace quadrel::testing {

// Puts every tile where places says, measured from (left, top) of the play area, turning
// each one step by step to its angle as the game does.
inline void Arrange(GameModel& model, const TFigure& places, int left = 0, int top = 0)
{
    constexpr int StepsInATurn = 8;
    for (std::size_t i = 0; i < model.Tiles.size(); ++i) {
        TileModel& tile = model.Tiles[i];
        for (int step = 0; step < StepsInATurn && tile.Angle != places[i].Angle; ++step)
            tile.TurnStep();
        tile.UpdateShape();
        tile.Left = left + places[i].X;
        tile.Top = top + places[i].Y;
    }
}

} // namespace quadrel::testing
