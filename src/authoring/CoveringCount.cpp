// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoveringCount.h"

#include "PixelMask.h"
#include "TileImages.h"
#include "TileMasks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace quadrel {

namespace {

// Tiles meeting along a 45-degree edge may press a pixel or two of their insides onto each
// other's outlines even where they are placed as well as pixels allow.
constexpr int StaircaseOverlap = 2;
// Coverings whose tiles lie this few pixels apart are one covering moved by rounding.
constexpr int SameCoveringReach = 3;
constexpr std::array<int, ShapeCount> TilesOfShape { 2, 2, 1, 1, 1 };

struct Placed {
    int shape = 0;
    int angle = 0;
    int x = 0;
    int y = 0;
};

using Covering = std::array<Placed, TileCount>;

// Two coverings are the same when every tile of one has its own tile of the same shape, at
// the same angle, within a few pixels in the other.
bool SameCovering(const Covering& first, const Covering& second)
{
    std::array<bool, TileCount> taken {};
    for (const Placed& tile : first) {
        bool found = false;
        for (std::size_t k = 0; k < second.size() && !found; ++k) {
            const Placed& other = second[k];
            if (!taken[k] && other.shape == tile.shape && other.angle == tile.angle
                && std::abs(other.x - tile.x) <= SameCoveringReach
                && std::abs(other.y - tile.y) <= SameCoveringReach) {
                taken[k] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Shapes become tiles in the order they were laid: the first small triangle laid is
// small-triangle-1, and so on; places are measured from the covering's top-left corner.
TFigure AsFigure(const Covering& covering)
{
    TFigure figure {};
    std::array<bool, TileCount> given {};
    int left = covering.front().x;
    int top = covering.front().y;
    for (const Placed& tile : covering) {
        left = std::min(left, tile.x);
        top = std::min(top, tile.y);
    }
    for (const Placed& tile : covering) {
        for (std::size_t t = 0; t < TileCount; ++t) {
            if (!given[t] && TileShapeIndex[t] == tile.shape) {
                given[t] = true;
                figure[t] = { tile.x - left, tile.y - top, static_cast<std::int16_t>(tile.angle) };
                break;
            }
        }
    }
    return figure;
}

Covering AsCovering(const TFigure& figure)
{
    Covering covering {};
    for (std::size_t t = 0; t < TileCount; ++t)
        covering[t] = { TileShapeIndex[t], figure[t].Angle, figure[t].X, figure[t].Y };
    return covering;
}

// One shape at one angle, with the pixels of its piece at which it may cover the first
// pixel of the silhouette still uncovered.
struct ShapeAt {
    int shape = 0;
    int angle = 0;
    const TileMask* mask = nullptr;
    int overlap = 0; // pixels it may press into the tiles laid before it
    std::vector<PixelPoint> anchors;
    // Whether the tile at each top-left corner within the silhouette's box lies within the
    // silhouette, worked out once: the same places come up again and again.
    enum class Fit : std::int8_t { Unknown, Inside, Outside };
    std::vector<Fit> fits;
};

bool IsInside(const TileMask& mask, int x, int y)
{
    const std::uint64_t word = mask.Row(TileLayer::Inside, y)[x / 64];
    return ((word >> (x % 64)) & 1U) != 0;
}

// Every pixel of the silhouette before the gap (row by row) is covered already, so a tile
// laid over the gap has at most `overlap` pixels of its inside before it: the gap is one of
// the tile's first pixels in that order, up to and just past its first inside pixels.
std::vector<PixelPoint> AnchorsOf(const TileMask& mask, int overlap)
{
    std::vector<PixelPoint> anchors;
    int insideBefore = 0;
    for (int y = 0; y < mask.Height; ++y) {
        for (int x = mask.RowStart[static_cast<std::size_t>(y)];
             x < mask.RowEnd[static_cast<std::size_t>(y)]; ++x) {
            anchors.push_back({ x, y });
            if (IsInside(mask, x, y) && ++insideBefore > overlap)
                return anchors;
        }
    }
    return anchors;
}

class CoveringSearch {
public:
    CoveringSearch(const TFigure& record, int limit, bool recordOnly)
        : record_(record)
        , recordCovering_(AsCovering(record))
        , limit_(limit)
        , recordOnly_(recordOnly)
    {
    }

    // A silhouette drawn by itself, not by a figure's tiles: no tile may press into another
    // by more than a staircase's pixels.
    CoveringSearch(const PixelMask& silhouette, int limit)
        : limit_(limit)
        , silhouette_(silhouette)
        , drawn_(true)
    {
    }

    CoveringCount Run()
    {
        CoveringCount result;
        if (!Prepare())
            return result;
        Place(0, silhouette_.Top());
        result.Count = static_cast<int>(found_.size());
        result.ReachedLimit = stopped_;
        for (const Covering& covering : found_)
            result.Coverings.push_back(AsFigure(covering));
        return result;
    }

private:
    bool Prepare()
    {
        std::array<int, TileCount> pressed {};
        if (!drawn_ && !PrepareFromRecord(pressed))
            return false;
        for (int shape = 0; shape < ShapeCount; ++shape) {
            for (int angle = 0; angle <= MaxAngle[static_cast<std::size_t>(shape)];
                 angle += AngleStep) {
                int overlap = StaircaseOverlap;
                for (std::size_t t = 0; t < TileCount && !drawn_; ++t) {
                    if (TileShapeIndex[t] == shape && record_[t].Angle == angle)
                        overlap = std::max(overlap, pressed[t]);
                }
                pressedTogether_ = pressedTogether_ || overlap > StaircaseOverlap;
                const TileMask* mask = TileMaskAt(shape, angle);
                shapes_[static_cast<std::size_t>(shape)].push_back(
                    { shape, angle, mask, overlap, AnchorsOf(*mask, overlap),
                        std::vector<ShapeAt::Fit>(
                            static_cast<std::size_t>(silhouette_.Width() * silhouette_.Height()),
                            ShapeAt::Fit::Unknown) });
            }
        }
        covered_ = PixelMask(
            silhouette_.Left(), silhouette_.Top(), silhouette_.Width(), silhouette_.Height());
        insides_ = covered_;
        left_ = TilesOfShape;
        return true;
    }

    // The silhouette painted by the record's tiles, and how far each presses into the others.
    bool PrepareFromRecord(std::array<int, TileCount>& pressed)
    {
        std::array<const TileMask*, TileCount> masks {};
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        for (std::size_t t = 0; t < TileCount; ++t) {
            masks[t] = TileMaskAt(TileShapeIndex[t], record_[t].Angle);
            if (masks[t] == nullptr)
                return false;
            const int x = record_[t].X;
            const int y = record_[t].Y;
            left = t == 0 ? x : std::min(left, x);
            top = t == 0 ? y : std::min(top, y);
            right = t == 0 ? x + masks[t]->Width : std::max(right, x + masks[t]->Width);
            bottom = t == 0 ? y + masks[t]->Height : std::max(bottom, y + masks[t]->Height);
        }
        // Every tile within the silhouette lies within its box, and so within this mask.
        silhouette_ = PixelMask(left, top, right - left, bottom - top);
        for (std::size_t t = 0; t < TileCount; ++t)
            silhouette_.Paint(*masks[t], TileLayer::Piece, record_[t].X, record_[t].Y);
        pressed = RecordOverlaps(masks);
        return true;
    }

    // How far each of the figure's own tiles presses into the others: its inside on their
    // pieces, or its piece on their insides. Laid in any order, a tile meets no more of them
    // than all the others, so a tile of its shape at its angle is allowed this much (the
    // staircase's pixels at least), and the search still lays the record.
    std::array<int, TileCount> RecordOverlaps(
        const std::array<const TileMask*, TileCount>& masks) const
    {
        std::array<int, TileCount> pressed {};
        for (std::size_t t = 0; t < TileCount; ++t) {
            PixelMask pieces(
                silhouette_.Left(), silhouette_.Top(), silhouette_.Width(), silhouette_.Height());
            PixelMask insides = pieces;
            for (std::size_t u = 0; u < TileCount; ++u) {
                if (u == t)
                    continue;
                pieces.Paint(*masks[u], TileLayer::Piece, record_[u].X, record_[u].Y);
                insides.Paint(*masks[u], TileLayer::Inside, record_[u].X, record_[u].Y);
            }
            const int unbounded = masks[t]->PieceArea;
            pressed[t] = std::max(pieces.CountCommon(*masks[t], TileLayer::Inside, record_[t].X,
                                      record_[t].Y, unbounded),
                insides.CountCommon(
                    *masks[t], TileLayer::Piece, record_[t].X, record_[t].Y, unbounded));
        }
        return pressed;
    }

    bool Fits(ShapeAt& at, int x, int y) const
    {
        if (!silhouette_.Contains(*at.mask, x, y))
            return false;
        ShapeAt::Fit& fit = at.fits[static_cast<std::size_t>(
            (y - silhouette_.Top()) * silhouette_.Width() + x - silhouette_.Left())];
        if (fit == ShapeAt::Fit::Unknown)
            fit = silhouette_.Holds(*at.mask, x, y) ? ShapeAt::Fit::Inside : ShapeAt::Fit::Outside;
        return fit == ShapeAt::Fit::Inside;
    }

    bool InRecord(const ShapeAt& shape, int x, int y) const
    {
        for (std::size_t t = 0; t < TileCount; ++t) {
            if (TileShapeIndex[t] == shape.shape && record_[t].Angle == shape.angle
                && record_[t].X == x && record_[t].Y == y)
                return true;
        }
        return false;
    }

    // A covering the game takes for one: no tile's inside lies on the other tiles by more
    // than a staircase's pixels. The record counts as it is, pressed together or not.
    bool LiesExactly(const Covering& covering) const
    {
        for (std::size_t t = 0; t < TileCount; ++t) {
            PixelMask others(
                silhouette_.Left(), silhouette_.Top(), silhouette_.Width(), silhouette_.Height());
            for (std::size_t u = 0; u < TileCount; ++u) {
                if (u != t)
                    others.Paint(*TileMaskAt(covering[u].shape, covering[u].angle),
                        TileLayer::Piece, covering[u].x, covering[u].y);
            }
            if (others.CountCommon(*TileMaskAt(covering[t].shape, covering[t].angle),
                    TileLayer::Inside, covering[t].x, covering[t].y, StaircaseOverlap)
                > StaircaseOverlap)
                return false;
        }
        return true;
    }

    void Found()
    {
        if (pressedTogether_ && !LiesExactly(laid_) && !SameCovering(laid_, recordCovering_))
            return;
        if (std::none_of(found_.begin(), found_.end(),
                [&](const Covering& known) { return SameCovering(known, laid_); }))
            found_.push_back(laid_);
        stopped_ = static_cast<int>(found_.size()) >= limit_;
    }

    // Lays the tiles one by one. The first pixel of the silhouette still uncovered, row by
    // row, must be covered by one of the tiles left, at one of its angles, by one of its
    // first pixels; the tile must lie within the silhouette, and keep its inside off the
    // tiles laid and theirs off its own.
    void Place(int laid, int fromRow)
    {
        const std::optional<PixelPoint> gap = silhouette_.FirstNotIn(covered_, fromRow);
        if (!gap) {
            if (laid == TileCount)
                Found();
            return;
        }
        if (laid == TileCount)
            return;
        const auto level = static_cast<std::size_t>(laid);
        for (std::size_t shape = 0; shape < ShapeCount && !stopped_; ++shape) {
            if (left_[shape] == 0)
                continue;
            for (ShapeAt& at : shapes_[shape]) {
                const TileMask& mask = *at.mask;
                for (const PixelPoint anchor : at.anchors) {
                    const int x = gap->x - anchor.x;
                    const int y = gap->y - anchor.y;
                    if ((recordOnly_ && !InRecord(at, x, y)) || !Fits(at, x, y)
                        || covered_.CountCommon(mask, TileLayer::Inside, x, y, at.overlap)
                            > at.overlap
                        || insides_.CountCommon(mask, TileLayer::Piece, x, y, at.overlap)
                            > at.overlap)
                        continue;
                    coveredBefore_[level] = covered_;
                    insidesBefore_[level] = insides_;
                    covered_.Paint(mask, TileLayer::Piece, x, y);
                    insides_.Paint(mask, TileLayer::Inside, x, y);
                    --left_[shape];
                    laid_[level] = { at.shape, at.angle, x, y };
                    Place(laid + 1, gap->y);
                    ++left_[shape];
                    covered_ = coveredBefore_[level];
                    insides_ = insidesBefore_[level];
                    if (stopped_)
                        return;
                }
            }
        }
    }

    TFigure record_ {};
    Covering recordCovering_ {};
    int limit_ = 1;
    bool recordOnly_ = false;
    bool pressedTogether_ = false; // some of the record's tiles press into others
    PixelMask silhouette_;
    bool drawn_ = false; // the silhouette was given, not painted by a record
    PixelMask covered_; // pieces of the tiles laid so far
    PixelMask insides_; // their insides
    std::array<PixelMask, TileCount> coveredBefore_;
    std::array<PixelMask, TileCount> insidesBefore_;
    std::array<std::vector<ShapeAt>, ShapeCount> shapes_;
    std::array<int, ShapeCount> left_ {}; // tiles of each shape not laid yet
    Covering laid_ {};
    std::vector<Covering> found_;
    bool stopped_ = false;
};

} // namespace

CoveringCount CountCoverings(const TFigure& record, int limit)
{
    return CoveringSearch(record, std::max(limit, 1), false).Run();
}

CoveringCount CountCoverings(const PixelMask& silhouette, int limit)
{
    return CoveringSearch(silhouette, std::max(limit, 1)).Run();
}

bool SearchReachesRecord(const TFigure& record)
{
    return CoveringSearch(record, 1, true).Run().Count == 1;
}

} // namespace quadrel
