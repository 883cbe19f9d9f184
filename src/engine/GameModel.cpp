// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include "FileError.h"
#include "FileIo.h"
#include "SolutionCheck.h"

#include <algorithm>
#include <utility>

namespace quadrel {

namespace {

std::array<TileModel, TileCount> MakeTiles()
{
    // An index pack is expanded so that each element is built directly from its own shape index,
    // TileShapeIndex[0] up to TileShapeIndex[TileCount-1].
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        return std::array<TileModel, TileCount> { TileModel(TileShapeIndex[Index])... };
    }
    (std::make_index_sequence<TileCount> {});
}

} // namespace

GameModel::GameModel()
    : Tiles(MakeTiles())
{
    // Each tile's Tag is its position in Tiles.
    for (int i = 0; i < TileCount; ++i)
        Tiles[static_cast<std::size_t>(i)].Tag = i;
}

void GameModel::Clear()
{
    // Only the store and the name are cleared. FigureIndex, Figure and the tiles keep their
    // values.
    Figures.Clear();
    FileName.clear();
}

bool GameModel::LoadPuzzle(const std::string& fileName)
{
    // A missing file returns false before anything is read, which callers can tell apart from a
    // thrown FileError.
    if (!FileExists(fileName))
        return false;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(fileName);
    } catch (const FileTooLarge&) {
        throw FileError::NotAPuzzle(fileName);
    }
    // The format has no header: an empty file is an empty puzzle, and any file with one
    // figure to show is taken as it is. Bytes that show nothing at all are no puzzle.
    if (!bytes.empty() && !HasShowableFigure(bytes))
        throw FileError::NotAPuzzle(fileName);
    // The store and the name change only after every check has passed. Any throw above therefore
    // leaves the old puzzle loaded.
    Figures.Assign(std::move(bytes));
    FileName = fileName;
    return true;
}

void GameModel::SavePuzzle(const std::string& fileName)
{
    const std::string& target = fileName.empty() ? FileName : fileName;
    WriteWholeFileAtomically(target, Figures.Bytes());
    // Only a puzzle that was really written takes the new name.
    if (!fileName.empty())
        FileName = fileName;
}

int GameModel::ReadFigure()
{
    // Copies the record at FigureIndex into Figure and returns the bytes copied: 70 for a whole
    // record, fewer for a trailing partial one, 0 past the end.
    return Figures.Read(FigureIndex, Figure);
}

void GameModel::StoreFigure(bool append)
{
    // The tiles are normalized first, so that the stored X and Y are measured from the top-left
    // corner of the whole arrangement.
    NormalizeTiles();
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        Figure[i] = { Tiles[i].RelX, Tiles[i].RelY, Tiles[i].Angle };
    if (append)
        FigureIndex = FigureCount();
    FigureIndex = Figures.Write(FigureIndex, Figure);
}

void GameModel::DeleteFigure()
{
    // Delete gives back the new index. When the last record is removed, the index moves back by
    // one.
    FigureIndex = Figures.Delete(FigureIndex);
}

void GameModel::NormalizeTiles()
{
    const auto byLeft = [](const TileModel& a, const TileModel& b) { return a.Left < b.Left; };
    const auto byTop = [](const TileModel& a, const TileModel& b) { return a.Top < b.Top; };
    // The minimum left and the minimum top are taken separately. For example, tiles with (Left,
    // Top) of (40, 5) and (10, 30) give an origin of (10, 5), so their RelX/RelY become (30, 0)
    // and (0, 25). Matched is cleared for every tile.
    const int minLeft = std::min_element(Tiles.begin(), Tiles.end(), byLeft)->Left;
    const int minTop = std::min_element(Tiles.begin(), Tiles.end(), byTop)->Top;
    for (TileModel& tile : Tiles) {
        tile.RelX = tile.Left - minLeft;
        tile.RelY = tile.Top - minTop;
        tile.Matched = false;
    }
}

bool GameModel::MatchFigure()
{
    // The tiles are copied into poses for the free function. Only the Matched flags it sets are
    // copied back.
    std::array<TilePose, TileCount> poses;
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        const TileModel& tile = Tiles[i];
        poses[i] = { tile.RelX, tile.RelY, tile.Angle, tile.OffsetX, tile.OffsetY, tile.Matched };
    }
    // The quadrel:: prefix is needed because this member function's own name hides the free
    // function.
    const bool matched = quadrel::MatchFigure(poses, Figure, SnapTolerance);
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        Tiles[i].Matched = poses[i].Matched;
    return matched;
}

} // namespace quadrel
