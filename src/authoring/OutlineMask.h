// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PixelMask.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quadrel {

// The pixels of a polygon drawn as the tiles are: its corners on pixel centres, every pixel
// whose centre lies inside it or on its outline, so that an outline the tiles cover exactly
// has the pixels they paint.
PixelMask OutlineMask(const std::vector<PixelPoint>& corners);

// Corners written "x,y x,y ..." in pixels; nothing unless there are three or more, each two
// whole numbers.
std::optional<std::vector<PixelPoint>> ParseCorners(std::string_view text);

} // namespace quadrel
