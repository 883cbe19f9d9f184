// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle of a million figures (70 MB) goes through everything a player can do with it and
// comes back byte for byte.
#include "FileIo.h"
#include "GameModel.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace quadrel;

// With 70-byte records, a million figures make a 70 MB file.
constexpr int MillionFigures = 1'000'000;
constexpr int PlayAreaWidth = 421;
constexpr int PlayAreaHeight = 377;

std::vector<std::uint8_t> MillionFigurePuzzle()
{
    // A fixed seed, so the same million records are built on every run.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> offset(0, 200);
    FigureStore store;
    for (int index = 0; index < MillionFigures; ++index) {
        TFigure figure = HomeFigure;
        figure[6].X = offset(random);  // the parallelogram wanders, so no two records are alike
        store.Write(index, figure);
    }
    return store.Bytes();
}

TEST(LargePuzzle, MillionFiguresLoadShowGrowShrinkAndSaveBackUnchanged)
{
    quadrel::testing::TemporaryFolder folder;
    const std::string path = folder.File("million.pzl");
    const std::vector<std::uint8_t> original = MillionFigurePuzzle();
    WriteWholeFileAtomically(path, original);

    GameModel game;
    game.PlayAreaWidth = PlayAreaWidth;
    game.PlayAreaHeight = PlayAreaHeight;
    ASSERT_TRUE(game.LoadPuzzle(path));
    ASSERT_EQ(game.FigureCount(), MillionFigures);

    game.FigureIndex = MillionFigures - 1;
    ASSERT_TRUE(game.ShowFigure());
    EXPECT_EQ(game.FigureIndex, MillionFigures - 1);

    // Stores the shown figure as a new one after the last, and the index moves to the new record,
    // number 1,000,000.
    game.StoreFigure(true);
    EXPECT_EQ(game.FigureCount(), MillionFigures + 1);
    EXPECT_EQ(game.FigureIndex, MillionFigures);
    TFigure appended{};
    ASSERT_EQ(game.Figures.Read(MillionFigures, appended), static_cast<int>(FigureSize));
    EXPECT_EQ(appended, HomeFigure) << "the tiles stood in the starting square when recorded";

    // Deleting the appended figure brings the count back and leaves the index on the last original
    // figure.
    game.DeleteFigure();
    EXPECT_EQ(game.FigureCount(), MillionFigures);
    EXPECT_EQ(game.FigureIndex, MillionFigures - 1);

    game.SavePuzzle();
    // Comparing with == rather than EXPECT_EQ keeps a failure from printing two 70 MB vectors.
    EXPECT_TRUE(ReadWholeFile(path) == original);
}

}  // namespace
