// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "Figure.h"

#include <array>

namespace quadrel {

// A figure at half scale: 4 bits per pixel, a white background meant to be see-through,
// and every pixel covered by a piece in the silhouette colour.
struct Silhouette {
    Bitmap image; // halfWidth x halfHeight; empty for a figure under two pixels a side
    int halfWidth = 0; // half the figure's full-scale width, rounded down
    int halfHeight = 0;
};

inline constexpr Rgb SilhouetteBackground = WhiteColor;

// images[i] is tile i's image at figure[i]'s angle (none: the tile is left out). The
// full-scale extent is the furthest right and lowest edge of any tile image, so it is known
// before a single pixel is drawn; pixels at negative coordinates are not drawn. A result
// pixel takes the colour when any of the 2 x 2 pixels merged into it is covered, so thin
// joints never vanish when halved.
Silhouette DrawHalfSilhouette(
    const std::array<const Bitmap*, TileCount>& images, const TFigure& figure, Rgb color);

} // namespace quadrel
