// SPDX-License-Identifier: GPL-3.0-or-later
// The press, drag and turn rules of the play, the edge limits, the wheel and the keys that stand
// for the mouse, without a window: what moves, what sounds, and when the pointer is held.
#include "SessionFixture.h"

#include <gtest/gtest.h>

namespace quadrel {
namespace {

using testing::NumberedFigure;

// The play area is sized before the puzzle loads, so the edge tests can compute the far edges from
// these two numbers.
constexpr int AreaWidth = 600;
constexpr int AreaHeight = 300;
// Tile indices under the names the tests use; NumberedFigure(1) places tile 6 at 142, 0 in the
// figure.
constexpr int Square = 4;
constexpr int Parallelogram = 6;

class TileInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writes and loads a one-figure puzzle, then drops the calls made during the load, so each
        // test sees only its own.
        const std::string puzzle = folder.File("one.pzl");
        testing::WriteBytes(puzzle, testing::PuzzleBytes({ NumberedFigure(1) }));
        session.Model().PlayAreaWidth = AreaWidth;
        session.Model().PlayAreaHeight = AreaHeight;
        ASSERT_EQ(session.LoadPuzzle(puzzle), PlaySession::LoadResult::Loaded);
        feedback.TakeCalls();
    }

    TileModel& Tile(int index) { return session.Model().Tiles.at(static_cast<std::size_t>(index)); }
    std::pair<int, int> Place(int index) { return { Tile(index).Left, Tile(index).Top }; }
    TileInput& Input() { return session.Input(); }

    // Declared in this order so that the feedback is built before the session that reports to it
    // and is destroyed after it.
    testing::TemporaryFolder folder;
    testing::RecordingFeedback feedback;
    PlaySession session { feedback };
};

TEST_F(TileInputTest, ADragMovesTheTileByThePointerAndHoldsThePointerMeanwhile)
{
    const auto [left, top] = Place(Square);
    Input().Press(Square, PointerButton::Left, { 10, 10 });
    EXPECT_TRUE(Input().Pressed());
    EXPECT_EQ(feedback.Confined, 1);
    EXPECT_EQ(session.Model().SelectedTile, Square);
    // The tile's own coordinates move with it: the grab point stays where it was pressed.
    Input().Move(Square, true, { 15, 7 });
    Input().Move(Square, true, { 12, 10 });
    EXPECT_EQ(Place(Square), std::make_pair(left + 7, top - 3));
    // Release returns false because the drag did not complete the figure.
    EXPECT_FALSE(Input().Release(PointerButton::Left));
    EXPECT_EQ(feedback.Confined, 0);
    EXPECT_EQ(feedback.TakeCalls(),
        (std::vector<std::string> { "sound get", "confine", "sound put", "release" }));
}

TEST_F(TileInputTest, MovesWithoutThePressOrTheLeftButtonDoNothing)
{
    const auto before = Place(Square);
    // A move before any press, and a move without the left button after a press, must both leave
    // the tile where it was.
    Input().Move(Square, true, { 50, 50 });
    Input().Press(Square, PointerButton::Left, { 0, 0 });
    Input().Move(Square, false, { 50, 50 });
    EXPECT_EQ(Place(Square), before);
}

struct EdgeRow {
    const char* name;
    int dx;
    int dy;
    int expectedLeft; // -1: the far edge, the room minus the tile's width
    int expectedTop;
};

class TileInputEdges : public TileInputTest, public ::testing::WithParamInterface<EdgeRow> { };

TEST_P(TileInputEdges, ATileStopsAtTheEdgesOfThePlayArea)
{
    const EdgeRow& row = GetParam();
    Input().Press(Parallelogram, PointerButton::Left, { 0, 0 });
    Input().Move(Parallelogram, true, { row.dx, row.dy });
    // The far edges are taken after the move from the tile's current width and height.
    const int farLeft = AreaWidth - Tile(Parallelogram).Width;
    const int farTop = AreaHeight - Tile(Parallelogram).Height;
    EXPECT_EQ(Tile(Parallelogram).Left, row.expectedLeft < 0 ? farLeft : row.expectedLeft);
    EXPECT_EQ(Tile(Parallelogram).Top, row.expectedTop < 0 ? farTop : row.expectedTop);
}

// Each row drags tile 6 far past one or two edges, and it must stop flush against them.
INSTANTIATE_TEST_SUITE_P(Edges, TileInputEdges,
    ::testing::Values(EdgeRow { "PastTheTopLeft", -1000, -1000, 0, 0 },
        EdgeRow { "PastTheBottomRight", 1000, 1000, -1, -1 },
        EdgeRow { "PastTheLeftOnly", -1000, 0, 0, 86 }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TileInputTest, TheRightButtonTurnsTheTileAndPullsItBackInside)
{
    // Parks the parallelogram in the bottom-right corner first. The turn changes its width and
    // height, so it would stick out past the edges unless it is pulled back.
    Input().Press(Parallelogram, PointerButton::Left, { 0, 0 });
    Input().Move(Parallelogram, true, { 1000, 1000 });
    Input().Release(PointerButton::Left);
    feedback.TakeCalls();

    Input().Press(Parallelogram, PointerButton::Right, { 3, 3 });
    // A single right press turns by 45 degrees, from 0 to 45.
    EXPECT_EQ(Tile(Parallelogram).Angle, 45);
    EXPECT_LE(Tile(Parallelogram).Left + Tile(Parallelogram).Width, AreaWidth);
    EXPECT_LE(Tile(Parallelogram).Top + Tile(Parallelogram).Height, AreaHeight);
    EXPECT_TRUE(Input().TileTouched());
    // No confinement for the right button; the release says nothing either.
    Input().Release(PointerButton::Right);
    EXPECT_EQ(feedback.TakeCalls(), (std::vector<std::string> { "sound rot" }));
}

TEST_F(TileInputTest, TheMiddleButtonSelectsWithoutTouching)
{
    Input().Press(Square, PointerButton::Middle, { 1, 1 });
    Input().Release(PointerButton::Middle);
    EXPECT_EQ(session.Model().SelectedTile, Square);
    EXPECT_FALSE(Input().TileTouched());
    EXPECT_EQ(feedback.TakeCalls(), (std::vector<std::string> { "sound get" }));
}

TEST_F(TileInputTest, TheWheelStepsTheSelectionByWholeNotches)
{
    ASSERT_EQ(session.Model().SelectedTile, 0);
    // Wheel deltas accumulate: 60 alone steps nothing, and 60 more makes a whole step to tile 1.
    // Then -360, three such steps back, wraps from 1 round to tile 5. Four steps give four
    // recorded calls.
    Input().TurnWheel(60);
    EXPECT_EQ(session.Model().SelectedTile, 0);
    Input().TurnWheel(60);
    EXPECT_EQ(session.Model().SelectedTile, 1);
    Input().TurnWheel(-360);
    EXPECT_EQ(session.Model().SelectedTile, 5);
    EXPECT_EQ(feedback.TakeCalls().size(), 4U);
}

TEST_F(TileInputTest, ArrowKeysMoveTheSelectedTileAsAHeldDrag)
{
    const auto [left, top] = Place(0);
    Input().KeyDown(PlayKey::Right, false);
    Input().KeyDown(PlayKey::Right, false); // held: repeated presses, one key-up
    Input().KeyDown(PlayKey::Down, false);
    // Two Right key-downs and one Down each move one pixel, giving (+2, +1) in all.
    EXPECT_EQ(Place(0), std::make_pair(left + 2, top + 1));
    EXPECT_TRUE(Input().Pressed());
    Input().KeyUp(PlayKey::Down);
    // The Down key-up ends the whole drag even though Right never had a key-up.
    EXPECT_FALSE(Input().Pressed());
    EXPECT_TRUE(Input().TileTouched());
    EXPECT_EQ(feedback.TakeCalls(),
        (std::vector<std::string> { "sound get", "confine", "sound put", "release" }));
}

TEST_F(TileInputTest, ControlWithAnArrowMovesEveryTile)
{
    std::vector<std::pair<int, int>> before;
    for (int tile = 0; tile < TileCount; ++tile)
        before.push_back(Place(tile));
    // Ctrl with an arrow shifts every tile by one pixel and does not count as touching a tile, so
    // TileTouched stays false.
    Input().KeyDown(PlayKey::Left, true);
    Input().KeyDown(PlayKey::Up, true);
    Input().KeyUp(PlayKey::Up);
    for (int tile = 0; tile < TileCount; ++tile)
        EXPECT_EQ(Place(tile), std::make_pair(before[tile].first - 1, before[tile].second - 1));
    EXPECT_FALSE(Input().TileTouched());
}

TEST_F(TileInputTest, AHeldSpaceTurnsOnceAndAHeldEnterStepsOnce)
{
    // A repeated key-down of a key that is still held does nothing: Space turns once, to 45, and
    // Enter steps the selection once, from 0 to 1.
    Input().KeyDown(PlayKey::Space, false);
    Input().KeyDown(PlayKey::Space, false);
    EXPECT_EQ(Tile(0).Angle, 45);
    Input().KeyUp(PlayKey::Space);
    Input().KeyDown(PlayKey::Enter, false);
    Input().KeyDown(PlayKey::Enter, false);
    EXPECT_EQ(session.Model().SelectedTile, 1);
    Input().KeyUp(PlayKey::Enter);
    EXPECT_EQ(feedback.TakeCalls(), (std::vector<std::string> { "sound rot", "sound get" }));
}

TEST_F(TileInputTest, AReleaseThatCompletesTheFigureSolvesItOnce)
{
    // The figure is the starting square with the parallelogram 142 pixels to the right.
    Input().Press(Parallelogram, PointerButton::Left, { 0, 0 });
    Input().Move(Parallelogram, true, { 142, 0 });
    // Moving the parallelogram the figure's 142 pixels completes it, so Release returns true and
    // the win sound follows the pointer release.
    EXPECT_TRUE(Input().Release(PointerButton::Left));
    // Solving clears the touched flag, which is why the later click asks for no check.
    EXPECT_FALSE(Input().TileTouched());
    EXPECT_EQ(feedback.TakeCalls(),
        (std::vector<std::string> { "sound get", "confine", "sound put", "release", "sound won" }));
    // Nothing was touched since: a click on the play area asks nothing.
    Input().Press(PlayAreaTarget, PointerButton::Left, { 1, 1 });
    EXPECT_FALSE(Input().Release(PointerButton::Left));
}

} // namespace
} // namespace quadrel

namespace quadrel {
namespace {

// Every tile's place relative to tile 0: the shape of the arrangement.
std::vector<std::pair<int, int>> Shape(const GameModel& model)
{
    // Offsets from tile 0 stay the same when the whole arrangement moves, so equal shapes show
    // that it moved as one.
    std::vector<std::pair<int, int>> shape;
    for (const TileModel& tile : model.Tiles)
        shape.emplace_back(tile.Left - model.Tiles[0].Left, tile.Top - model.Tiles[0].Top);
    return shape;
}

std::pair<int, int> LeftTop(const GameModel& model)
{
    // Starts from tile 0 rather than from 0, so the minimum is a real tile corner even when every
    // tile lies away from the origin.
    int left = model.Tiles[0].Left;
    int top = model.Tiles[0].Top;
    for (const TileModel& tile : model.Tiles) {
        left = std::min(left, tile.Left);
        top = std::min(top, tile.Top);
    }
    return { left, top };
}

std::pair<int, int> RightBottom(const GameModel& model)
{
    // Right and bottom edges are one past the last pixel, so they can equal the area's 600 and 300
    // exactly.
    int right = 0;
    int bottom = 0;
    for (const TileModel& tile : model.Tiles) {
        right = std::max(right, tile.Left + tile.Width);
        bottom = std::max(bottom, tile.Top + tile.Height);
    }
    return { right, bottom };
}

TEST_F(TileInputTest, TheWholeArrangementStopsAtAnEdgeKeepingItsShape)
{
    // A half-built figure: the parallelogram set apart from the square.
    Input().Press(Parallelogram, PointerButton::Left, { 0, 0 });
    Input().Move(Parallelogram, true, { 150, 20 });
    Input().Release(PointerButton::Left);
    const auto shape = Shape(session.Model());

    // Dragging the play area itself moves every tile together. The move of -700 stops the leftmost
    // tile at 0, and 2000 stops the arrangement in the bottom-right corner, with the shape
    // unchanged both times.
    Input().Press(PlayAreaTarget, PointerButton::Left, { 300, 100 });
    Input().Move(PlayAreaTarget, true, { -700, 90 });
    EXPECT_EQ(Shape(session.Model()), shape);
    EXPECT_EQ(LeftTop(session.Model()).first, 0);
    Input().Move(PlayAreaTarget, true, { 2000, 2000 });
    EXPECT_EQ(Shape(session.Model()), shape);
    EXPECT_EQ(RightBottom(session.Model()), std::make_pair(AreaWidth, AreaHeight));
    Input().Release(PointerButton::Left);

    // Ctrl with the arrows moves the play area too.
    Input().KeyDown(PlayKey::Right, true);
    // The arrangement already touches the right edge, so Ctrl-Right leaves it there with its shape
    // unchanged.
    Input().KeyUp(PlayKey::Right);
    EXPECT_EQ(Shape(session.Model()), shape);
    EXPECT_EQ(RightBottom(session.Model()).first, AreaWidth);
}

struct ShrinkRow {
    const char* name;
    int width;
    int height;
    bool keepsShape;
};

class TileInputShrinks : public TileInputTest, public ::testing::WithParamInterface<ShrinkRow> { };

TEST_P(TileInputShrinks, ASmallerPlayAreaTakesTheArrangementBackInside)
{
    const ShrinkRow& row = GetParam();
    Input().Press(PlayAreaTarget, PointerButton::Left, { 0, 0 });
    // Pushes the whole arrangement into the bottom-right corner of the 600 by 300 area, so any
    // smaller area has to move it.
    Input().Move(PlayAreaTarget, true, { 1000, 1000 });
    Input().Release(PointerButton::Left);
    const auto shape = Shape(session.Model());

    Input().PlayAreaResized(row.width, row.height);

    for (const TileModel& tile : session.Model().Tiles) {
        EXPECT_GE(tile.Left, 0);
        EXPECT_GE(tile.Top, 0);
        // A tile wider or taller than the new area may overhang it, but it must still start at 0
        // or more.
        EXPECT_LE(tile.Left + tile.Width, std::max(row.width, tile.Width));
        EXPECT_LE(tile.Top + tile.Height, std::max(row.height, tile.Height));
    }
    // With room left, the arrangement moves as a whole. When the area is narrower than the
    // arrangement, tiles are pulled in one by one and the shape changes.
    EXPECT_EQ(Shape(session.Model()) == shape, row.keepsShape);
}

INSTANTIATE_TEST_SUITE_P(Shrinks, TileInputShrinks,
    ::testing::Values(ShrinkRow { "StillRoomForTheArrangement", 300, 200, true },
        ShrinkRow { "NarrowerThanTheArrangement", 100, 200, false }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace quadrel
