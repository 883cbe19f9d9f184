// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"

#include <optional>

namespace quadrel {

// A figure is covered when the seven tiles, as they lie, are close to an exact covering of
// its silhouette: besides one move that most of them share, each tile has to move by less
// than `tolerance` pixels across and less than `tolerance` down so that every tile lies
// within the silhouette, every pixel of the silhouette is covered, and tiles meet only on
// their shared outlines.
//
// `arrangement` holds each tile's top-left corner (from any origin) and its angle. The
// answer is the exact covering, measured in the figure's own coordinates, with every tile
// at the angle it has; nothing when the tiles are not that close to any covering.
std::optional<TFigure> FindCovering(
    const TFigure& figure, const TFigure& arrangement, int tolerance);

} // namespace quadrel
