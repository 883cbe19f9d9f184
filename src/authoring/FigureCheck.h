// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureText.h"

#include <string>
#include <vector>

namespace quadrel {

// Tiles abut along their outlines, and a 45-degree edge is a staircase of pixels, so two
// well-placed tiles may still share a few inside pixels where their steps meet.
inline constexpr int OverlapTolerance = 8;
// Silhouettes (at the half scale the player sees) that differ in no more pixels than this
// show the same figure.
inline constexpr int DuplicateTolerance = 24;

struct FigureProblem {
    int Figure = 0; // index in the collection
    std::string Reason;
};

// Every reason each figure of a collection is not sound: an angle its tile cannot take, a
// figure not measured from its top-left corner or too large to show, two tiles covering
// each other's inside, a silhouette in more than one piece, the silhouette of an earlier
// figure. In figure order; empty when every figure is sound.
std::vector<FigureProblem> CheckCollection(const FigureCollection& collection);

} // namespace quadrel
