// SPDX-License-Identifier: GPL-3.0-or-later
// What the player sees of the model: the current figure's silhouette, the tiles laid out as
// the starting square or as the figure, and the selected tile.

#include "CoveringSearch.h"
#include "GameModel.h"
#include "Silhouette.h"

#include <algorithm>
#include <limits>

namespace quadrel {

namespace {

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::optional<TFigure> ShowableFigure(const TFigure& record)
{
    TFigure figure = record;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const int shape = TileShapeIndex[i];
        const std::optional<std::int16_t> angle = ShowableAngle(shape, record[i].Angle);
        if (!angle)
            return std::nullopt;
        figure[i].Angle = *angle;
        const auto reaches = [](std::int32_t start, int length) {
            return start >= -MaxFigureExtent && std::int64_t { start } + length <= MaxFigureExtent;
        };
        if (!reaches(figure[i].X, TileWidthAt(shape, *angle))
            || !reaches(figure[i].Y, TileHeightAt(shape, *angle)))
            return std::nullopt;
    }
    return figure;
}

bool GameModel::ShowFigure()
{
    const int bytesRead = ReadFigure();
    // A trailing partial record is no figure: it would be drawn from the last figure's bytes.
    std::optional<TFigure> showable;
    if (bytesRead == static_cast<int>(FigureSize))
        showable = ShowableFigure(Figure);
    FigureShown = showable.has_value();
    if (FigureShown) {
        Figure = *showable;
        DrawSilhouette(FigureBitmap, TileColor);
    } else {
        FigureBitmap = Bitmap();
        // Past the end there is no current figure. A whole record that cannot be shown stays
        // current, so Update Figure and Delete Figure act on it and on no other figure.
        if (bytesRead < static_cast<int>(FigureSize))
            FigureIndex = FigureCount();
    }
    LayoutTiles(PlayAreaWidth / 2, PlayAreaHeight / 2, true);
    SelectTile(0, false);
    return FigureShown;
}

void GameModel::DrawSilhouette(Bitmap& bitmap, Rgb color)
{
    std::array<const Bitmap*, TileCount> images {};
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        if (Tiles[i].TurnTo(Figure[i].Angle) >= 0)
            images[i] = &Tiles[i].CurrentBitmap();
    }
    Silhouette silhouette = DrawHalfSilhouette(images, Figure, color);
    bitmap = std::move(silhouette.image);
    HalfWidth = silhouette.halfWidth;
    HalfHeight = silhouette.halfHeight;
}

void GameModel::LayoutTiles(int x, int y, bool home)
{
    if (home)
        PlaceTiles(
            HomeFigure, std::int64_t { x } - HomeHalfSide, std::int64_t { y } - HomeHalfSide);
    else
        PlaceTiles(Figure, std::int64_t { x } - HalfWidth, std::int64_t { y } - HalfHeight);
}

void GameModel::PlaceTiles(const TFigure& source, std::int64_t left, std::int64_t top)
{
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        TileModel& tile = Tiles[i];
        tile.Left = ClampToInt(left + source[i].X);
        tile.Top = ClampToInt(top + source[i].Y);
        tile.TurnTo(source[i].Angle);
        tile.UpdateShape();
    }
}

void GameModel::SelectTile(int tile, bool backward)
{
    if (SelectedTile >= 0 && SelectedTile < TileCount)
        Tiles[static_cast<std::size_t>(SelectedTile)].Color = TileColor;
    if (tile >= 0 && tile < TileCount)
        SelectedTile = tile;
    else if (SelectedTile < 0 || SelectedTile >= TileCount)
        SelectedTile = 0; // nothing to step from yet: start at the first tile
    else if (backward)
        SelectedTile = SelectedTile == 0 ? TileCount - 1 : SelectedTile - 1;
    else
        SelectedTile = SelectedTile == TileCount - 1 ? 0 : SelectedTile + 1;
    Tiles[static_cast<std::size_t>(SelectedTile)].Color = SelectedTileColor;
}

bool GameModel::CheckSolution()
{
    // With no figure shown, Figure still holds an earlier record that is not on the screen.
    if (!FigureShown)
        return false;
    NormalizeTiles();
    if (MatchFigure()) {
        LayoutTiles(PlayAreaWidth / 2, PlayAreaHeight / 2, false);
        return true;
    }
    // The record is one covering of the silhouette; the player may have found another.
    TFigure arrangement;
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        arrangement[i] = { Tiles[i].Left, Tiles[i].Top, Tiles[i].Angle };
    const std::optional<TFigure> covering = FindCovering(Figure, arrangement, SnapTolerance);
    if (!covering)
        return false;
    for (TileModel& tile : Tiles)
        tile.Matched = true;
    // The covering spans the silhouette as the record does, so it is centred the same way.
    PlaceTiles(*covering, std::int64_t { PlayAreaWidth / 2 } - HalfWidth,
        std::int64_t { PlayAreaHeight / 2 } - HalfHeight);
    return true;
}

} // namespace quadrel
