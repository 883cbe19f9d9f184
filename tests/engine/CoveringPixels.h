// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"
#include "TileImages.h"
#include "TurnedTileImages.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrel::testing {

// Judges a covering pixel by pixel from the tile images themselves, apart from the bit
// masks the solution check works with.
class CoveringPixels {
public:
    // A tile's inside may rest on a neighbour's outline by this much where 45-degree steps
    // meet; more is one tile lying on another.
    static constexpr int StaircasePixels = 2;

    explicit CoveringPixels(const TFigure& figure) { silhouette_ = Paint(figure); }

    // The tiles (top-left corners from any origin, angles) cover the silhouette exactly:
    // moved to its corner they cover the same pixels, and no tile lies on another beyond
    // their shared outline.
    ::testing::AssertionResult CoveredExactlyBy(const TFigure& tiles) const
    {
        const Painting painted = Paint(tiles);
        if (painted.width != silhouette_.width || painted.height != silhouette_.height)
            return ::testing::AssertionFailure()
                << "the tiles span " << painted.width << " x " << painted.height
                << ", the silhouette " << silhouette_.width << " x " << silhouette_.height;
        int missing = 0;
        int outside = 0;
        for (std::size_t i = 0; i < painted.pieces.size(); ++i) {
            missing += silhouette_.pieces[i] > 0 && painted.pieces[i] == 0 ? 1 : 0;
            outside += silhouette_.pieces[i] == 0 && painted.pieces[i] > 0 ? 1 : 0;
        }
        if (missing != 0 || outside != 0)
            return ::testing::AssertionFailure() << missing << " silhouette pixels uncovered, "
                                                 << outside << " tile pixels outside it";
        for (int tile = 0; tile < TileCount; ++tile) {
            if (painted.insideOnOthers[static_cast<std::size_t>(tile)] > StaircasePixels)
                return ::testing::AssertionFailure()
                    << "tile " << tile << " lies on others by "
                    << painted.insideOnOthers[static_cast<std::size_t>(tile)] << " pixels";
        }
        return ::testing::AssertionSuccess();
    }

private:
    struct Painting {
        int width = 0;
        int height = 0;
        std::vector<int> pieces; // how many tiles cover each pixel
        std::vector<int> insideOnOthers; // per tile
    };

    static const Bitmap& ImageOf(int tile, const TTilePlace& place)
    {
        return TurnedTileImage(TileShapeIndex[static_cast<std::size_t>(tile)],
            static_cast<std::uint16_t>(place.Angle));
    }

    // Pixels measured from the top-left corner of everything the tiles cover.
    static Painting Paint(const TFigure& places)
    {
        int left = INT_MAX;
        int top = INT_MAX;
        Painting painting;
        for (int tile = 0; tile < TileCount; ++tile) {
            const TTilePlace& place = places[static_cast<std::size_t>(tile)];
            const Bitmap& image = ImageOf(tile, place);
            left = std::min(left, place.X);
            top = std::min(top, place.Y);
            painting.width = std::max(painting.width, place.X + image.Width());
            painting.height = std::max(painting.height, place.Y + image.Height());
        }
        painting.width -= left;
        painting.height -= top;
        const auto at = [&](int x, int y) {
            return static_cast<std::size_t>(y - top) * static_cast<std::size_t>(painting.width)
                + static_cast<std::size_t>(x - left);
        };
        painting.pieces.assign(
            static_cast<std::size_t>(painting.width) * static_cast<std::size_t>(painting.height),
            0);
        for (int tile = 0; tile < TileCount; ++tile) {
            const TTilePlace& place = places[static_cast<std::size_t>(tile)];
            const Bitmap& image = ImageOf(tile, place);
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x)
                    if (ClassifyTilePixel(image, x, y) != TilePixel::Outside)
                        ++painting.pieces[at(place.X + x, place.Y + y)];
        }
        painting.insideOnOthers.assign(TileCount, 0);
        for (int tile = 0; tile < TileCount; ++tile) {
            const TTilePlace& place = places[static_cast<std::size_t>(tile)];
            const Bitmap& image = ImageOf(tile, place);
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x)
                    if (ClassifyTilePixel(image, x, y) == TilePixel::Inside
                        && painting.pieces[at(place.X + x, place.Y + y)] > 1)
                        ++painting.insideOnOthers[static_cast<std::size_t>(tile)];
        }
        return painting;
    }

    Painting silhouette_;
};

// Every tile went from `before` to `after` by one common shift plus less than `tolerance`
// pixels across and down of its own.
inline ::testing::AssertionResult MovedWithin(
    const TFigure& before, const TFigure& after, int tolerance)
{
    int lowX = INT_MAX, highX = INT_MIN, lowY = INT_MAX, highY = INT_MIN;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const int dx = after[i].X - before[i].X;
        const int dy = after[i].Y - before[i].Y;
        lowX = std::min(lowX, dx);
        highX = std::max(highX, dx);
        lowY = std::min(lowY, dy);
        highY = std::max(highY, dy);
        if (after[i].Angle != before[i].Angle)
            return ::testing::AssertionFailure() << "tile " << i << " was turned";
    }
    const int spread = 2 * (tolerance - 1);
    if (highX - lowX > spread || highY - lowY > spread)
        return ::testing::AssertionFailure() << "the tiles moved apart by " << highX - lowX
                                             << " across and " << highY - lowY << " down";
    return ::testing::AssertionSuccess();
}

} // namespace quadrel::testing
