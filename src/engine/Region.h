// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"

#include <optional>
#include <vector>

namespace quadrel {

// Covers the pixels with left <= x < right and top <= y < bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A union of rectangles; the window shape of a tile.
using Region = std::vector<Rect>;

// One rectangle per run of non-transparent pixels in each row, top row first;
// no region at all for an empty or wholly transparent image.
std::optional<Region> RegionFromBitmap(const Bitmap& image, Rgb transparent);

}  // namespace quadrel
