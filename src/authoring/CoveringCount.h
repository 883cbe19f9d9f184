// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"
#include "PixelMask.h"

#include <vector>

namespace quadrel {

// The coverings an author counts: every way the seven tiles lie, at their own angles and on
// any pixel, so that each lies within a figure's silhouette, together they cover every pixel
// of it, and they meet only on their outlines. Where the figure's own tiles press into each
// other's outlines along a staircase edge, other coverings may do so as much.
//
// Coverings that differ only by tiles moved a few pixels, or by two tiles of one shape
// exchanged, are one covering.
inline constexpr int CoveringLimit = 50;

struct CoveringCount {
    int Count = 0; // distinct coverings found, at most the limit
    bool ReachedLimit = false; // the search stopped at the limit: there may be more
    std::vector<TFigure> Coverings; // as found, each measured from its top-left corner
};

// Searches the coverings of the silhouette of `record` (its tiles' places), up to `limit`.
CoveringCount CountCoverings(const TFigure& record, int limit = CoveringLimit);

// Searches the coverings of a silhouette given pixel by pixel, up to `limit`: tiles may meet
// along a staircase edge by a few pixels, as the game allows, and no more.
CoveringCount CountCoverings(const PixelMask& silhouette, int limit = CoveringLimit);

// Whether the search lays the record's own tiles: the same search, keeping at each step
// only the places the record has. A figure the search could not reach this way would be
// counted without its own covering.
bool SearchReachesRecord(const TFigure& record);

} // namespace quadrel
