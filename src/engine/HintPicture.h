// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "Figure.h"

#include <array>
#include <span>

namespace quadrel {

class GameModel;

// The hinted places drawn over the silhouette, from its top-left corner: one pixel wider and
// higher than the silhouette (halfWidth x halfHeight), 24 bits per pixel. Each hinted place shows
// its tile as the play area shows it, the black edge with the inside in the tile's colour
// (images[i] is tile i's image at figure[i]'s angle, colors[i] its colour); every other pixel is
// TransparentColor. Like the silhouette a result pixel merges 2 x 2 pixels, here by bitwise AND of
// the covered ones, so the edge stays one unbroken line at half scale. Empty when there is nothing
// to draw.
Bitmap DrawHalfHints(const std::array<const Bitmap*, TileCount>& images, const TFigure& figure,
    std::span<const int> places, const std::array<Rgb, TileCount>& colors, int halfWidth,
    int halfHeight);

// The hints on the figure on screen, over its silhouette: each place in the colour its tile has
// on the play area now (the selection's colour while it is selected). Empty when no figure is
// shown or no place is hinted.
Bitmap DrawFigureHints(const GameModel& model, std::span<const int> places);

} // namespace quadrel
