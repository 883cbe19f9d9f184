// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

namespace quadrel {

// The picture of a shape at an angle it can take, turned by the game's own tile code once
// and kept; an empty Bitmap for an angle the shape cannot take.
const Bitmap& TurnedTileImage(int shape, int angle);

enum class TilePixel { Outside, Outline, Inside };

// Tile images are silver outside, black on the outline and coloured inside.
TilePixel ClassifyTilePixel(const Bitmap& image, int x, int y);

} // namespace quadrel
