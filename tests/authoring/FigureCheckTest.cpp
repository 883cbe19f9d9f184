// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureCheck.h"

#include <gtest/gtest.h>
#include <string>

namespace quadrel {
namespace {

// Returns a copy with the listed tiles replaced by index; if a tile is listed twice, the later
// entry wins.
TFigure With(TFigure figure, std::initializer_list<std::pair<int, TTilePlace>> changes)
{
    for (const auto& [tile, place] : changes)
        figure[static_cast<std::size_t>(tile)] = place;
    return figure;
}

// Moves every tile by the same amount, so the silhouette is unchanged but no longer starts at 0,
// 0.
TFigure Shifted(TFigure figure, int dx, int dy)
{
    for (TTilePlace& place : figure) {
        place.X += dx;
        place.Y += dy;
    }
    return figure;
}

// The starting square with the large square moved onto its top edge: sound.
const TFigure Zigzag = With(HomeFigure,
    { { 0, { 0, 64, 0 } }, { 1, { 64, 64, 0 } }, { 2, { 0, 128, 315 } }, { 3, { 64, 64, 45 } },
        { 4, { 32, 64, 0 } }, { 5, { 64, 0, 45 } }, { 6, { 0, 64, 0 } } });

// One table row: the figures checked together and the problem lines expected, in the order
// CheckCollection returns them.
struct CheckCase {
    const char* name;
    std::vector<TFigure> figures;
    std::vector<std::string> expected; // "figure number: reason", figures counted from 1
    friend void PrintTo(const CheckCase& value, std::ostream* out) { *out << value.name; }
};

class FigureCheckTable : public ::testing::TestWithParam<CheckCase> { };

TEST_P(FigureCheckTable, ReportsEveryUnsoundFigureWithItsReason)
{
    const CheckCase& c = GetParam();
    FigureCollection collection;
    for (std::size_t i = 0; i < c.figures.size(); ++i) {
        NamedFigure figure;
        // Figures are named by their 1-based number, so a duplicate-silhouette reason quotes
        // "Figure 1".
        figure.Name = "Figure " + std::to_string(i + 1);
        figure.Places = c.figures[i];
        collection.Figures.push_back(figure);
    }
    std::vector<std::string> reported;
    // A figure may give several problems; each becomes one line. The 0-based Figure index is shown
    // from 1.
    for (const FigureProblem& problem : CheckCollection(collection))
        reported.push_back(std::to_string(problem.Figure + 1) + ": " + problem.Reason);
    EXPECT_EQ(reported, c.expected);
}

// The angle -1 is stored in 16 bits and so reported as 65535. The large square at X 63 only rounds
// into its neighbour, but at X 62 it overlaps. At X 54 it overlaps two tiles, and each pair is
// named once. A duplicate silhouette is reported on the later figure, naming the earlier one.
INSTANTIATE_TEST_SUITE_P(Cases, FigureCheckTable,
    ::testing::Values(CheckCase { "SoundFigures", { HomeFigure, Zigzag }, {} },
        CheckCase { "AngleTheTileCannotTake",
            { With(HomeFigure, { { 5, { 64, 64, 90 } }, { 6, { 0, 0, -1 } } }) },
            { "1: large-square cannot stand at 90 (it stands at 0, 45)",
                "1: parallelogram cannot stand at 65535 (it stands at 0, 45, 90, 135)" } },
        CheckCase { "NotFromTheTopLeftCorner", { Shifted(HomeFigure, 5, 3) },
            { "1: not measured from its top-left corner: the smallest X is 5 and the smallest Y "
              "3, where both should be 0" } },
        CheckCase { "NegativeCoordinates", { With(HomeFigure, { { 6, { -1, 0, 0 } } }) },
            { "1: not measured from its top-left corner: the smallest X is -1 and the smallest Y "
              "0, where both should be 0" } },
        CheckCase { "TooLargeToShow", { With(HomeFigure, { { 5, { 9000, 64, 45 } } }) },
            { "1: reaches beyond 8192 pixels from its corner, too far for the game to show it" } },
        // One pixel into the neighbour only puts outline on inside; two pixels is an overlap.
        CheckCase { "OnePixelIntoTheNeighbourIsRounding",
            { With(HomeFigure, { { 5, { 63, 64, 45 } } }) }, {} },
        CheckCase { "OverlapNamesBothTiles", { With(HomeFigure, { { 5, { 54, 64, 45 } } }) },
            { "1: large-triangle-1 and large-square overlap by 36 pixels",
                "1: large-square and parallelogram overlap by 522 pixels" } },
        CheckCase { "TwoPixelsIntoTheNeighbourOverlap",
            { With(HomeFigure, { { 5, { 62, 64, 45 } } }) },
            { "1: large-square and parallelogram overlap by 62 pixels" } },
        CheckCase { "TilesApart", { With(HomeFigure, { { 5, { 200, 64, 45 } } }) },
            { "1: the silhouette falls into 2 pieces" } },
        CheckCase { "ExchangedTrianglesShowTheSameSilhouette",
            { HomeFigure, Zigzag,
                With(HomeFigure, { { 2, { 64, 0, 45 } }, { 3, { 0, 64, 315 } } }) },
            { "3: the same silhouette as figure 1 \"Figure 1\"" } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace quadrel
