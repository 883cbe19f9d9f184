// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureThumbnails.h"

#include "GameModel.h"

#include <gtest/gtest.h>

namespace quadrel {
namespace {

TFigure ALeaningFigure()
{
    TFigure figure = HomeFigure;
    figure[6] = { 130, 20, 90 };
    figure[4] = { 200, 64, 45 };
    return figure;
}

// The browser's picture of a figure is the one the game shows when that figure is current,
// whichever figures were drawn before it.
TEST(FigureThumbnails, SameSilhouetteAsTheGameShows)
{
    FigureThumbnails thumbnails;
    for (const TFigure& figure : { ALeaningFigure(), HomeFigure, ALeaningFigure() }) {
        GameModel game;
        game.Figures.Write(0, figure);
        ASSERT_TRUE(game.ShowFigure());
        const std::optional<Silhouette> drawn = thumbnails.Draw(figure, TileColor);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->halfWidth, game.HalfWidth);
        EXPECT_EQ(drawn->halfHeight, game.HalfHeight);
        EXPECT_EQ(drawn->image.Bytes(), game.FigureBitmap.Bytes());
    }
}

TEST(FigureThumbnails, NothingForARecordTheGameCannotShow)
{
    TFigure badAngle = HomeFigure;
    badAngle[0].Angle = 17;
    TFigure farAway = HomeFigure;
    farAway[5].X = MaxFigureExtent;
    FigureThumbnails thumbnails;
    EXPECT_FALSE(thumbnails.Draw(badAngle, TileColor));
    EXPECT_FALSE(thumbnails.Draw(farAway, TileColor));
}

} // namespace
} // namespace quadrel
