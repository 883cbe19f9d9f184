// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureSnap.h"

#include "../engine/TemporaryFolder.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>
#include <optional>

namespace quadrel {
namespace {

// Index 5 is the large square in the tile order the figure texts use.
constexpr int LargeSquare = 5;

// The home figure with only the large square moved, keeping its angle of 45.
TFigure WithLargeSquareAt(int x, int y)
{
    TFigure figure = HomeFigure;
    figure[LargeSquare] = { x, y, 45 };
    return figure;
}

struct SnapCase {
    const char* name;
    TFigure figure;
    // Left empty when SnapTile is expected to find no place.
    std::optional<TTilePlace> expected;
    friend void PrintTo(const SnapCase& value, std::ostream* out) { *out << value.name; }
};

class SnapTable : public ::testing::TestWithParam<SnapCase> { };

TEST_P(SnapTable, TouchesWithoutOverlap)
{
    const SnapCase& c = GetParam();
    const std::optional<SnapResult> snapped = SnapTile(c.figure, LargeSquare);
    // Finding a place or not must match the expectation before the place itself is compared.
    ASSERT_EQ(snapped.has_value(), c.expected.has_value());
    if (snapped) {
        EXPECT_EQ(snapped->Place, *c.expected);
    }
}

// From (58, 61) the tile overlaps its neighbours and is pushed back to (64, 64). From (135, 5) it
// lies beside the square and slides to (128, 0). From (300, 300) it touches nothing, so there is
// no result.
INSTANTIATE_TEST_SUITE_P(Cases, SnapTable,
    ::testing::Values(SnapCase { "InPlaceStays", HomeFigure, TTilePlace { 64, 64, 45 } },
        SnapCase {
            "PushedOutOfItsNeighbours", WithLargeSquareAt(58, 61), TTilePlace { 64, 64, 45 } },
        // Beside the square, it slides onto the edge it shares longest.
        SnapCase {
            "PulledAgainstTheRightEdge", WithLargeSquareAt(135, 5), TTilePlace { 128, 0, 45 } },
        SnapCase { "TooFarToTouch", WithLargeSquareAt(300, 300), std::nullopt }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FigureSnap, MeasuredFromCornerMovesTheSmallestXAndYToZero)
{
    TFigure figure = HomeFigure;
    for (TTilePlace& place : figure) {
        place.X += 7;
        place.Y -= 3;
    }
    // After the shift the smallest X is 7 and the smallest Y is -3. Subtracting those from every
    // tile restores the home figure, whose minimums are 0.
    EXPECT_EQ(MeasuredFromCorner(figure), HomeFigure);
}

TEST(SnapCommand, PrintsTheFigureWithTheTileMoved)
{
    testing::TemporaryFolder folder;
    // Tiles are given by number; the printed figure names them, and the large square starts at
    // (135, 5).
    const std::string text = "figure Near\n  0 0 0 0\n  1 64 0 0\n  2 0 64 315\n  3 64 0 45\n"
                             "  4 32 0 0\n  5 135 5 45\n  6 0 0 0\n";
    testing::WriteBytes(folder.File("near.figures"),
        { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
    const auto run = testing::RunFiguresTool(
        "snap " + folder.File("near.figures") + " --figure Near --tile large-square");
    EXPECT_EQ(run.status, 0) << run.errors;
    // Snapping to (128, 0) moves it by 128 - 135 = -7 and 0 - 5 = -5.
    EXPECT_NE(run.output.find("# large-square moved by -7, -5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("    large-square      128    0   45\n"), std::string::npos)
        << run.output;

    // An unknown figure name fails with status 1. A missing --tile, or tile 9 where only 0 to 6
    // exist, is a usage error with status 2.
    EXPECT_EQ(
        testing::RunFiguresTool("snap " + folder.File("near.figures") + " --figure Far --tile 5")
            .status,
        1);
    EXPECT_EQ(
        testing::RunFiguresTool("snap " + folder.File("near.figures") + " --figure Near").status,
        2);
    EXPECT_EQ(
        testing::RunFiguresTool("snap " + folder.File("near.figures") + " --figure Near --tile 9")
            .status,
        2);
}

} // namespace
} // namespace quadrel
