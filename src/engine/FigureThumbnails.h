// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"
#include "Silhouette.h"

#include <map>
#include <optional>
#include <utility>

namespace quadrel {

// Silhouettes of any figure of a puzzle, for a list of many figures: the tiles are turned
// once per shape and angle and kept, so a silhouette costs only its drawing.
class FigureThumbnails {
public:
    // The figure's half-scale silhouette as the game shows it; none for a record the game
    // cannot show.
    std::optional<Silhouette> Draw(const TFigure& record, Rgb color);

private:
    const Bitmap& TurnedImage(int shape, std::int16_t angle);
    std::map<std::pair<int, int>, Bitmap> turned_;
};

} // namespace quadrel
