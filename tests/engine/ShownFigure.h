// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Arrangement.h"
#include "GameModel.h"

#include <array>
#include <gtest/gtest.h>

namespace quadrel::testing {

// A game that shows one figure in a play area of the window's size, ready for the player's
// tiles.
class ShownFigure : public GameModel {
public:
    static constexpr int PlayWidth = 640;
    static constexpr int PlayHeight = 480;

    explicit ShownFigure(const TFigure& figure)
    {
        std::array<std::uint8_t, FigureSize> record {};
        EncodeFigure(figure, record);
        Figures.Assign({ record.begin(), record.end() });
        PlayAreaWidth = PlayWidth;
        PlayAreaHeight = PlayHeight;
        EXPECT_TRUE(ShowFigure());
    }

    // Lays the tiles where places says, from (left, top) of the play area, and lets go of
    // the last one: the answer of the solution check.
    bool Release(const TFigure& places, int left = 150, int top = 120)
    {
        Arrange(*this, places, left, top);
        Released = TilePlaces();
        NormalizeTiles();
        MatchesRecord = MatchFigure();
        return CheckSolution();
    }

    TFigure Released {}; // where the tiles were let go, in the play area
    // The match with the record accepted them: they snap into the recorded arrangement,
    // exchanged triangles and squares put back, rather than onto the nearest covering.
    bool MatchesRecord = false;

    TFigure TilePlaces() const
    {
        TFigure places;
        for (std::size_t i = 0; i < Tiles.size(); ++i)
            places[i] = { Tiles[i].Left, Tiles[i].Top, Tiles[i].Angle };
        return places;
    }
};

} // namespace quadrel::testing
