// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TileMasks.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace quadrel {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A rectangle of pixels, each set or not, kept as rows of 64-bit words so that a whole tile
// is painted or compared a word at a time. Coordinates are those of the caller: the
// rectangle starts at (left, top). A tile given to the operations below must lie wholly
// within the rectangle (Contains); two masks compared must have the same rectangle.
class PixelMask {
public:
    PixelMask() = default;
    PixelMask(int left, int top, int width, int height);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Contains(const TileMask& tile, int x, int y) const;
    bool Test(int x, int y) const;
    int Count() const;
    void Clear();

    void Paint(const TileMask& tile, TileLayer layer, int x, int y);
    // Sets one pixel; one outside the mask is left alone.
    void Set(int x, int y);
    // Pixels of the tile's layer that are set here, counted until the count passes limit.
    int CountCommon(const TileMask& tile, TileLayer layer, int x, int y, int limit) const;
    // Whether every pixel of the tile's piece is set here.
    bool Holds(const TileMask& tile, int x, int y) const;
    // Pixels set both here at (x, y) and in other at (x, y - rowShift); only what was painted
    // here is read.
    int CountCommonRows(const PixelMask& other, int rowShift) const;
    // The first pixel, row by row from the top and from row fromRow (a y coordinate) on, that
    // is painted here but not set in other.
    std::optional<PixelPoint> FirstNotIn(const PixelMask& other, int fromRow) const;

private:
    const std::uint64_t* RowWords(int row) const;
    std::uint64_t* RowWords(int row);
    template <typename Visit>
    bool VisitTile(const TileMask& tile, TileLayer layer, int x, int y, Visit visit) const;

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_;
    // The rows and words that anything was painted into, so the rest is never read.
    int paintedTop_ = std::numeric_limits<int>::max();
    int paintedBottom_ = 0;
    int paintedFirstWord_ = std::numeric_limits<int>::max();
    int paintedEndWord_ = 0;
};

} // namespace quadrel
