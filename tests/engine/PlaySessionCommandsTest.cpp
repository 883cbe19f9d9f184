// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle a session holds is the default puzzle, a new puzzle never saved, or a puzzle file.
// Every game and puzzle command, answered with OK and with Cancel, from each of the three: where
// the session ends up, which commands it leaves available, and which figure is current.
#include "Arrangement.h"
#include "FileError.h"
#include "SessionFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace quadrel {
namespace {

using testing::NumberedFigure;
using testing::PuzzleBytes;

// The figures of the test puzzles, each by its own number: D, P, Q the puzzle files, N the new
// puzzle's two figures, U the arrangement that Add Figure and Update Figure record.
const std::map<int, std::string> FigureNames {
    { 1, "D0" },
    { 2, "D1" },
    { 3, "D2" },
    { 11, "P0" },
    { 12, "P1" },
    { 13, "P2" },
    { 14, "P3" },
    { 21, "Q0" },
    { 22, "Q1" },
    { 23, "Q2" },
    { 31, "N0" },
    { 32, "N1" },
    { 40, "U" },
};

// None is used only in rows whose command starts out disabled, where Run returns before the answer
// is looked at. Ok and Cancel decide whether Run goes on to call the command after its question or
// file dialog.
enum class Answer { None, Ok, Cancel };

// One case of the table. The first four fields give the start and the user's action; the rest give
// the state expected afterwards. puzzleFile and gameFile are short names that Path turns into
// files, and an empty name means the session should report no file.
struct CommandRow {
    const char* name;
    const char* start;
    SessionCommand command;
    Answer answer;
    PuzzleKind puzzle;
    const char* puzzleFile; // "D", "P", "Q", "S" or ""
    // figureIndex is zero-based: each start sits on its second figure, which is index 1, as the
    // test asserts. figureCount is how many figures the puzzle holds afterwards.
    int figureIndex;
    int figureCount;
    const char* gameFile; // "G" or ""
    bool unsaved;
    // The names of the commands IsEnabled refuses, in CommandNames order, separated by single
    // spaces. An empty string means every listed command is enabled.
    const char* disabled;
    const char* figure; // the current figure's name, or "none"
};

// Disabled set expected on the default puzzle with figures both before and after the current one:
// its figures cannot be added, updated, deleted or saved, and Default Puzzle itself is off.
const char* const Locked = "DefaultPuzzle SavePuzzle AddFigure UpdateFigure DeleteFigure";
// Locked plus PreviousFigure, for the default puzzle on its first figure, index 0.
const char* const PreviousLocked
    = "PreviousFigure DefaultPuzzle SavePuzzle AddFigure UpdateFigure DeleteFigure";
// Disabled set for a new puzzle with no figures: there is nothing to step to, update or delete,
// while AddFigure and the puzzle and game commands stay on.
const char* const Empty = "PreviousFigure NextFigure UpdateFigure DeleteFigure";

// Short aliases keep each table row to two lines.
constexpr auto Default = PuzzleKind::Default;
constexpr auto New = PuzzleKind::New;
constexpr auto File = PuzzleKind::File;
using C = SessionCommand;
constexpr auto Ok = Answer::Ok;
constexpr auto Cancel = Answer::Cancel;
constexpr auto None = Answer::None;

// Each start is at its second figure: the default puzzle saved as game G, a new puzzle with
// two recorded figures in a new game, and puzzle file P saved as game G.
const CommandRow CommandRows[] = {
    { "DefaultPuzzleDisabledOnDefault", "default", C::DefaultPuzzle, None, Default, "", 1, 3, "G",
        false, Locked, "D1" },
    { "DefaultPuzzleOkFromNew", "new", C::DefaultPuzzle, Ok, Default, "", 0, 3, "", false,
        PreviousLocked, "D0" },
    { "DefaultPuzzleCancelFromNew", "new", C::DefaultPuzzle, Cancel, New, "", 1, 2, "", true,
        "NextFigure", "N1" },
    { "DefaultPuzzleOkFromFile", "file", C::DefaultPuzzle, Ok, Default, "", 0, 3, "", false,
        PreviousLocked, "D0" },
    { "DefaultPuzzleCancelStillLeavesTheGame", "file", C::DefaultPuzzle, Cancel, File, "P", 1, 4,
        "", false, "", "P1" },

    { "LoadPuzzleOkFromDefault", "default", C::LoadPuzzle, Ok, File, "Q", 0, 3, "", false,
        "PreviousFigure", "Q0" },
    { "LoadPuzzleCancelStillLeavesTheGame", "default", C::LoadPuzzle, Cancel, Default, "", 1, 3, "",
        false, Locked, "D1" },
    { "LoadPuzzleOkFromNew", "new", C::LoadPuzzle, Ok, File, "Q", 0, 3, "", false, "PreviousFigure",
        "Q0" },
    { "LoadPuzzleCancelFromNew", "new", C::LoadPuzzle, Cancel, New, "", 1, 2, "", true,
        "NextFigure", "N1" },
    { "LoadPuzzleOkFromFile", "file", C::LoadPuzzle, Ok, File, "Q", 0, 3, "", false,
        "PreviousFigure", "Q0" },
    { "LoadPuzzleCancelFromFile", "file", C::LoadPuzzle, Cancel, File, "P", 1, 4, "", false, "",
        "P1" },

    { "NewPuzzleOkFromDefault", "default", C::NewPuzzle, Ok, New, "", 0, 0, "", false, Empty,
        "none" },
    { "NewPuzzleCancelFromDefault", "default", C::NewPuzzle, Cancel, Default, "", 1, 3, "G", false,
        Locked, "D1" },
    { "NewPuzzleOkFromNew", "new", C::NewPuzzle, Ok, New, "", 0, 0, "", false, Empty, "none" },
    { "NewPuzzleCancelFromNew", "new", C::NewPuzzle, Cancel, New, "", 1, 2, "", true, "NextFigure",
        "N1" },
    { "NewPuzzleOkFromFile", "file", C::NewPuzzle, Ok, New, "", 0, 0, "", false, Empty, "none" },
    { "NewPuzzleCancelFromFile", "file", C::NewPuzzle, Cancel, File, "P", 1, 4, "G", false, "",
        "P1" },

    { "SavePuzzleDisabledOnDefault", "default", C::SavePuzzle, None, Default, "", 1, 3, "G", false,
        Locked, "D1" },
    { "SavePuzzleOkFromNew", "new", C::SavePuzzle, Ok, File, "S", 1, 2, "", false, "NextFigure",
        "N1" },
    { "SavePuzzleCancelFromNew", "new", C::SavePuzzle, Cancel, New, "", 1, 2, "", true,
        "NextFigure", "N1" },
    { "SavePuzzleOkFromFile", "file", C::SavePuzzle, Ok, File, "S", 1, 4, "G", false, "", "P1" },
    { "SavePuzzleCancelFromFile", "file", C::SavePuzzle, Cancel, File, "P", 1, 4, "G", false, "",
        "P1" },

    { "AddFigureDisabledOnDefault", "default", C::AddFigure, None, Default, "", 1, 3, "G", false,
        Locked, "D1" },
    { "AddFigureOkFromNew", "new", C::AddFigure, Ok, New, "", 2, 3, "", true, "NextFigure", "U" },
    { "AddFigureCancelFromNew", "new", C::AddFigure, Cancel, New, "", 1, 2, "", true, "NextFigure",
        "N1" },
    { "AddFigureOkFromFile", "file", C::AddFigure, Ok, File, "P", 4, 5, "G", true, "NextFigure",
        "U" },
    { "AddFigureCancelFromFile", "file", C::AddFigure, Cancel, File, "P", 1, 4, "G", false, "",
        "P1" },

    { "UpdateFigureDisabledOnDefault", "default", C::UpdateFigure, None, Default, "", 1, 3, "G",
        false, Locked, "D1" },
    { "UpdateFigureOkFromNew", "new", C::UpdateFigure, Ok, New, "", 1, 2, "", true, "NextFigure",
        "U" },
    { "UpdateFigureCancelFromNew", "new", C::UpdateFigure, Cancel, New, "", 1, 2, "", true,
        "NextFigure", "N1" },
    { "UpdateFigureOkFromFile", "file", C::UpdateFigure, Ok, File, "P", 1, 4, "G", true, "", "U" },
    { "UpdateFigureCancelFromFile", "file", C::UpdateFigure, Cancel, File, "P", 1, 4, "G", false,
        "", "P1" },

    { "DeleteFigureDisabledOnDefault", "default", C::DeleteFigure, None, Default, "", 1, 3, "G",
        false, Locked, "D1" },
    { "DeleteFigureOkTheLastOneFromNew", "new", C::DeleteFigure, Ok, New, "", 0, 1, "", true,
        "PreviousFigure NextFigure", "N0" },
    { "DeleteFigureCancelFromNew", "new", C::DeleteFigure, Cancel, New, "", 1, 2, "", true,
        "NextFigure", "N1" },
    { "DeleteFigureOkTheNextTakesItsPlace", "file", C::DeleteFigure, Ok, File, "P", 1, 3, "G", true,
        "", "P2" },
    { "DeleteFigureCancelFromFile", "file", C::DeleteFigure, Cancel, File, "P", 1, 4, "G", false,
        "", "P1" },

    { "NewGameOkFromDefault", "default", C::NewGame, Ok, Default, "", 0, 3, "", false,
        PreviousLocked, "D0" },
    { "NewGameCancelFromDefault", "default", C::NewGame, Cancel, Default, "", 1, 3, "G", false,
        Locked, "D1" },
    { "NewGameOkFromNew", "new", C::NewGame, Ok, New, "", 0, 2, "", true, "PreviousFigure", "N0" },
    { "NewGameCancelFromNew", "new", C::NewGame, Cancel, New, "", 1, 2, "", true, "NextFigure",
        "N1" },
    { "NewGameOkFromFile", "file", C::NewGame, Ok, File, "P", 0, 4, "", false, "PreviousFigure",
        "P0" },
    { "NewGameCancelFromFile", "file", C::NewGame, Cancel, File, "P", 1, 4, "G", false, "", "P1" },
};

// The order of this list fixes the order of names in Disabled's result, so every row's disabled
// string must follow it.
const std::pair<SessionCommand, const char*> CommandNames[] = {
    { C::NewGame, "NewGame" },
    { C::LoadGame, "LoadGame" },
    { C::SaveGame, "SaveGame" },
    { C::PreviousFigure, "PreviousFigure" },
    { C::NextFigure, "NextFigure" },
    { C::DefaultPuzzle, "DefaultPuzzle" },
    { C::LoadPuzzle, "LoadPuzzle" },
    { C::NewPuzzle, "NewPuzzle" },
    { C::SavePuzzle, "SavePuzzle" },
    { C::AddFigure, "AddFigure" },
    { C::UpdateFigure, "UpdateFigure" },
    { C::DeleteFigure, "DeleteFigure" },
};

// Each case gets a fresh temporary folder, feedback recorder and session. SetUp writes the three
// puzzle files and loads D as the default puzzle before Prepare moves to the case's start.
class PlaySessionCommands : public ::testing::TestWithParam<CommandRow> {
protected:
    // D holds figures 1 to 3, P holds 11 to 14 and Q holds 21 to 23, matching FigureNames. The
    // ASSERT ends the case early if the default puzzle fails to load, since every start depends on
    // it.
    void SetUp() override
    {
        testing::WriteBytes(
            Path("D"), PuzzleBytes({ NumberedFigure(1), NumberedFigure(2), NumberedFigure(3) }));
        testing::WriteBytes(Path("P"),
            PuzzleBytes({ NumberedFigure(11), NumberedFigure(12), NumberedFigure(13),
                NumberedFigure(14) }));
        testing::WriteBytes(
            Path("Q"), PuzzleBytes({ NumberedFigure(21), NumberedFigure(22), NumberedFigure(23) }));
        ASSERT_EQ(session.LoadDefaultPuzzle(Path("D")), PlaySession::LoadResult::Loaded);
    }

    // Turns a row's letter into a file in the temporary folder: "G" gets .gm and any other letter
    // gets .pzl, so "P" becomes folder.File("P.pzl"). An empty name stays empty, so rows without a
    // file compare against an empty path.
    std::string Path(const std::string& name) const
    {
        return name.empty() ? std::string() : folder.File(name + (name == "G" ? ".gm" : ".pzl"));
    }

    // What the window does for a command: nothing when it is disabled; the question or the file
    // dialog; then the command.
    void Run(SessionCommand command, Answer answer)
    {
        // A disabled command does nothing at all; the None rows rely on this to show that the
        // state is unchanged.
        if (!session.IsEnabled(command))
            return;
        // Both of these commands leave the game before the answer is known, so even with Cancel
        // the game file is cleared. DefaultPuzzleCancelStillLeavesTheGame and
        // LoadPuzzleCancelStillLeavesTheGame expect gameFile "" for this reason.
        const bool leavesGame = command == C::DefaultPuzzle || command == C::LoadPuzzle;
        if (leavesGame)
            session.LeaveGame();
        // After Cancel, the only effect left is the LeaveGame call above for the two
        // puzzle-loading commands.
        if (answer == Cancel)
            return;
        switch (command) {
        case C::DefaultPuzzle:
            session.LoadDefaultPuzzle(Path("D"));
            break;
        case C::LoadPuzzle:
            session.LoadPuzzle(Path("Q"));
            break;
        case C::NewPuzzle:
            session.NewPuzzle();
            break;
        case C::SavePuzzle:
            session.SavePuzzle(Path("S"));
            break;
        case C::AddFigure:
            // Arrange lays figure 40 onto the model, with the arguments 30 and 20, before the
            // command records it, so CurrentFigure then reads back "U".
            testing::Arrange(session.Model(), NumberedFigure(40), 30, 20);
            session.AddFigure();
            break;
        case C::UpdateFigure:
            testing::Arrange(session.Model(), NumberedFigure(40), 30, 20);
            session.UpdateFigure();
            break;
        case C::DeleteFigure:
            session.DeleteFigure();
            break;
        case C::NewGame:
            session.NewGame();
            break;
        // Commands that are not in the table, such as LoadGame, have no dialog answer to act on
        // here.
        default:
            break;
        }
    }

    // Builds one of the three starts, each ending on figure index 1. "new" makes a new puzzle and
    // adds figures 31 and 32, leaving it unsaved and without a game file. The other starts step
    // from index 0 to 1 with NextFigure, and "file" first leaves the game and loads P, as Run does
    // for LoadPuzzle.
    void Prepare(const std::string& start)
    {
        if (start == "new") {
            session.NewPuzzle();
            for (int number : { 31, 32 }) {
                testing::Arrange(session.Model(), NumberedFigure(number), 10, 10);
                session.AddFigure();
            }
            return;
        }
        if (start == "file") {
            session.LeaveGame();
            session.LoadPuzzle(Path("P"));
        }
        session.NextFigure();
        // Save Game must be available on these starts. GameSaved then names G as the game file,
        // which rows expect to remain unless the command leaves or replaces the game.
        ASSERT_TRUE(session.CanSaveGame());
        session.GameSaved(Path("G"));
    }

    // Asks IsEnabled about each command in CommandNames order and joins the refused ones, for
    // example "PreviousFigure NextFigure UpdateFigure DeleteFigure" for an empty new puzzle.
    std::string Disabled() const
    {
        std::string disabled;
        for (const auto& [command, name] : CommandNames) {
            if (!session.IsEnabled(command))
                disabled += (disabled.empty() ? "" : " ") + std::string(name);
        }
        return disabled;
    }

    // A read that does not return a full FigureSize means there is no figure at the index, as with
    // a puzzle of zero figures, and gives "none". Otherwise the figure is matched against each
    // numbered figure, and "unknown" means no match, which no row expects.
    std::string CurrentFigure() const
    {
        TFigure figure {};
        if (session.Model().Figures.Read(session.FigureIndex(), figure)
            != static_cast<int>(FigureSize))
            return "none";
        for (const auto& [number, name] : FigureNames) {
            if (figure == NumberedFigure(number))
                return name;
        }
        return "unknown";
    }

    // folder and feedback are declared before session, so they are built first and the session is
    // handed a live feedback object. They are also destroyed after it.
    testing::TemporaryFolder folder;
    testing::RecordingFeedback feedback;
    PlaySession session { feedback };
};

// The ASSERT confirms that Prepare reached the second figure before the command runs, so every row
// starts from index 1.
TEST_P(PlaySessionCommands, MovesBetweenTheThreePuzzleStates)
{
    const CommandRow& row = GetParam();
    Prepare(row.start);
    ASSERT_EQ(session.FigureIndex(), 1);

    Run(row.command, row.answer);

    EXPECT_EQ(session.Puzzle(), row.puzzle);
    EXPECT_EQ(session.PuzzleFile(), Path(row.puzzleFile));
    EXPECT_EQ(session.FigureIndex(), row.figureIndex);
    EXPECT_EQ(session.FigureCount(), row.figureCount);
    EXPECT_EQ(session.GameFile(), Path(row.gameFile));
    EXPECT_EQ(session.HasUnsavedChanges(), row.unsaved);
    EXPECT_EQ(Disabled(), row.disabled);
    EXPECT_EQ(CurrentFigure(), row.figure);
}

// Each row's name becomes its test name, so names must be unique and be valid test-name
// characters.
INSTANTIATE_TEST_SUITE_P(EveryCommandFromEveryPuzzle, PlaySessionCommands,
    ::testing::ValuesIn(CommandRows), [](const ::testing::TestParamInfo<CommandRow>& testCase) {
        return std::string(testCase.param.name);
    });

} // namespace
} // namespace quadrel

namespace quadrel {
namespace {

// Starts every case with puzzle file p.pzl, holding figures 11 to 13, loaded and its game saved as
// first.gm.
class PlaySessionGames : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::WriteBytes(folder.File("p.pzl"),
            PuzzleBytes({ NumberedFigure(11), NumberedFigure(12), NumberedFigure(13) }));
        session.LoadPuzzle(folder.File("p.pzl"));
        session.GameSaved(folder.File("first.gm"));
    }

    // Load Game, as the window runs it once the game file has been read.
    void OpenGame(const std::string& gameFile, int figureIndex, const std::string& puzzle)
    {
        // OpenGame returns the puzzle file the game names. A FileError from loading it is
        // swallowed so the test can check what the session kept after the failure.
        const std::string puzzleFile = session.OpenGame(gameFile, { figureIndex, puzzle });
        try {
            session.LoadPuzzle(puzzleFile);
        } catch (const FileError&) {
        }
    }

    testing::TemporaryFolder folder;
    testing::RecordingFeedback feedback;
    PlaySession session { feedback };
};

// The first game names a puzzle that does not exist, and the session keeps first.gm and p.pzl. The
// second game names p.pzl, so it is adopted along with its figure index 2.
TEST_F(PlaySessionGames, AGameBecomesTheGameOnlyWhenItsPuzzleLoads)
{
    OpenGame(folder.File("lost.gm"), 2, folder.File("missing.pzl"));
    EXPECT_EQ(session.GameFile(), folder.File("first.gm"));
    EXPECT_EQ(session.PuzzleFile(), folder.File("p.pzl"));

    OpenGame(folder.File("second.gm"), 2, folder.File("p.pzl"));
    EXPECT_EQ(session.GameFile(), folder.File("second.gm"));
    EXPECT_EQ(session.FigureIndex(), 2);
}

// A saved index of 7 in a three-figure puzzle ends at index 3, one past the last figure, and the
// feedback's last call is "no figure". There, only commands that need no current figure stay
// enabled.
TEST_F(PlaySessionGames, PastTheEndNoFigureCanBeUpdatedOrDeleted)
{
    OpenGame(folder.File("far.gm"), 7, folder.File("p.pzl"));
    EXPECT_EQ(feedback.TakeCalls().back(), "no figure");
    EXPECT_EQ(session.FigureIndex(), 3);
    EXPECT_FALSE(session.IsEnabled(SessionCommand::UpdateFigure));
    EXPECT_FALSE(session.IsEnabled(SessionCommand::DeleteFigure));
    EXPECT_TRUE(session.IsEnabled(SessionCommand::AddFigure));
    EXPECT_TRUE(session.IsEnabled(SessionCommand::PreviousFigure));
    // Back on a figure, both are there again.
    session.PreviousFigure();
    EXPECT_TRUE(session.IsEnabled(SessionCommand::UpdateFigure));
    EXPECT_TRUE(session.IsEnabled(SessionCommand::DeleteFigure));
}

} // namespace
} // namespace quadrel
