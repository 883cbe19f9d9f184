// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureCheck.h"

#include "GameModel.h"
#include "TileImages.h"
#include "TurnedTileImages.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace quadrel {

namespace {

// Marks an owner pixel that no tile's inside has claimed yet. Tile indices run from 0 to
// TileCount-1, so they fit in int8.
constexpr std::int8_t NoTile = -1;

// The stored angle is read as an unsigned 16-bit value, so a negative one is judged as that large
// number.
int Angle(const TTilePlace& place)
{
    return static_cast<std::uint16_t>(place.Angle);
}

// The half-scale silhouette, as the game draws it.
struct Silhouette {
    int Width = 0;
    int Height = 0;
    // Row-major, indexed y*Width+x: true where the game drew TileColor.
    std::vector<bool> Covered;
    bool At(int x, int y) const { return Covered[static_cast<std::size_t>(y * Width + x)]; }
};

// Walks the collection once in order. Each problem is tagged with index_, the figure under check,
// and each figure's silhouette is kept so later figures can be compared with it.
class FigureChecker {
public:
    explicit FigureChecker(const FigureCollection& collection)
        : collection_(collection)
    {
    }

    std::vector<FigureProblem> Run()
    {
        for (std::size_t index = 0; index < collection_.Figures.size(); ++index) {
            index_ = static_cast<int>(index);
            const TFigure& places = collection_.Figures[index].Places;
            // A slot is pushed before any check, so silhouettes_ stays indexed like the collection
            // even when a figure's checks stop early.
            silhouettes_.emplace_back();
            // If the angles fail, CheckExtent is not called. The tile images, the canvas sizes or
            // the drawing would be unusable for the later checks, so they are skipped.
            if (!CheckAngles(places) || !CheckExtent(places))
                continue;
            CheckOverlaps(places);
            // The slot is filled only here. A figure stopped above keeps nothing and is never
            // matched as a duplicate.
            silhouettes_.back() = DrawnSilhouette(places);
            CheckConnected(*silhouettes_.back());
            CheckDuplicate(*silhouettes_.back());
        }
        // Problems come out in figure order because index_ only grows.
        return std::move(problems_);
    }

private:
    void Report(std::string reason) { problems_.push_back({ index_, std::move(reason) }); }

    // Every tile is checked and each bad angle is reported, rather than stopping at the first one.
    bool CheckAngles(const TFigure& places)
    {
        bool sound = true;
        for (int tile = 0; tile < TileCount; ++tile) {
            const int shape = TileShapeIndex[static_cast<std::size_t>(tile)];
            const int angle = Angle(places[static_cast<std::size_t>(tile)]);
            if (!IsTileAngle(shape, angle)) {
                Report(std::string(TileName(tile)) + " cannot stand at " + std::to_string(angle)
                    + " (it stands at " + TileAnglesText(tile) + ")");
                sound = false;
            }
        }
        return sound;
    }

    // The bounds are taken over the tiles' places, not their image edges. A smallest X of 3 is
    // reported but checking goes on. A smallest X of -2 is reported and stops, because the overlap
    // canvas indexes from 0.
    bool CheckExtent(const TFigure& places)
    {
        const auto byX = [](const TTilePlace& a, const TTilePlace& b) { return a.X < b.X; };
        const auto byY = [](const TTilePlace& a, const TTilePlace& b) { return a.Y < b.Y; };
        const int smallestX = std::min_element(places.begin(), places.end(), byX)->X;
        const int smallestY = std::min_element(places.begin(), places.end(), byY)->Y;
        const int largestX = std::max_element(places.begin(), places.end(), byX)->X;
        const int largestY = std::max_element(places.begin(), places.end(), byY)->Y;
        if (smallestX != 0 || smallestY != 0) {
            Report("not measured from its top-left corner: the smallest X is "
                + std::to_string(smallestX) + " and the smallest Y " + std::to_string(smallestY)
                + ", where both should be 0");
            if (smallestX < 0 || smallestY < 0)
                return false;
        }
        if (largestX > MaxFigureExtent || largestY > MaxFigureExtent) {
            Report("reaches beyond " + std::to_string(MaxFigureExtent)
                + " pixels from its corner, too far for the game to show it");
            return false;
        }
        return true;
    }

    // Tiles may share outline pixels; a pixel inside two tiles is an overlap.
    void CheckOverlaps(const TFigure& places)
    {
        // The canvas starts at 0 (CheckExtent let no place go negative) and reaches the farthest
        // image edge.
        int width = 0;
        int height = 0;
        for (int tile = 0; tile < TileCount; ++tile) {
            const TTilePlace& place = places[static_cast<std::size_t>(tile)];
            const Bitmap& image
                = TurnedTileImage(TileShapeIndex[static_cast<std::size_t>(tile)], Angle(place));
            width = std::max(width, place.X + image.Width());
            height = std::max(height, place.Y + image.Height());
        }
        std::vector<std::int8_t> owner(static_cast<std::size_t>(width) * height, NoTile);
        // shared[a][b] counts the inside pixels of tile b that tile a already owned. Only the
        // first owner is kept, so a pixel inside three tiles counts against that first owner for
        // each later tile.
        std::array<std::array<int, TileCount>, TileCount> shared {};
        for (int tile = 0; tile < TileCount; ++tile) {
            const TTilePlace& place = places[static_cast<std::size_t>(tile)];
            const Bitmap& image
                = TurnedTileImage(TileShapeIndex[static_cast<std::size_t>(tile)], Angle(place));
            for (int y = 0; y < image.Height(); ++y) {
                for (int x = 0; x < image.Width(); ++x) {
                    // Outline pixels are skipped, so shared outlines never count as overlap.
                    if (ClassifyTilePixel(image, x, y) != TilePixel::Inside)
                        continue;
                    std::int8_t& pixel = owner[static_cast<std::size_t>(place.Y + y) * width
                        + static_cast<std::size_t>(place.X + x)];
                    if (pixel != NoTile)
                        ++shared[static_cast<std::size_t>(pixel)][static_cast<std::size_t>(tile)];
                    else
                        pixel = static_cast<std::int8_t>(tile);
                }
            }
        }
        for (int first = 0; first < TileCount; ++first) {
            for (int second = first + 1; second < TileCount; ++second) {
                // Both directions are added for each pair. For example, 9 pixels exceed
                // OverlapTolerance 8 and are reported, while 8 pass.
                const int pixels
                    = shared[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)]
                    + shared[static_cast<std::size_t>(second)][static_cast<std::size_t>(first)];
                if (pixels > OverlapTolerance)
                    Report(std::string(TileName(first)) + " and " + std::string(TileName(second))
                        + " overlap by " + std::to_string(pixels) + " pixels");
            }
        }
    }

    // One GameModel is reused: its Figure is replaced and the game's own drawing is read back. A
    // pixel is covered only when it is exactly TileColor.
    Silhouette DrawnSilhouette(const TFigure& places)
    {
        model_.Figure = places;
        Bitmap image;
        model_.DrawSilhouette(image, TileColor);
        Silhouette silhouette { image.Width(), image.Height(), {} };
        silhouette.Covered.resize(static_cast<std::size_t>(silhouette.Width) * silhouette.Height);
        for (int y = 0; y < silhouette.Height; ++y)
            for (int x = 0; x < silhouette.Width; ++x)
                silhouette.Covered[static_cast<std::size_t>(y * silhouette.Width + x)]
                    = image.Pixel(x, y) == TileColor;
        return silhouette;
    }

    // Pixels touching at a corner belong to one piece, as the eye joins them.
    void CheckConnected(const Silhouette& silhouette)
    {
        // A flood fill over 8 neighbours with an explicit stack. A pixel is marked seen when
        // pushed, so each one is pushed once, and each unseen covered start pixel begins a new
        // piece.
        std::vector<bool> seen(silhouette.Covered.size(), false);
        int pieces = 0;
        std::vector<std::pair<int, int>> stack;
        for (int startY = 0; startY < silhouette.Height; ++startY) {
            for (int startX = 0; startX < silhouette.Width; ++startX) {
                const auto start = static_cast<std::size_t>(startY * silhouette.Width + startX);
                if (!silhouette.Covered[start] || seen[start])
                    continue;
                ++pieces;
                seen[start] = true;
                stack.push_back({ startX, startY });
                while (!stack.empty()) {
                    const auto [x, y] = stack.back();
                    stack.pop_back();
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= silhouette.Width
                                || ny >= silhouette.Height)
                                continue;
                            const auto next = static_cast<std::size_t>(ny * silhouette.Width + nx);
                            if (silhouette.Covered[next] && !seen[next]) {
                                seen[next] = true;
                                stack.push_back({ nx, ny });
                            }
                        }
                    }
                }
            }
        }
        // Two blocks touching only at one corner pixel count as one piece here.
        if (pieces > 1)
            Report("the silhouette falls into " + std::to_string(pieces) + " pieces");
    }

    // Only earlier silhouettes of the same width and height are compared, so a silhouette that
    // differs in size never matches. Counting stops once it passes DuplicateTolerance: 24
    // differing pixels match and 25 do not. Only the first earlier match is reported.
    void CheckDuplicate(const Silhouette& silhouette)
    {
        for (int earlier = 0; earlier < index_; ++earlier) {
            const std::optional<Silhouette>& other
                = silhouettes_[static_cast<std::size_t>(earlier)];
            if (!other || other->Width != silhouette.Width || other->Height != silhouette.Height)
                continue;
            int differing = 0;
            for (std::size_t i = 0;
                 i < silhouette.Covered.size() && differing <= DuplicateTolerance; ++i)
                differing += other->Covered[i] != silhouette.Covered[i] ? 1 : 0;
            if (differing <= DuplicateTolerance) {
                const NamedFigure& first = collection_.Figures[static_cast<std::size_t>(earlier)];
                Report("the same silhouette as figure " + std::to_string(earlier + 1) + " \""
                    + first.Name + "\"");
                return;
            }
        }
    }

    const FigureCollection& collection_;
    GameModel model_;
    int index_ = 0;
    // One slot per figure checked so far. It is empty when that figure's checks stopped before
    // drawing.
    std::vector<std::optional<Silhouette>> silhouettes_;
    std::vector<FigureProblem> problems_;
};

} // namespace

// A new checker is built for each call, and Run hands back its problems.
std::vector<FigureProblem> CheckCollection(const FigureCollection& collection)
{
    return FigureChecker(collection).Run();
}

} // namespace quadrel
