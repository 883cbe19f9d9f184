// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoveHistory.h"

#include "SessionFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quadrel;
using quadrel::testing::PuzzleBytes;
using quadrel::testing::RecordingFeedback;

namespace {

constexpr int PlayWidth = 500;
constexpr int PlayHeight = 400;
constexpr int SmallSquareTile = 4;
constexpr int AllTiles = TileCount; // what Ctrl with an arrow moves
constexpr int ShiftStep = 8; // an arrow's step with Shift held

// The starting square with the small square moved 40 pixels to the right: one drag of the
// small square from the start solves it.
const TFigure SquareMovedOut = [] {
    TFigure figure = HomeFigure;
    figure[SmallSquareTile].X += 40;
    return figure;
}();

// Each act performs a whole gesture, from press to release or key-down to key-up, before the
// arrangement is compared.
enum class Act {
    Drag, // press, move, release
    DragAll, // the empty play area dragged
    Turn, // right press
    TurnBack, // Shift with the right button
    Key, // one arrow key-down and key-up, with Shift for a step of 8
    ModifierKey, // Shift or Ctrl pressed and let go on its own
    OtherKey, // a key that moves nothing
    Reset,
    Undo,
    Redo,
    NewFigure,
};

// Marks a step whose arrangement must differ from the start and from the arrangement after every
// earlier step.
constexpr int New = -1; // an arrangement seen at no step before

// One table step: the act, the tile or AllTiles it acts on, the offset of a drag or key, the
// earlier arrangement it must reproduce, and whether it must report the figure solved.
struct Step {
    Act act;
    int target = 0; // a tile, or AllTiles
    int dx = 0;
    int dy = 0;
    int sameAsAfterStep = New; // 0 is the start
    // The value Do must return: true only where the act completes the figure.
    bool solved = false;
};

// A named run of steps and, after the last one, whether undo and redo are enabled.
struct HistoryCase {
    const char* name;
    TFigure figure;
    std::vector<Step> steps;
    bool canUndo;
    bool canRedo;
    friend void PrintTo(const HistoryCase& value, std::ostream* out) { *out << value.name; }
};

// The game as the window drives it: presses, moves, releases and keys go to the session's
// tile input, which records every completed move and checks the figure after each release,
// undo and redo.
class Play {
public:
    // Loads a one-figure puzzle straight into the store and sets the play area before showing the
    // figure, in the same order the other tests in this file use.
    explicit Play(const TFigure& figure)
    {
        session_.Model().Figures.Assign(PuzzleBytes({ figure }));
        session_.Model().PlayAreaWidth = PlayWidth;
        session_.Model().PlayAreaHeight = PlayHeight;
        session_.ShowCurrentFigure();
    }

    // A snapshot of all seven tiles, compared between steps to tell which earlier state a step
    // returns to.
    TileArrangement Arrangement() const { return ArrangementOf(session_.Model().Tiles); }
    bool CanUndo() const { return session_.IsEnabled(SessionCommand::UndoMove); }
    bool CanRedo() const { return session_.IsEnabled(SessionCommand::RedoMove); }

    // Returns what the input reports at the end of the gesture: true when that release, key-up,
    // undo or redo solved the figure. Reset and NewFigure always return false here.
    bool Do(const Step& step)
    {
        TileInput& input = session_.Input();
        switch (step.act) {
        case Act::Drag:
            // The press is at (0, 0) and the move goes to (dx, dy), so the tile is dragged by
            // exactly that offset.
            input.Press(step.target, PointerButton::Left, { 0, 0 });
            input.Move(step.target, true, { step.dx, step.dy });
            return input.Release(PointerButton::Left);
        case Act::DragAll: {
            // The grab point lies 20 pixels in from the bottom right corner, and the move goes to
            // that point shifted by (dx, dy).
            const PlayPoint grab { PlayWidth - 20, PlayHeight - 20 };
            input.Press(PlayAreaTarget, PointerButton::Left, grab);
            input.Move(PlayAreaTarget, true, { grab.x + step.dx, grab.y + step.dy });
            return input.Release(PointerButton::Left);
        }
        case Act::Turn:
        case Act::TurnBack:
            // The last argument marks Shift as held, so TurnBack turns the other way.
            input.Press(step.target, PointerButton::Right, { 0, 0 }, step.act == Act::TurnBack);
            return input.Release(PointerButton::Right);
        case Act::Key: {
            // The keys act on the selected tile; the table names it.
            if (step.target != AllTiles)
                session_.Model().SelectTile(step.target, false);
            const PlayKey key = ArrowFor(step.dx, step.dy);
            // Ctrl is held when the whole arrangement moves, and Shift when the step is ShiftStep
            // long. A dx or dy of 8 is a Shift arrow, and 1 is a plain arrow.
            input.KeyDown(
                key, step.target == AllTiles, std::abs(step.dx) + std::abs(step.dy) == ShiftStep);
            return input.KeyUp(key);
        }
        case Act::ModifierKey:
            // Shift or Ctrl alone, with no arrow; ShiftOrCtrlAloneKeepsTheRun expects the run of
            // arrow moves to go on across it.
            input.KeyDown(PlayKey::Modifier, false);
            return input.KeyUp(PlayKey::Modifier);
        case Act::OtherKey:
            input.KeyDown(PlayKey::Other, false);
            return input.KeyUp(PlayKey::Other);
        case Act::Reset:
            input.ResetTiles();
            // Reset selects tile 0 as well as putting the tiles back.
            EXPECT_EQ(session_.Model().SelectedTile, 0);
            return false;
        case Act::Undo:
            return input.UndoMove();
        case Act::Redo:
            return input.RedoMove();
        case Act::NewFigure:
            // Showing the figure again is a fresh start; AnotherFigureStartsAfresh expects nothing
            // left to undo or redo.
            session_.ShowCurrentFigure();
            return false;
        }
        return false;
    }

private:
    static PlayKey ArrowFor(int dx, int dy)
    {
        // Exactly one of dx and dy must be non-zero, so a diagonal step fails the test here.
        EXPECT_TRUE((dx == 0) != (dy == 0)) << "one arrow moves along one axis";
        if (dx != 0)
            return dx < 0 ? PlayKey::Left : PlayKey::Right;
        return dy < 0 ? PlayKey::Up : PlayKey::Down;
    }

    // Declared before session_ so it already exists when session_ is built with a reference to it;
    // members are built in declaration order.
    RecordingFeedback feedback_;
    PlaySession session_ { feedback_ };
};

class MoveHistoryTable : public ::testing::TestWithParam<HistoryCase> { };

TEST_P(MoveHistoryTable, UndoAndRedoWalkTheCompletedMoves)
{
    const HistoryCase& c = GetParam();
    Play play(c.figure);
    // seen[0] is the start and seen[n] is the arrangement after step n, the numbering
    // sameAsAfterStep uses.
    std::vector<TileArrangement> seen { play.Arrangement() };
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(play.Do(step), step.solved) << "step " << number;
        const TileArrangement now = play.Arrangement();
        // A New step must differ from every arrangement seen so far; any other step must equal the
        // one it names.
        if (step.sameAsAfterStep == New) {
            for (std::size_t earlier = 0; earlier < seen.size(); ++earlier)
                EXPECT_NE(now, seen[earlier]) << "step " << number << " as after " << earlier;
        } else {
            EXPECT_EQ(now, seen.at(static_cast<std::size_t>(step.sameAsAfterStep)))
                << "step " << number;
        }
        seen.push_back(now);
    }
    EXPECT_EQ(play.CanUndo(), c.canUndo);
    EXPECT_EQ(play.CanRedo(), c.canRedo);
}

// Read the rows as arrangements. In ArrowRunOfOneTileIsOneStep, three arrow presses on tile 3 give
// three new arrangements. Yet one undo goes back to the start (0) and one redo goes to after step
// 3, because unbroken arrow moves of one tile form one step.
INSTANTIATE_TEST_SUITE_P(Moves, MoveHistoryTable,
    ::testing::Values(HistoryCase { "DragUndoneAndRedone", HomeFigure,
                          { { Act::Drag, 6, 30, 10, New }, { Act::Undo, 0, 0, 0, 0, true },
                              { Act::Redo, 0, 0, 0, 1 }, { Act::Undo, 0, 0, 0, 0, true } },
                          false, true },
        HistoryCase { "NothingToUndoOrRedo", SquareMovedOut,
            { { Act::Undo, 0, 0, 0, 0 }, { Act::Redo, 0, 0, 0, 0 } }, false, false },
        HistoryCase { "PressWithoutMovingIsNoStep", SquareMovedOut,
            { { Act::Drag, 6, 0, 0, 0 }, { Act::Undo, 0, 0, 0, 0 } }, false, false },
        HistoryCase { "EachTurnIsAStep", SquareMovedOut,
            { { Act::Turn, 2, 0, 0, New }, { Act::Turn, 2, 0, 0, New }, { Act::Undo, 0, 0, 0, 1 },
                { Act::Undo, 0, 0, 0, 0 } },
            false, true },
        HistoryCase { "TurnBackIsAStepOfItsOwn", HomeFigure,
            { { Act::Turn, 0, 0, 0, New }, { Act::TurnBack, 0, 0, 0, 0, true },
                { Act::Undo, 0, 0, 0, 1 }, { Act::Undo, 0, 0, 0, 0, true } },
            false, true },
        HistoryCase { "ArrowRunOfOneTileIsOneStep", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::Key, 3, 1, 0, New }, { Act::Key, 3, 0, 8, New },
                { Act::Undo, 0, 0, 0, 0 }, { Act::Redo, 0, 0, 0, 3 } },
            true, false },
        HistoryCase { "AnotherKeyEndsTheRun", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::Key, 3, 1, 0, New }, { Act::OtherKey, 0, 0, 0, 2 },
                { Act::Key, 3, 1, 0, New }, { Act::Undo, 0, 0, 0, 2 }, { Act::Undo, 0, 0, 0, 0 } },
            false, true },
        HistoryCase { "ShiftOrCtrlAloneKeepsTheRun", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::ModifierKey, 0, 0, 0, 1 },
                { Act::Key, 3, 0, 8, New }, { Act::Undo, 0, 0, 0, 0 } },
            false, true },
        HistoryCase { "AnotherTileEndsTheRun", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::Key, 4, 1, 0, New }, { Act::Key, 3, 1, 0, New },
                { Act::Undo, 0, 0, 0, 2 }, { Act::Undo, 0, 0, 0, 1 }, { Act::Undo, 0, 0, 0, 0 } },
            false, true },
        HistoryCase { "AMouseMoveEndsTheRun", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::Drag, 3, 5, 0, New }, { Act::Key, 3, 1, 0, New },
                { Act::Undo, 0, 0, 0, 2 }, { Act::Undo, 0, 0, 0, 1 } },
            true, true },
        HistoryCase { "RunBackToWhereItStartedLeavesNothing", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::Key, 3, -1, 0, 0 }, { Act::Undo, 0, 0, 0, 0 } },
            false, false },
        HistoryCase { "UndoEndsTheRun", SquareMovedOut,
            { { Act::Key, 3, 1, 0, New }, { Act::Undo, 0, 0, 0, 0 }, { Act::Key, 3, 0, 1, New },
                { Act::Undo, 0, 0, 0, 0 }, { Act::Redo, 0, 0, 0, 3 } },
            true, false },
        HistoryCase { "WholeArrangementMovesAreOneStepEach", SquareMovedOut,
            { { Act::DragAll, AllTiles, 20, 5, New }, { Act::Key, AllTiles, 1, 0, New },
                { Act::Key, AllTiles, 0, 1, New }, { Act::Undo, 0, 0, 0, 1 },
                { Act::Undo, 0, 0, 0, 0 } },
            false, true },
        HistoryCase { "ResetIsAStep", SquareMovedOut,
            { { Act::Drag, 5, 30, 0, New }, { Act::Turn, 1, 0, 0, New }, { Act::Reset, 0, 0, 0, 0 },
                { Act::Undo, 0, 0, 0, 2 }, { Act::Undo, 0, 0, 0, 1 }, { Act::Redo, 0, 0, 0, 2 },
                { Act::Redo, 0, 0, 0, 0 } },
            true, false },
        HistoryCase { "ResetOfTheStartingSquareIsNoStep", SquareMovedOut,
            { { Act::Reset, 0, 0, 0, 0 }, { Act::Undo, 0, 0, 0, 0 } }, false, false },
        HistoryCase { "ANewMoveForgetsWhatWasUndone", SquareMovedOut,
            { { Act::Drag, 6, 10, 0, New }, { Act::Undo, 0, 0, 0, 0 }, { Act::Drag, 6, 0, 10, New },
                { Act::Redo, 0, 0, 0, 3 }, { Act::Undo, 0, 0, 0, 0 } },
            false, true },
        // The solved arrangement snaps into the middle of the play area; undoing goes back
        // to where the move started, redoing to the snapped figure.
        HistoryCase { "RedoThatCompletesTheFigureSolvesIt", SquareMovedOut,
            { { Act::Drag, SmallSquareTile, 40, 0, New, true }, { Act::Undo, 0, 0, 0, 0 },
                { Act::Redo, 0, 0, 0, 1, true } },
            true, false },
        HistoryCase { "UndoThatCompletesTheFigureSolvesIt", SquareMovedOut,
            { { Act::Drag, SmallSquareTile, 40, 0, New, true }, { Act::Drag, 2, 30, 0, New },
                { Act::Undo, 0, 0, 0, 1, true } },
            true, true },
        HistoryCase { "AnotherFigureStartsAfresh", SquareMovedOut,
            { { Act::Drag, 6, 10, 0, New }, { Act::Drag, 5, 10, 0, New }, { Act::Undo, 0, 0, 0, 1 },
                { Act::NewFigure, 0, 0, 0, 0 }, { Act::Undo, 0, 0, 0, 0 },
                { Act::Redo, 0, 0, 0, 0 } },
            false, false }),
    [](const ::testing::TestParamInfo<HistoryCase>& testCase) {
        // The row's name becomes the test's name.
        return std::string(testCase.param.name);
    });

TEST(MoveHistory, UndoRedoAndResetWaitForTheMoveUnderWayToEnd)
{
    RecordingFeedback feedback;
    PlaySession session(feedback);
    session.Model().Figures.Assign(PuzzleBytes({ SquareMovedOut }));
    session.Model().PlayAreaWidth = PlayWidth;
    session.Model().PlayAreaHeight = PlayHeight;
    session.ShowCurrentFigure();
    TileInput& input = session.Input();
    const TileArrangement start = ArrangementOf(session.Model().Tiles);

    // A finished drag of tile 5, recorded as a step.
    input.Press(5, PointerButton::Left, { 0, 0 });
    input.Move(5, true, { 30, 0 });
    input.Release(PointerButton::Left);
    const TileArrangement dragged = ArrangementOf(session.Model().Tiles);
    // Tile 6 is pressed and moved but not released, so its move is still under way.
    input.Press(6, PointerButton::Left, { 0, 0 });
    input.Move(6, true, { 0, 30 });
    const TileArrangement halfway = ArrangementOf(session.Model().Tiles);
    // Undo and reset during the drag leave the tiles where the drag has them.
    EXPECT_FALSE(input.UndoMove());
    input.ResetTiles();
    EXPECT_EQ(ArrangementOf(session.Model().Tiles), halfway);

    // Once released, the drag is recorded. The first undo takes back the tile 6 drag and the
    // second takes back the tile 5 drag.
    input.Release(PointerButton::Left);
    EXPECT_FALSE(input.UndoMove());
    EXPECT_EQ(ArrangementOf(session.Model().Tiles), dragged);
    EXPECT_FALSE(input.UndoMove());
    EXPECT_EQ(ArrangementOf(session.Model().Tiles), start);
}

// A window made smaller pulls the tiles in; the places an undo goes back to may lie outside the
// play area now, and the tiles still stay inside it.
TEST(MoveHistory, UndoKeepsTheTilesInsideAPlayAreaThatShrank)
{
    RecordingFeedback feedback;
    PlaySession session(feedback);
    session.Model().Figures.Assign(PuzzleBytes({ SquareMovedOut }));
    session.Model().PlayAreaWidth = PlayWidth;
    session.Model().PlayAreaHeight = PlayHeight;
    session.ShowCurrentFigure();
    TileInput& input = session.Input();
    // Drags the whole arrangement up and left by the full play area size.
    input.Press(PlayAreaTarget, PointerButton::Left, { 0, 0 });
    input.Move(PlayAreaTarget, true, { 0 - PlayWidth, 0 - PlayHeight });
    input.Release(PointerButton::Left);

    constexpr int Smaller = 200;
    // Shrinking to 200 by 200 can leave the places from before the drag outside the area.
    input.PlayAreaResized(Smaller, Smaller);
    input.UndoMove();
    // Each tile's box must lie within 0 to 200 on both axes after the undo.
    for (const TileModel& tile : session.Model().Tiles) {
        EXPECT_GE(tile.Left, 0);
        EXPECT_GE(tile.Top, 0);
        EXPECT_LE(tile.Left + tile.Width, Smaller);
        EXPECT_LE(tile.Top + tile.Height, Smaller);
    }
}

TEST(MoveHistory, KeepsTheNewestStepsOnly)
{
    MoveHistory history;
    TileArrangement arrangement {};
    const TileArrangement start = arrangement;
    // MaxSteps + 1 moves, each one pixel to the right, which is one more than the history holds.
    for (std::size_t step = 0; step <= MoveHistory::MaxSteps; ++step) {
        const TileArrangement before = arrangement;
        ++arrangement[0].Left;
        history.Record(before, arrangement);
    }
    std::size_t undone = 0;
    // Undo returns the arrangement from before the step, and returns nothing once the history is
    // empty.
    while (const auto previous = history.Undo(arrangement)) {
        arrangement = *previous;
        ++undone;
    }
    // Only MaxSteps undos succeed because the oldest step was dropped, so the tiles stop one pixel
    // right of the start, where the first move left them.
    EXPECT_EQ(undone, MoveHistory::MaxSteps);
    EXPECT_EQ(arrangement[0].Left, start[0].Left + 1);
}

} // namespace
