// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <array>
#include <cstdint>

namespace quadrel {

inline constexpr int DefaultSnapTolerance = 7;

// What the check reads of a tile, and the flag it sets.
struct TilePose {
    int RelX = 0;
    int RelY = 0;
    std::int16_t Angle = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    bool Matched = false;
};

// Pair depth D of the small (tiles 0, 1, square 4) and large (tiles 2, 3, square 5) pairs:
// half the square tile's 0-degree image width, plus one.
int PairDepth(int squareTile);

// Sets Matched on the tiles it accepts and answers whether all seven are. Expects every
// Matched to be false on entry.
bool MatchFigure(std::array<TilePose, TileCount>& tiles, const TFigure& figure,
                 int snapTolerance = DefaultSnapTolerance);

}  // namespace quadrel
