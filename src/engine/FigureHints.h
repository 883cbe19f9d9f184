// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"
#include "TileArrangement.h"

#include <array>
#include <optional>
#include <vector>

namespace quadrel {

// Which places of the figure already hold a tile, judged by the tiles among themselves and
// not by where the arrangement stands on the play area.
//
// A tile fills place p, for a shift (dx, dy) of the whole figure, when it has p's shape and
// p's angle and its top-left corner lies less than tolerance pixels from (p.X + dx, p.Y + dy)
// in each direction. The two small triangles may fill either small-triangle place and the
// two large ones either large-triangle place; a tile fills one place at most. The shift taken
// is the one that fills the most places, tried from every tile standing at the angle of a
// place of its shape (the first such tile and place in tile order wins a tie). A place is in
// place only when that shift fills at least two places: a lone tile is in place relative to
// nothing.
std::array<bool, TileCount> PlacesInPlace(
    const TileArrangement& tiles, const TFigure& figure, int tolerance);

// The hints asked for on the figure on screen: places of the recorded figure that the figure
// panel outlines, in the order they were asked for.
class FigureHints {
public:
    // Outlines one more place and returns it: first the places not yet in place, then the
    // others; among them the larger tile first, then the lower tile number. Nothing when all
    // seven are outlined.
    std::optional<int> AddHint(const TileArrangement& tiles, const TFigure& figure, int tolerance);
    const std::vector<int>& Outlined() const { return outlined_; }
    bool AllOutlined() const { return outlined_.size() == TileCount; }
    // Whether the player has asked for a hint since the figure was shown.
    bool Used() const { return !outlined_.empty(); }
    // Another figure: no outlines, no hint used.
    void Clear() { outlined_.clear(); }

private:
    std::vector<int> outlined_;
};

// The tiles in the order hints prefer them when they are alike otherwise: by the area of
// their pieces, largest first, then by tile number.
const std::array<int, TileCount>& TilesLargestFirst();

} // namespace quadrel
