// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle a window holds is the default puzzle, a new puzzle never saved, or a puzzle file.
// Every figure and puzzle command, answered with OK and with Cancel, from each of the three.
#include "MainFormAccess.h"
#include "GameCommandsSupport.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Placeholders in the table, replaced by the test's own files.
const QString PuzzleP = u"<P>"_s; // a puzzle file of four figures
const QString PuzzleQ = u"<Q>"_s; // a puzzle file of three figures
const QString SavedPuzzle = u"<S>"_s; // where Save Puzzle writes
const QString SetupGame = u"<G>"_s; // the game each start state was saved as
// The number of figures of the default puzzle.
constexpr int DefaultCount = -1;

// Names that PuzzleName and GameName report when no file is involved.
const QString DefaultPuzzle = u"Default Puzzle"_s;
const QString NewPuzzle = u"New Puzzle"_s;
const QString NewGame = u"New Game"_s;
// On the default puzzle nothing of the wizard is available.
const QString Locked = u"DefaultPuzzle SavePuzzle AddFigure UpdateFigure DeleteFigure"_s;

// Script entries pair a dialog title with the answer given. RunCommand's returned list is compared
// with the script, so the test expects every scripted dialog to be answered. Missing answers an
// Information box with OK.
const QString Ok = u"Confirmation=Ok"_s;
const QString Cancel = u"Confirmation=Cancel"_s;
const QString Missing = u"Information=Ok"_s;
// The question before the new puzzle's unsaved figures would be lost.
const QString DiscardChanges = ApplicationTitle + u"=Discard"_s;
// KeepChanges and SaveChanges answer the same unsaved-changes question as DiscardChanges.
// SaveChanges is followed in scripts by a Save Puzzle file dialog.
const QString KeepChanges = ApplicationTitle + u"=Cancel"_s;
const QString SaveChanges = ApplicationTitle + u"=Save"_s;

} // namespace

class PuzzleCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Writes p.pzl with four figures and q.pzl with three, once for all rows. The default puzzle
    // must have at least three figures for the run to go on.
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        QVERIFY(WritePuzzle(Path(PuzzleP), 4));
        QVERIFY(WritePuzzle(Path(PuzzleQ), 3));
        QVERIFY2(DefaultPuzzleFigureCount() >= 3, "the default puzzle needs three figures");
    }

    // Removes the saved puzzle and game files, so each row's Save commands and Prepare's Save Game
    // write fresh files.
    void init()
    {
        QFile::remove(Path(SavedPuzzle));
        QFile::remove(Path(SetupGame));
    }

    // A fresh window with no command run: figure 0 of the default puzzle, no file name, Previous
    // disabled and every wizard command locked.
    void startsOnTheFirstFigureOfTheDefaultPuzzle()
    {
        TMainForm form;
        QCOMPARE(form.Game()->FigureIndex(), 0);
        QCOMPARE(form.Game()->FigureCount(), DefaultPuzzleFigureCount());
        QCOMPARE(form.PuzzleName(), DefaultPuzzle);
        QCOMPARE(form.GameName(), NewGame);
        QVERIFY(form.Game()->FileName().isEmpty());
        QCOMPARE(DisabledCommands(form), u"PreviousFigure "_s + Locked);
        QVERIFY(!form.FigureImage()->Picture().isNull());
        // The window is laid out before it is first shown, so the tiles gather in the middle.
        QRect tiles;
        for (const TTile* tile : form.Game()->Tiles())
            tiles |= tile->geometry();
        const QPoint middle = form.PlayPanel()->rect().center();
        QVERIFY(form.PlayPanel()->width() > tiles.width());
        // One pixel of tolerance allows for halving an odd width or height when centring.
        QVERIFY2(std::abs(tiles.center().x() - middle.x()) <= 1
                && std::abs(tiles.center().y() - middle.y()) <= 1,
            qPrintable(u"tiles around %1,%2, play area middle %3,%4"_s.arg(tiles.center().x())
                           .arg(tiles.center().y())
                           .arg(middle.x())
                           .arg(middle.y())));
        // The status figure number is 1-based, so index 0 shows as Current Figure: 1.
        QCOMPARE(StatusTexts(form),
            u"Current Figure: 1\nFigures: %1\nPuzzle: Default Puzzle\nGame: New Game"_s.arg(
                DefaultPuzzleFigureCount()));
    }

    // Columns: start state, the action's name after "Action", the dialog script, and then the
    // expected puzzle state, 0-based figure index, figure count (DefaultCount means the default
    // puzzle's), puzzle and game names, and the space-separated disabled commands.
    void commandsMoveBetweenTheThreePuzzleStates_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("figureIndex");
        QTest::addColumn<int>("figureCount");
        QTest::addColumn<QString>("puzzleName");
        QTest::addColumn<QString>("gameName");
        QTest::addColumn<QString>("disabled");

        // Each start state is at its second figure. The default one has been saved as game
        // <G>; the new one holds two recorded figures; the puzzle file is <P> saved as <G>.
        const auto row
            = [](const char* name, const QString& start, const QString& command,
                  const QStringList& script, const QString& state, int figureIndex, int figureCount,
                  const QString& puzzleName, const QString& gameName, const QString& disabled) {
                  QTest::newRow(name) << start << command << script << state << figureIndex
                                      << figureCount << puzzleName << gameName << disabled;
              };
        // Matches the "file " prefix that PuzzleState puts before a puzzle's file name.
        const QString file = u"file "_s;

        // A disabled command gets an empty script: nothing is asked, and the window stays as
        // Prepare left it, game still named <G>.
        row("default: Default Puzzle is disabled", u"default"_s, u"DefaultPuzzle"_s, {},
            u"default"_s, 1, DefaultCount, DefaultPuzzle, SetupGame, Locked);
        // Leaving a new puzzle asks for confirmation first, then whether to lose its unsaved
        // figures. Discard reaches figure 0 of the default puzzle in a new game; Keep stays on the
        // new puzzle at index 1.
        row("new: Default Puzzle, OK, changes discarded", u"new"_s, u"DefaultPuzzle"_s,
            { Ok, DiscardChanges }, u"default"_s, 0, DefaultCount, DefaultPuzzle, NewGame,
            u"PreviousFigure "_s + Locked);
        row("new: Default Puzzle, OK, changes kept", u"new"_s, u"DefaultPuzzle"_s,
            { Ok, KeepChanges }, u"new"_s, 1, 2, NewPuzzle, NewGame, u"NextFigure"_s);
        row("new: Default Puzzle, Cancel", u"new"_s, u"DefaultPuzzle"_s, { Cancel }, u"new"_s, 1, 2,
            NewPuzzle, NewGame, u"NextFigure"_s);
        row("file: Default Puzzle, OK", u"file"_s, u"DefaultPuzzle"_s, { Ok }, u"default"_s, 0,
            DefaultCount, DefaultPuzzle, NewGame, u"PreviousFigure "_s + Locked);
        // Cancel keeps puzzle P and figure index 1, yet the game name falls back to New Game.
        row("file: Default Puzzle, Cancel still leaves the game", u"file"_s, u"DefaultPuzzle"_s,
            { Cancel }, file + PuzzleP, 1, 4, PuzzleP, NewGame, u""_s);

        // From the default puzzle, loading asks only for the file, with no confirmation first.
        row("default: Load Puzzle, OK", u"default"_s, u"LoadPuzzle"_s,
            { u"Load Puzzle="_s + PuzzleQ }, file + PuzzleQ, 0, 3, PuzzleQ, NewGame,
            u"PreviousFigure"_s);
        row("default: Load Puzzle, Cancel still leaves the game", u"default"_s, u"LoadPuzzle"_s,
            { u"Load Puzzle=cancel"_s }, u"default"_s, 1, DefaultCount, DefaultPuzzle, NewGame,
            Locked);
        // From a new puzzle, the unsaved-changes question comes before the file dialog. Discarding
        // and then cancelling the file dialog still leaves the new puzzle with both figures.
        row("new: Load Puzzle, OK, changes discarded", u"new"_s, u"LoadPuzzle"_s,
            { DiscardChanges, u"Load Puzzle="_s + PuzzleQ }, file + PuzzleQ, 0, 3, PuzzleQ, NewGame,
            u"PreviousFigure"_s);
        row("new: Load Puzzle, Cancel", u"new"_s, u"LoadPuzzle"_s,
            { DiscardChanges, u"Load Puzzle=cancel"_s }, u"new"_s, 1, 2, NewPuzzle, NewGame,
            u"NextFigure"_s);
        row("new: Load Puzzle, changes kept", u"new"_s, u"LoadPuzzle"_s, { KeepChanges }, u"new"_s,
            1, 2, NewPuzzle, NewGame, u"NextFigure"_s);
        // Choosing Save writes the figures to saved.pzl through the Save Puzzle dialog, and then
        // the load goes on with q.pzl.
        row("new: Load Puzzle, changes saved first", u"new"_s, u"LoadPuzzle"_s,
            { SaveChanges, u"Save Puzzle="_s + SavedPuzzle, u"Load Puzzle="_s + PuzzleQ },
            file + PuzzleQ, 0, 3, PuzzleQ, NewGame, u"PreviousFigure"_s);
        row("file: Load Puzzle, OK", u"file"_s, u"LoadPuzzle"_s, { u"Load Puzzle="_s + PuzzleQ },
            file + PuzzleQ, 0, 3, PuzzleQ, NewGame, u"PreviousFigure"_s);
        row("file: Load Puzzle, Cancel", u"file"_s, u"LoadPuzzle"_s, { u"Load Puzzle=cancel"_s },
            file + PuzzleP, 1, 4, PuzzleP, NewGame, u""_s);

        // With no figures, both moves and the figure edits are disabled. Missing answers the
        // Information box each New Puzzle OK row expects.
        const QString empty = u"PreviousFigure NextFigure UpdateFigure DeleteFigure"_s;
        row("default: New Puzzle, OK", u"default"_s, u"NewPuzzle"_s, { Ok, Missing }, u"new"_s, 0,
            0, NewPuzzle, NewGame, empty);
        row("default: New Puzzle, Cancel", u"default"_s, u"NewPuzzle"_s, { Cancel }, u"default"_s,
            1, DefaultCount, DefaultPuzzle, SetupGame, Locked);
        row("new: New Puzzle, OK, changes discarded", u"new"_s, u"NewPuzzle"_s,
            { Ok, DiscardChanges, Missing }, u"new"_s, 0, 0, NewPuzzle, NewGame, empty);
        // Cancelling the Save Puzzle dialog after choosing Save aborts the whole New Puzzle, and
        // the two figures remain.
        row("new: New Puzzle, OK, save cancelled", u"new"_s, u"NewPuzzle"_s,
            { Ok, SaveChanges, u"Save Puzzle=cancel"_s }, u"new"_s, 1, 2, NewPuzzle, NewGame,
            u"NextFigure"_s);
        row("new: New Puzzle, Cancel", u"new"_s, u"NewPuzzle"_s, { Cancel }, u"new"_s, 1, 2,
            NewPuzzle, NewGame, u"NextFigure"_s);
        row("file: New Puzzle, OK", u"file"_s, u"NewPuzzle"_s, { Ok, Missing }, u"new"_s, 0, 0,
            NewPuzzle, NewGame, empty);
        // Unlike Cancel of Default Puzzle from a file, Cancel here keeps the game name <G>.
        row("file: New Puzzle, Cancel", u"file"_s, u"NewPuzzle"_s, { Cancel }, file + PuzzleP, 1, 4,
            PuzzleP, SetupGame, u""_s);

        row("default: Save Puzzle is disabled", u"default"_s, u"SavePuzzle"_s, {}, u"default"_s, 1,
            DefaultCount, DefaultPuzzle, SetupGame, Locked);
        row("new: Save Puzzle, OK", u"new"_s, u"SavePuzzle"_s, { u"Save Puzzle="_s + SavedPuzzle },
            file + SavedPuzzle, 1, 2, SavedPuzzle, NewGame, u"NextFigure"_s);
        row("new: Save Puzzle, Cancel", u"new"_s, u"SavePuzzle"_s, { u"Save Puzzle=cancel"_s },
            u"new"_s, 1, 2, NewPuzzle, NewGame, u"NextFigure"_s);
        row("file: Save Puzzle, OK", u"file"_s, u"SavePuzzle"_s,
            { u"Save Puzzle="_s + SavedPuzzle }, file + SavedPuzzle, 1, 4, SavedPuzzle, SetupGame,
            u""_s);
        row("file: Save Puzzle, Cancel", u"file"_s, u"SavePuzzle"_s, { u"Save Puzzle=cancel"_s },
            file + PuzzleP, 1, 4, PuzzleP, SetupGame, u""_s);

        row("default: Add Figure is disabled", u"default"_s, u"AddFigure"_s, {}, u"default"_s, 1,
            DefaultCount, DefaultPuzzle, SetupGame, Locked);
        // Add appends after the last figure and moves to it: index 1 of 2 becomes index 2 of 3, so
        // Next is disabled. From the file, index 1 of 4 becomes index 4 of 5.
        row("new: Add Figure, OK", u"new"_s, u"AddFigure"_s, { Ok }, u"new"_s, 2, 3, NewPuzzle,
            NewGame, u"NextFigure"_s);
        row("new: Add Figure, Cancel", u"new"_s, u"AddFigure"_s, { Cancel }, u"new"_s, 1, 2,
            NewPuzzle, NewGame, u"NextFigure"_s);
        row("file: Add Figure, OK", u"file"_s, u"AddFigure"_s, { Ok }, file + PuzzleP, 4, 5,
            PuzzleP, SetupGame, u"NextFigure"_s);
        row("file: Add Figure, Cancel", u"file"_s, u"AddFigure"_s, { Cancel }, file + PuzzleP, 1, 4,
            PuzzleP, SetupGame, u""_s);

        row("default: Update Figure is disabled", u"default"_s, u"UpdateFigure"_s, {}, u"default"_s,
            1, DefaultCount, DefaultPuzzle, SetupGame, Locked);
        row("new: Update Figure, OK", u"new"_s, u"UpdateFigure"_s, { Ok }, u"new"_s, 1, 2,
            NewPuzzle, NewGame, u"NextFigure"_s);
        row("new: Update Figure, Cancel", u"new"_s, u"UpdateFigure"_s, { Cancel }, u"new"_s, 1, 2,
            NewPuzzle, NewGame, u"NextFigure"_s);
        row("file: Update Figure, OK", u"file"_s, u"UpdateFigure"_s, { Ok }, file + PuzzleP, 1, 4,
            PuzzleP, SetupGame, u""_s);
        row("file: Update Figure, Cancel", u"file"_s, u"UpdateFigure"_s, { Cancel }, file + PuzzleP,
            1, 4, PuzzleP, SetupGame, u""_s);

        row("default: Delete Figure is disabled", u"default"_s, u"DeleteFigure"_s, {}, u"default"_s,
            1, DefaultCount, DefaultPuzzle, SetupGame, Locked);
        // Deleting index 1 of 2 leaves one figure at index 0, so both moves are disabled. From the
        // file, the index stays 1 while the count drops from 4 to 3.
        row("new: Delete Figure, OK, the last one", u"new"_s, u"DeleteFigure"_s, { Ok }, u"new"_s,
            0, 1, NewPuzzle, NewGame, u"PreviousFigure NextFigure"_s);
        row("new: Delete Figure, Cancel", u"new"_s, u"DeleteFigure"_s, { Cancel }, u"new"_s, 1, 2,
            NewPuzzle, NewGame, u"NextFigure"_s);
        row("file: Delete Figure, OK, the next one takes its place", u"file"_s, u"DeleteFigure"_s,
            { Ok }, file + PuzzleP, 1, 3, PuzzleP, SetupGame, u""_s);
        row("file: Delete Figure, Cancel", u"file"_s, u"DeleteFigure"_s, { Cancel }, file + PuzzleP,
            1, 4, PuzzleP, SetupGame, u""_s);

        // New Game keeps the puzzle, returns to figure 0 and resets the game name to New Game.
        row("default: New Game, OK", u"default"_s, u"NewGame"_s, { Ok }, u"default"_s, 0,
            DefaultCount, DefaultPuzzle, NewGame, u"PreviousFigure "_s + Locked);
        row("default: New Game, Cancel", u"default"_s, u"NewGame"_s, { Cancel }, u"default"_s, 1,
            DefaultCount, DefaultPuzzle, SetupGame, Locked);
        row("new: New Game, OK", u"new"_s, u"NewGame"_s, { Ok }, u"new"_s, 0, 2, NewPuzzle, NewGame,
            u"PreviousFigure"_s);
        row("new: New Game, Cancel", u"new"_s, u"NewGame"_s, { Cancel }, u"new"_s, 1, 2, NewPuzzle,
            NewGame, u"NextFigure"_s);
        row("file: New Game, OK", u"file"_s, u"NewGame"_s, { Ok }, file + PuzzleP, 0, 4, PuzzleP,
            NewGame, u"PreviousFigure"_s);
        row("file: New Game, Cancel", u"file"_s, u"NewGame"_s, { Cancel }, file + PuzzleP, 1, 4,
            PuzzleP, SetupGame, u""_s);
    }

    void commandsMoveBetweenTheThreePuzzleStates()
    {
        QFETCH(QString, start);
        QFETCH(QString, command);
        QFETCH(QStringList, script);
        QFETCH(QString, state);
        QFETCH(int, figureIndex);
        QFETCH(int, figureCount);
        QFETCH(QString, puzzleName);
        QFETCH(QString, gameName);
        QFETCH(QString, disabled);

        TMainForm form;
        Prepare(form, start);
        // A failed QCOMPARE inside Prepare returns only from Prepare, so the test stops here
        // itself.
        if (QTest::currentTestFailed())
            return;
        const QStringList expanded = Expand(script);
        // Placeholders are expanded before running. The action is found by object name, e.g.
        // "ActionLoadPuzzle".
        QCOMPARE(RunCommand(form.findChild<QAction*>(u"Action"_s + command), expanded), expanded);

        // DefaultCount is resolved here because the table does not fix the default puzzle's size.
        if (figureCount == DefaultCount)
            figureCount = DefaultPuzzleFigureCount();
        QCOMPARE(PuzzleState(form), Expand(state));
        QCOMPARE(form.Game()->FigureIndex(), figureIndex);
        QCOMPARE(form.Game()->FigureCount(), figureCount);
        QCOMPARE(form.PuzzleName(), Expand(puzzleName));
        QCOMPARE(form.GameName(), Expand(gameName));
        QCOMPARE(DisabledCommands(form), disabled);
        // For index 1 the status reads Current Figure: 2. The names go through FileNamePart, the
        // same as the window's status.
        QCOMPARE(StatusTexts(form),
            u"Current Figure: %1\nFigures: %2\nPuzzle: %3\nGame: %4"_s.arg(figureIndex + 1)
                .arg(figureCount)
                .arg(FileNamePart(Expand(puzzleName)), FileNamePart(Expand(gameName))));
    }

private:
    // Any text other than the first three placeholders, SetupGame included, maps to setup.gm in
    // the temporary folder.
    QString Path(const QString& placeholder) const
    {
        if (placeholder == PuzzleP)
            return Folder.filePath(u"p.pzl"_s);
        if (placeholder == PuzzleQ)
            return Folder.filePath(u"q.pzl"_s);
        if (placeholder == SavedPuzzle)
            return Folder.filePath(u"saved.pzl"_s);
        return Folder.filePath(u"setup.gm"_s);
    }

    // Plain text replacement of every placeholder, so "file <P>" becomes "file " followed by the
    // full path of p.pzl.
    QString Expand(QString text) const
    {
        for (const QString& placeholder : { PuzzleP, PuzzleQ, SavedPuzzle, SetupGame })
            text.replace(placeholder, Path(placeholder));
        return text;
    }

    QStringList Expand(const QStringList& texts) const
    {
        QStringList expanded;
        for (const QString& text : texts)
            expanded << Expand(text);
        return expanded;
    }

    // Told apart by Default Puzzle (disabled only on the default puzzle) and the file name.
    static QString PuzzleState(const TMainForm& form)
    {
        const QString fileName = form.Game()->FileName();
        if (!ActionOf(form, "ActionDefaultPuzzle")->isEnabled())
            return fileName.isEmpty() ? u"default"_s : u"default with a file name "_s + fileName;
        return fileName.isEmpty() ? u"new"_s : u"file "_s + fileName;
    }

    // Brings a freshly started window into a start state of the table, at its second figure.
    void Prepare(TMainForm& form, const QString& start)
    {
        const QStringList saveGame { u"Save Game="_s + Path(SetupGame) };
        // The new state is reached through New Puzzle confirmed with OK, its Information box
        // answered, and two Add Figure runs that leave index 1. No game is saved, so the game name
        // stays New Game.
        if (start == u"new"_s) {
            QCOMPARE(
                RunCommand(ActionOf(form, "ActionNewPuzzle"), { Ok, Missing }), QStringList({ Ok, Missing }));
            for (int added = 0; added < 2; ++added)
                QCOMPARE(RunCommand(ActionOf(form, "ActionAddFigure"), { Ok }), QStringList { Ok });
            QCOMPARE(form.Game()->FigureIndex(), 1);
            return;
        }
        // The file state first loads P. Both it and the default state then move to index 1 and
        // save the game as setup.gm, hence the game name <G>.
        if (start == u"file"_s) {
            const QStringList loadPuzzle { u"Load Puzzle="_s + Path(PuzzleP) };
            QCOMPARE(RunCommand(ActionOf(form, "ActionLoadPuzzle"), loadPuzzle), loadPuzzle);
        }
        // Its result is not compared; the index check below confirms the move.
        RunCommand(ActionOf(form, "ActionNextFigure"));
        QCOMPARE(RunCommand(ActionOf(form, "ActionSaveGame"), saveGame), saveGame);
        QCOMPARE(form.Game()->FigureIndex(), 1);
        QCOMPARE(form.GameName(), Path(SetupGame));
    }

    // One temporary folder for the whole test case, checked in initTestCase and removed with the
    // test object.
    QTemporaryDir Folder;
};

QTEST_MAIN(PuzzleCommandsTest)
#include "PuzzleCommandsTest.moc"
