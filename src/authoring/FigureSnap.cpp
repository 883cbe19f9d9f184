// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureSnap.h"

#include "TileImages.h"
#include "TurnedTileImages.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace quadrel {

namespace {

int AngleOf(const TTilePlace& place)
{
    return static_cast<std::uint16_t>(place.Angle);
}

// The tile's shape image turned to the angle stored in its place.
const Bitmap& ImageOf(const TFigure& figure, int tile)
{
    return TurnedTileImage(TileShapeIndex[static_cast<std::size_t>(tile)],
        AngleOf(figure[static_cast<std::size_t>(tile)]));
}

// The other six tiles' pixels on a canvas wide enough for every trial place.
class Canvas {
public:
    // The bounds cover every tile's image, the moving one included, grown by radius on every side.
    // Any trial offset within radius then stays on the canvas. For example, a tile at X 10 with
    // radius 16 pushes left_ to -6 or less.
    Canvas(const TFigure& figure, int movingTile, int radius)
    {
        left_ = INT_MAX;
        top_ = INT_MAX;
        int right = INT_MIN;
        int bottom = INT_MIN;
        for (int tile = 0; tile < TileCount; ++tile) {
            const TTilePlace& place = figure[static_cast<std::size_t>(tile)];
            const Bitmap& image = ImageOf(figure, tile);
            left_ = std::min(left_, place.X - radius);
            top_ = std::min(top_, place.Y - radius);
            right = std::max(right, place.X + image.Width() + radius);
            bottom = std::max(bottom, place.Y + image.Height() + radius);
        }
        width_ = right - left_;
        height_ = bottom - top_;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
            TilePixel::Outside);
        for (int tile = 0; tile < TileCount; ++tile) {
            if (tile != movingTile)
                Paint(figure[static_cast<std::size_t>(tile)], ImageOf(figure, tile));
        }
    }

    // Takes figure coordinates and shifts them by left_ and top_. Callers must stay within the
    // bounds set by the constructor.
    TilePixel At(int x, int y) const
    {
        return pixels_[static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(width_)
            + static_cast<std::size_t>(x - left_)];
    }

private:
    void Paint(const TTilePlace& place, const Bitmap& image)
    {
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const TilePixel pixel = ClassifyTilePixel(image, x, y);
                TilePixel& target = pixels_[static_cast<std::size_t>(place.Y + y - top_)
                        * static_cast<std::size_t>(width_)
                    + static_cast<std::size_t>(place.X + x - left_)];
                // An inside pixel stays inside whatever outline lies over it.
                if (pixel == TilePixel::Inside
                    || (pixel == TilePixel::Outline && target == TilePixel::Outside))
                    target = pixel;
            }
        }
    }

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<TilePixel> pixels_;
};

// Outline pixels shared at this place, or nothing when the tile's inside meets another's.
std::optional<int> SharedOutlineAt(const Canvas& canvas, const Bitmap& image, int left, int top)
{
    // Inside on inside rejects the place at once. Outline on outline counts as shared. Inside on
    // outline, or outline on inside, neither rejects nor counts.
    int shared = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const TilePixel pixel = ClassifyTilePixel(image, x, y);
            if (pixel == TilePixel::Outside)
                continue;
            const TilePixel below = canvas.At(left + x, top + y);
            if (pixel == TilePixel::Inside && below == TilePixel::Inside)
                return std::nullopt;
            if (pixel == TilePixel::Outline && below == TilePixel::Outline)
                ++shared;
        }
    }
    return shared;
}

} // namespace

std::optional<SnapResult> SnapTile(const TFigure& figure, int tile, int radius)
{
    // Nothing comes back for a tile index outside 0..TileCount-1, a negative radius, or any tile
    // whose turned image is empty.
    if (tile < 0 || tile >= TileCount || radius < 0)
        return std::nullopt;
    for (int other = 0; other < TileCount; ++other) {
        if (ImageOf(figure, other).IsEmpty())
            return std::nullopt;
    }
    const Canvas canvas(figure, tile, radius);
    const Bitmap& image = ImageOf(figure, tile);
    const TTilePlace start = figure[static_cast<std::size_t>(tile)];

    std::optional<SnapResult> best;
    int bestDistance = INT_MAX;
    // Every offset in the square is tried, the current place included. Radius 16 gives 33×33, that
    // is 1089 trials, scanned dy first, then dx, from -radius.
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const std::optional<int> shared
                = SharedOutlineAt(canvas, image, start.X + dx, start.Y + dy);
            // Places that touch no outline are skipped, so a tile floating near the others gives
            // nothing.
            if (!shared || *shared == 0)
                continue;
            const int distance = dx * dx + dy * dy;
            // The most shared outline wins, and ties go to the smaller squared distance. For
            // example, 12 shared at (1,0), distance 1, beats 12 shared at (2,2), distance 8. A
            // full tie keeps the one found first.
            if (!best || *shared > best->SharedOutline
                || (*shared == best->SharedOutline && distance < bestDistance)) {
                // The angle is kept; only X and Y move.
                best = SnapResult { { start.X + dx, start.Y + dy, start.Angle }, *shared };
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Subtracts the smallest place X and Y, so both become 0. For example, a smallest X of 5 and
// smallest Y of -3 shift every tile by -5 and +3.
TFigure MeasuredFromCorner(TFigure figure)
{
    const auto byX = [](const TTilePlace& a, const TTilePlace& b) { return a.X < b.X; };
    const auto byY = [](const TTilePlace& a, const TTilePlace& b) { return a.Y < b.Y; };
    const int left = std::min_element(figure.begin(), figure.end(), byX)->X;
    const int top = std::min_element(figure.begin(), figure.end(), byY)->Y;
    for (TTilePlace& place : figure) {
        place.X -= left;
        place.Y -= top;
    }
    return figure;
}

} // namespace quadrel
