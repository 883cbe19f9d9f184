// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle Wizard work that is not saved is never thrown away without a word: the commands that
// would lose it ask first and do what the player answers, and a game that must end without
// asking keeps the work on disk for the next start.
#include "Arrangement.h"
#include "FileError.h"
#include "FileIo.h"
#include "PuzzleRecovery.h"
#include "SessionFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quadrel {
namespace {

using testing::NumberedFigure;
using testing::PuzzleBytes;
using C = SessionCommand;

// Answers as the window's box and Save Puzzle dialog would, and counts what was shown.
class ScriptedQuestion : public UnsavedChangesQuestion {
public:
    ScriptedQuestion(UnsavedChangesAnswer answer, std::string chosenFile)
        : answer_(answer)
        , chosenFile_(std::move(chosenFile))
    {
    }
    UnsavedChangesAnswer Ask() override
    {
        ++Asked;
        return answer_;
    }
    std::string ChoosePuzzleFile() override
    {
        ++Dialogs;
        return chosenFile_;
    }
    int Asked = 0;
    int Dialogs = 0;

private:
    UnsavedChangesAnswer answer_;
    std::string chosenFile_;
};

class UnsavedChangesFixture {
protected:
    UnsavedChangesFixture()
    {
        testing::WriteBytes(Puzzle(), PuzzleBytes({ NumberedFigure(11), NumberedFigure(12) }));
    }

    std::string Puzzle() const { return folder.File("mine.pzl"); }

    // A puzzle file with a figure added, or a new puzzle with two figures recorded.
    void StartWithChanges(bool fromFile)
    {
        if (fromFile) {
            ASSERT_EQ(session.LoadPuzzle(Puzzle()), PlaySession::LoadResult::Loaded);
        } else {
            session.NewPuzzle();
            testing::Arrange(session.Model(), NumberedFigure(31), 10, 10);
            session.AddFigure();
        }
        testing::Arrange(session.Model(), NumberedFigure(40), 30, 20);
        session.AddFigure();
        ASSERT_TRUE(session.HasUnsavedChanges());
    }

    testing::TemporaryFolder folder;
    testing::RecordingFeedback feedback;
    PlaySession session { feedback };
};

// Which commands ask: those that put another puzzle in place of the one in memory, and Exit;
// and only while there is something unsaved.
struct AskRow {
    C command;
    const char* name;
    bool asks;
};

const AskRow AskRows[] = {
    { C::NewGame, "NewGame", false },
    { C::LoadGame, "LoadGame", true },
    { C::SaveGame, "SaveGame", false },
    { C::PreviousFigure, "PreviousFigure", false },
    { C::NextFigure, "NextFigure", false },
    { C::DefaultPuzzle, "DefaultPuzzle", true },
    { C::LoadPuzzle, "LoadPuzzle", true },
    { C::NewPuzzle, "NewPuzzle", true },
    { C::SavePuzzle, "SavePuzzle", false },
    { C::AddFigure, "AddFigure", false },
    { C::UpdateFigure, "UpdateFigure", false },
    { C::DeleteFigure, "DeleteFigure", false },
    { C::Exit, "Exit", true },
    { C::Hint, "Hint", false },
    { C::UndoMove, "UndoMove", false },
    { C::RedoMove, "RedoMove", false },
    { C::ResetTiles, "ResetTiles", false },
};
static_assert(std::size(AskRows) == SessionCommandCount);

class UnsavedChangesAsk : public UnsavedChangesFixture, public ::testing::TestWithParam<AskRow> { };

TEST_P(UnsavedChangesAsk, OnlyCommandsThatLoseThePuzzleAskAndOnlyWithChanges)
{
    const AskRow& row = GetParam();
    ASSERT_EQ(session.LoadPuzzle(Puzzle()), PlaySession::LoadResult::Loaded);
    EXPECT_FALSE(session.AsksBeforeLosingChanges(row.command));

    StartWithChanges(true);
    EXPECT_EQ(session.AsksBeforeLosingChanges(row.command), row.asks);
    ScriptedQuestion question(UnsavedChangesAnswer::Cancel, {});
    EXPECT_EQ(session.KeepChangesBefore(row.command, question), !row.asks);
    EXPECT_EQ(question.Asked, row.asks ? 1 : 0);
    EXPECT_TRUE(session.HasUnsavedChanges());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, UnsavedChangesAsk, ::testing::ValuesIn(AskRows),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What each answer does, for a puzzle file and for a new puzzle that has no file yet.
enum class Dialog { NotShown, Chosen, Cancelled, Unwritable };

struct AnswerRow {
    const char* name;
    bool fromFile;
    UnsavedChangesAnswer answer;
    Dialog dialog;
    bool goesOn;
    bool error;
    // Where the figures are afterwards: "mine" (the puzzle file), "chosen", or "" (memory only).
    const char* savedTo;
};

constexpr auto Save = UnsavedChangesAnswer::Save;
constexpr auto Discard = UnsavedChangesAnswer::Discard;
constexpr auto Cancel = UnsavedChangesAnswer::Cancel;

const AnswerRow AnswerRows[] = {
    { "SaveWritesThePuzzleFile", true, Save, Dialog::NotShown, true, false, "mine" },
    { "SaveOfANewPuzzleAsksForAFile", false, Save, Dialog::Chosen, true, false, "chosen" },
    { "SaveDialogCancelledStops", false, Save, Dialog::Cancelled, false, false, "" },
    { "SaveThatFailsStops", false, Save, Dialog::Unwritable, false, true, "" },
    { "DiscardGoesOnUnsaved", true, Discard, Dialog::NotShown, true, false, "" },
    { "DiscardOfANewPuzzleGoesOn", false, Discard, Dialog::NotShown, true, false, "" },
    { "CancelStops", true, Cancel, Dialog::NotShown, false, false, "" },
    { "CancelOfANewPuzzleStops", false, Cancel, Dialog::NotShown, false, false, "" },
};

class UnsavedChangesAnswers : public UnsavedChangesFixture,
                              public ::testing::TestWithParam<AnswerRow> { };

TEST_P(UnsavedChangesAnswers, EachAnswerDoesWhatItSays)
{
    const AnswerRow& row = GetParam();
    StartWithChanges(row.fromFile);
    const std::vector<std::uint8_t> figures = session.Model().Figures.Bytes();
    const std::vector<std::uint8_t> fileBefore = ReadWholeFile(Puzzle());
    std::string chosen;
    if (row.dialog == Dialog::Chosen)
        chosen = folder.File("chosen.pzl");
    else if (row.dialog == Dialog::Unwritable)
        chosen = folder.File("no-such-folder/chosen.pzl");
    ScriptedQuestion question(row.answer, chosen);

    bool goesOn = false;
    bool error = false;
    try {
        goesOn = session.KeepChangesBefore(C::LoadPuzzle, question);
    } catch (const FileError&) {
        error = true;
    }

    EXPECT_EQ(goesOn, row.goesOn);
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(question.Dialogs, row.dialog == Dialog::NotShown ? 0 : 1);
    const std::string savedTo = row.savedTo;
    EXPECT_EQ(session.HasUnsavedChanges(), savedTo.empty());
    EXPECT_EQ(feedback.TakeCalls().back(), savedTo.empty() ? "figure shown" : "saved");
    // The player's file holds the changes only when they were saved to it.
    EXPECT_EQ(ReadWholeFile(Puzzle()), savedTo == "mine" ? figures : fileBefore);
    EXPECT_EQ(FileExists(folder.File("chosen.pzl")), savedTo == "chosen");
    if (savedTo == "chosen") {
        EXPECT_EQ(ReadWholeFile(folder.File("chosen.pzl")), figures);
        EXPECT_EQ(session.PuzzleFile(), folder.File("chosen.pzl"));
        EXPECT_EQ(session.Puzzle(), PuzzleKind::File);
    }
    // The figures in memory are never touched by the question.
    EXPECT_EQ(session.Model().Figures.Bytes(), figures);
}

INSTANTIATE_TEST_SUITE_P(SaveDiscardCancel, UnsavedChangesAnswers, ::testing::ValuesIn(AnswerRows),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The work kept when the game had to end, and what the next start finds.
class PuzzleRecoveryTest : public UnsavedChangesFixture, public ::testing::Test {
protected:
    std::string DataFolder() const { return folder.File("data"); }
    PuzzleRecovery recovery { DataFolder() };
};

TEST_F(PuzzleRecoveryTest, UnsavedFiguresComeBackBelongingToTheirPuzzle)
{
    struct Case {
        const char* name;
        bool fromFile;
        bool puzzleFolderGone;
        std::string expectedFile;
    };
    const Case cases[] = {
        { "puzzle file", true, false, folder.File("mine.pzl.recovery") },
        { "new puzzle", false, false, folder.File("data/Unsaved Puzzle.pzl.recovery") },
        { "puzzle folder gone", true, true, folder.File("data/Unsaved Puzzle.pzl.recovery") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingFeedback endedFeedback;
        PlaySession ended { endedFeedback };
        std::string puzzle = Puzzle();
        if (c.puzzleFolderGone) {
            std::filesystem::create_directory(folder.File("moved"));
            puzzle = folder.File("moved/mine.pzl");
            std::filesystem::copy_file(Puzzle(), puzzle);
        }
        if (c.fromFile) {
            ASSERT_EQ(ended.LoadPuzzle(puzzle), PlaySession::LoadResult::Loaded);
        } else {
            ended.NewPuzzle();
        }
        testing::Arrange(ended.Model(), NumberedFigure(40), 30, 20);
        ended.AddFigure();
        if (c.puzzleFolderGone)
            std::filesystem::remove_all(folder.File("moved"));
        const std::vector<std::uint8_t> puzzleBefore = ReadWholeFile(Puzzle());

        EXPECT_EQ(recovery.Save(ended), c.expectedFile);

        // The player's own puzzle file is never written by the recovery.
        EXPECT_EQ(ReadWholeFile(Puzzle()), puzzleBefore);
        const std::optional<RecoveryNote> note = recovery.Pending();
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(*note,
            (RecoveryNote {
                c.expectedFile, c.fromFile ? puzzle : std::string(), ended.FigureIndex() }));

        session.RestoreUnsavedFigures(note->RecoveryFile, note->PuzzleFile, note->FigureIndex);
        recovery.Forget(*note);
        EXPECT_EQ(session.Model().Figures.Bytes(), ended.Model().Figures.Bytes());
        EXPECT_EQ(session.PuzzleFile(), note->PuzzleFile);
        EXPECT_EQ(session.Puzzle(), c.fromFile ? PuzzleKind::File : PuzzleKind::New);
        EXPECT_EQ(session.FigureIndex(), ended.FigureIndex());
        EXPECT_TRUE(session.HasUnsavedChanges());
        EXPECT_EQ(feedback.TakeCalls(), (std::vector<std::string> { "unsaved", "figure shown" }));
        EXPECT_FALSE(FileExists(c.expectedFile));
        EXPECT_FALSE(recovery.Pending().has_value());
        // Restored work is saved where it belongs, once its folder is back.
        std::filesystem::create_directories(folder.File("moved"));
        ScriptedQuestion question(Save, folder.File("saved-new.pzl"));
        ASSERT_TRUE(session.KeepChangesBefore(C::Exit, question));
        EXPECT_EQ(ReadWholeFile(c.fromFile ? puzzle : folder.File("saved-new.pzl")),
            ended.Model().Figures.Bytes());
        std::filesystem::remove(folder.File("saved-new.pzl"));
        std::filesystem::remove(puzzle);
        if (!c.puzzleFolderGone)
            testing::WriteBytes(Puzzle(), puzzleBefore);
        std::filesystem::remove_all(folder.File("moved"));
        session.NewPuzzle();
        feedback.TakeCalls();
    }
}

TEST_F(PuzzleRecoveryTest, ANoteThatLeadsNowhereOffersNothing)
{
    std::filesystem::create_directories(DataFolder());
    testing::WriteBytes(folder.File("kept.recovery"), PuzzleBytes({ NumberedFigure(11) }));
    const std::string kept = folder.File("kept.recovery");
    auto bytes = [](const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    using namespace std::string_literals;
    const std::pair<const char*, std::string> notes[] = {
        { "empty", ""s },
        { "no end", "1\0"s + kept + "\0"s },
        { "field too many", "1\0"s + kept + "\0\0\0"s },
        { "index not a number", "x\0"s + kept + "\0\0"s },
        { "negative index", "-1\0"s + kept + "\0\0"s },
        { "no recovery file named", "1\0\0\0"s },
        { "recovery file gone", "1\0"s + folder.File("gone.recovery") + "\0\0"s },
    };
    for (const auto& [name, text] : notes) {
        SCOPED_TRACE(name);
        testing::WriteBytes(recovery.NoteFile(), bytes(text));
        EXPECT_FALSE(recovery.Pending().has_value());
    }
    // The same note, well formed, is offered.
    testing::WriteBytes(recovery.NoteFile(), bytes("1\0"s + kept + "\0\0"s));
    EXPECT_EQ(recovery.Pending(), (RecoveryNote { kept, "", 1 }));
}

TEST_F(PuzzleRecoveryTest, NothingCanBeWrittenIsAFileError)
{
    StartWithChanges(false);
    // The data folder's place is taken by a file, so neither it nor the note can be made.
    testing::WriteBytes(DataFolder(), PuzzleBytes({}));
    EXPECT_THROW(recovery.Save(session), FileError);
}

} // namespace
} // namespace quadrel
