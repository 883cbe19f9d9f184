// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <optional>

namespace quadrel {

inline constexpr int DefaultSnapRadius = 16;

struct SnapResult {
    TTilePlace Place; // where the tile should go, in the figure's coordinates
    int SharedOutline = 0; // outline pixels it then shares with the other tiles
};

// Nudges one tile of a figure to the nearby place, within radius pixels in x and y, where
// it covers no other tile's inside and shares the most outline with its neighbours (the
// nearest such place among equals). Nothing when no place there touches another tile.
std::optional<SnapResult> SnapTile(const TFigure& figure, int tile, int radius = DefaultSnapRadius);

// The same figure measured from its top-left corner, as the game records figures.
TFigure MeasuredFromCorner(TFigure figure);

} // namespace quadrel
