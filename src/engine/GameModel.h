// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bitmap.h"
#include "Figure.h"
#include "FigureStore.h"
#include "TileModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quadrel {

// The puzzle itself: the seven tiles, the figure store, the current figure and its
// silhouette. Knows nothing of windows; TGame keeps the tile widgets in step with it.
class GameModel {
public:
    GameModel();

    int HalfWidth = 0;
    int HalfHeight = 0;
    TFigure Figure{};
    FigureStore Figures;
    std::array<TileModel, TileCount> Tiles;
    int SelectedTile = -1;               // none until the first figure is shown
    int SnapTolerance = 7;
    Bitmap FigureBitmap;                 // the silhouette at half scale; empty when none
    int FigureIndex = 0;
    std::string FileName;
    bool FigureShown = false;            // the last ShowFigure found a showable figure

    // The play area's client size, which layouts centre on.
    int PlayAreaWidth = 0;
    int PlayAreaHeight = 0;

    int FigureCount() const { return Figures.FigureCount(); }
    void Clear();
    // False when no such file exists; FileError when it exists but cannot be read or holds no
    // figure that could be shown. Only a load that succeeds changes the puzzle and its name.
    bool LoadPuzzle(const std::string& fileName);
    // An empty name means the current FileName. Throws FileError; the old file survives.
    void SavePuzzle(const std::string& fileName = {});
    int ReadFigure();
    void StoreFigure(bool append);
    void DeleteFigure();
    void NormalizeTiles();

    bool MatchFigure();
    bool CheckSolution();

    bool ShowFigure();
    void DrawSilhouette(Bitmap& bitmap, Rgb color);
    void LayoutTiles(int x, int y, bool home);
    // tile -1 steps the selection (forward or backward) from the selected tile.
    void SelectTile(int tile, bool backward);

private:
    // Every tile to its place in source, measured from (left, top) of the play area.
    void PlaceTiles(const TFigure& source, std::int64_t left, std::int64_t top);
};

// The angle a record's tile is shown at: the same picture at a valid angle, or nothing
// when the value cannot be shown at all.
std::optional<std::int16_t> ShowableAngle(int shapeIndex, std::int16_t recordAngle);

// The record as it can be shown: every angle read as the valid angle with the same picture,
// every tile image inside MaxFigureExtent of the origin. Nothing for a record that cannot
// be shown; its bytes in the store stay as they are.
std::optional<TFigure> ShowableFigure(const TFigure& record);

// Whether any whole record of a puzzle file's bytes can be shown.
bool HasShowableFigure(std::span<const std::uint8_t> puzzleBytes);

// Records whose tiles reach further than this from the figure's origin are not shown.
inline constexpr int MaxFigureExtent = 8192;

}  // namespace quadrel
