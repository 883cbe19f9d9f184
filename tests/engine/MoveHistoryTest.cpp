// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoveHistory.h"

#include "GameModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quadrel;

namespace {

constexpr int PlayWidth = 500;
constexpr int PlayHeight = 400;
constexpr int SmallSquareTile = 4;
constexpr int AllTiles = TileCount; // what Ctrl with an arrow moves

// The starting square with the small square moved 40 pixels to the right: one drag of the
// small square from the start solves it.
const TFigure SquareMovedOut = [] {
    TFigure figure = HomeFigure;
    figure[SmallSquareTile].X += 40;
    return figure;
}();

enum class Act {
    Drag, // press, move, release
    DragAll, // the empty play area dragged
    Turn, // right press
    TurnBack, // Shift with the right button
    Key, // one arrow key-down and key-up
    OtherKey, // Enter: a key that moves nothing
    Reset,
    Undo,
    Redo,
    NewFigure,
};

constexpr int New = -1; // an arrangement seen at no step before

struct Step {
    Act act;
    int target = 0; // a tile, or AllTiles
    int dx = 0;
    int dy = 0;
    int sameAsAfterStep = New; // 0 is the start
    bool solved = false;
};

struct HistoryCase {
    const char* name;
    TFigure figure;
    std::vector<Step> steps;
    bool canUndo;
    bool canRedo;
    friend void PrintTo(const HistoryCase& value, std::ostream* out) { *out << value.name; }
};

// The game as the window drives it: every move is recorded as it is completed, and the
// solution check runs after each release, undo and redo.
class Play {
public:
    explicit Play(const TFigure& figure)
    {
        std::array<std::uint8_t, FigureSize> record {};
        EncodeFigure(figure, record);
        model_.Figures.Assign({ record.begin(), record.end() });
        model_.PlayAreaWidth = PlayWidth;
        model_.PlayAreaHeight = PlayHeight;
        model_.ShowFigure();
    }

    TileArrangement Arrangement() const { return ArrangementOf(model_.Tiles); }
    const MoveHistory& History() const { return history_; }

    bool Do(const Step& step)
    {
        const auto tile = static_cast<std::size_t>(step.target);
        switch (step.act) {
        case Act::Drag:
        case Act::Turn:
        case Act::TurnBack:
            return Move([&] {
                if (step.act == Act::Turn)
                    model_.Tiles[tile].Rotate();
                else if (step.act == Act::TurnBack)
                    model_.Tiles[tile].RotateBack();
                else
                    Shift(step.target, step.dx, step.dy);
            });
        case Act::DragAll:
            return Move([&] { Shift(AllTiles, step.dx, step.dy); });
        case Act::Key:
            return Move([&] { Shift(step.target, step.dx, step.dy); }, step.target);
        case Act::OtherKey:
            history_.EndKeyRun();
            return false;
        case Act::Reset: {
            const TileArrangement before = Arrangement();
            model_.LayoutTiles(PlayWidth / 2, PlayHeight / 2, true);
            history_.Record(before, Arrangement());
            return false;
        }
        case Act::Undo:
        case Act::Redo: {
            const auto restored = step.act == Act::Undo ? history_.Undo(Arrangement())
                                                        : history_.Redo(Arrangement());
            if (restored)
                Arrange(model_.Tiles, *restored);
            return model_.CheckSolution();
        }
        case Act::NewFigure:
            history_.Clear();
            model_.ShowFigure();
            return false;
        }
        return false;
    }

private:
    template <typename Change> bool Move(Change change, int keyRunTarget = MoveHistory::NoKeyRun)
    {
        history_.BeginMove(Arrangement(), keyRunTarget);
        change();
        history_.EndMove(Arrangement());
        return model_.CheckSolution();
    }

    void Shift(int target, int dx, int dy)
    {
        for (int i = 0; i < TileCount; ++i) {
            if (target == AllTiles || target == i) {
                model_.Tiles[static_cast<std::size_t>(i)].Left += dx;
                model_.Tiles[static_cast<std::size_t>(i)].Top += dy;
            }
        }
    }

    GameModel model_;
    MoveHistory history_;
};

class MoveHistoryTable : public testing::TestWithParam<HistoryCase> { };

TEST_P(MoveHistoryTable, UndoAndRedoWalkTheCompletedMoves)
{
    const HistoryCase& c = GetParam();
    Play play(c.figure);
    std::vector<TileArrangement> seen { play.Arrangement() };
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(play.Do(step), step.solved) << "step " << number;
        const TileArrangement now = play.Arrangement();
        if (step.sameAsAfterStep == New) {
            for (std::size_t earlier = 0; earlier < seen.size(); ++earlier)
                EXPECT_NE(now, seen[earlier]) << "step " << number << " as after " << earlier;
        } else {
            EXPECT_EQ(now, seen.at(static_cast<std::size_t>(step.sameAsAfterStep)))
                << "step " << number;
        }
        seen.push_back(now);
    }
    EXPECT_EQ(play.History().CanUndo(), c.canUndo);
    EXPECT_EQ(play.History().CanRedo(), c.canRedo);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveHistoryTable,
    testing::Values(HistoryCase { "DragUndoneAndRedone", HomeFigure,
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
    [](const testing::TestParamInfo<HistoryCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(MoveHistory, KeepsTheNewestStepsOnly)
{
    MoveHistory history;
    TileArrangement arrangement {};
    const TileArrangement start = arrangement;
    for (std::size_t step = 0; step <= MoveHistory::MaxSteps; ++step) {
        const TileArrangement before = arrangement;
        ++arrangement[0].Left;
        history.Record(before, arrangement);
    }
    std::size_t undone = 0;
    while (const auto previous = history.Undo(arrangement)) {
        arrangement = *previous;
        ++undone;
    }
    EXPECT_EQ(undone, MoveHistory::MaxSteps);
    EXPECT_EQ(arrangement[0].Left, start[0].Left + 1);
}

} // namespace
