// SPDX-License-Identifier: GPL-3.0-or-later
// The game commands, the game file and the Puzzle Wizard's edits, driven through the real
// message boxes and file dialogs.
#include "GameCommandsSupport.h"

#include <QDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString NewGame = u"New Game"_s;
// Script entries pair a window title with the answer to give it, in the order the windows are
// expected.
const QString Ok = u"Confirmation=Ok"_s;
const QString Cancel = u"Confirmation=Cancel"_s;
const QString Missing = u"Information=Ok"_s;
// The notice a command shows when no figure is shown.
const QString MissingText = u"Figure does not exist!\nUse Puzzle Wizard to edit puzzle."_s;

// Four bytes, lowest first: 2 gives 02 00 00 00, and 0xFFFFFFFF gives FF FF FF FF, which the
// loader treats as a negative index.
QByteArray IndexBytes(std::uint32_t index)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((index >> shift) & 0xFF));
    return bytes;
}

// Positions in Tiles() order, so two arrangements compare element by element.
QList<QPoint> TilePositions(const TMainForm& form)
{
    QList<QPoint> positions;
    for (const TTile* tile : form.Game->Tiles())
        positions << tile->pos();
    return positions;
}

} // namespace

class GameCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // PuzzleP holds four home figures and is shared by the tests; the default puzzle needs at
    // least three figures because some rows go to figure 3.
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        PuzzleP = Folder.filePath(u"p.pzl"_s);
        QVERIFY(WritePuzzle(PuzzleP, 4));
        QVERIFY(DefaultPuzzleFigureCount() >= 3);
    }

    void dialogsShowTheirFolderFilterAndExtension_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("folderWord");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("saving");
        QTest::newRow("Load Game") << u"LoadGame"_s << u"Games"_s << u"gm"_s << false;
        QTest::newRow("Save Game") << u"SaveGame"_s << u"Games"_s << u"gm"_s << true;
        QTest::newRow("Load Puzzle") << u"LoadPuzzle"_s << u"Duvarar"_s << u"pzl"_s << false;
        QTest::newRow("Save Puzzle") << u"SavePuzzle"_s << u"Duvarar"_s << u"pzl"_s << true;
    }

    // A second use starts again in the folder with an empty name, whatever the first chose.
    void dialogsShowTheirFolderFilterAndExtension()
    {
        QFETCH(QString, command);
        QFETCH(QString, folderWord);
        QFETCH(QString, extension);
        QFETCH(bool, saving);
        TMainForm form;
        // Each row starts from a new, empty puzzle, answering its question and the no-figure
        // notice.
        RunCommand(form.ActionNewPuzzle, { Ok, Missing });
        // The action's text is also the dialog's title, which the script answers by.
        const QString title = form.findChild<QAction*>(u"Action"_s + command)->text();
        QString chosen = Folder.filePath(u"chosen."_s + extension);
        if (!saving)
            QVERIFY(WritePuzzle(chosen, 1)); // any existing file does for opening
        else
            QFile::remove(chosen);
        if (command == u"SaveGame"_s) // a game names a saved puzzle only
            RunCommand(form.ActionSavePuzzle, { u"Save Puzzle="_s + FreshPath(u"copy.pzl"_s) });

        QAction* action = form.findChild<QAction*>(u"Action"_s + command);
        // Both runs' windows are joined so the loop checks the second dialog, after a real choice,
        // exactly like the first.
        const QList<ModalAnswers::Seen> dialogs
            = RunCommandSeeing(action, { title + u"="_s + chosen }).Windows
            + RunCommandSeeing(action, { title + u"=cancel"_s }).Windows;
        QCOMPARE(dialogs.size(), 2);
        for (const ModalAnswers::Seen& seen : dialogs) {
            QVERIFY(seen.IsFileDialog);
            QCOMPARE(seen.Title, title);
            QCOMPARE(seen.NameFilters, QStringList { u"%1 (*.%2)"_s.arg(folderWord, extension) });
            QCOMPARE(seen.DefaultSuffix, extension);
            // Compared in QDir's absolute form of the user folder.
            QCOMPARE(seen.Folder, QDir(ProgramPaths::UserFolder(folderWord)).absolutePath());
            QCOMPARE(seen.InitialFileName, QString());
            QCOMPARE(seen.AcceptMode, saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            QCOMPARE(seen.FileMode, saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
            QVERIFY(!seen.Native);
            QVERIFY(!seen.PlacesShown);
            // Only the save dialogs are checked for asking before overwriting.
            if (saving)
                QVERIFY(seen.ConfirmsOverwrite);
        }
    }

    void savedGameIsTheIndexThePuzzlePathAndANul_data()
    {
        QTest::addColumn<QString>("puzzleFile");
        QTest::addColumn<int>("nextFigures");
        QTest::addColumn<QByteArray>("bytes");
        // The default puzzle has no path: index 0 for figure 1, then the NUL alone, five zero
        // bytes.
        QTest::newRow("default puzzle, figure 1") << QString() << 0 << QByteArray(5, '\0');
        // Index 2 is the third figure, still with no path before the NUL.
        QTest::newRow("default puzzle, figure 3")
            << QString() << 2 << QByteArray::fromHex("0200000000");
        QTest::newRow("puzzle file, figure 3")
            << u"p.pzl"_s << 2 << IndexBytes(2) + Folder.filePath(u"p.pzl"_s).toUtf8() + '\0';
        QTest::newRow("puzzle file with a name beyond ASCII, in UTF-8")
            << u"fïgürés ü.pzl"_s << 1
            << IndexBytes(1) + Folder.filePath(u"fïgürés ü.pzl"_s).toUtf8() + '\0';
    }

    void savedGameIsTheIndexThePuzzlePathAndANul()
    {
        QFETCH(QString, puzzleFile);
        QFETCH(int, nextFigures);
        QFETCH(QByteArray, bytes);
        TMainForm form;
        if (!puzzleFile.isEmpty()) {
            const QString path = Folder.filePath(puzzleFile);
            QVERIFY(WritePuzzle(path, 4));
            RunCommand(form.ActionLoadPuzzle, { u"Load Puzzle="_s + path });
        }
        // Each Next Figure adds one, so nextFigures is also the index saved.
        for (int step = 0; step < nextFigures; ++step)
            RunCommand(form.ActionNextFigure);
        const QString game = FreshPath(u"saved.gm"_s);
        QCOMPARE(RunCommand(form.ActionSaveGame, { u"Save Game="_s + game }),
            QStringList { u"Save Game="_s + game });
        QCOMPARE(FileBytes(game), bytes);
        QCOMPARE(form.GameName, game);
        // The fourth status panel names the game by file name only.
        QCOMPARE(StatusTexts(form).section(QLatin1Char('\n'), 3), u"Game: saved.gm"_s);

        // Back from a new game, the loaded game shows the figure it was saved at.
        RunCommand(form.ActionNewGame, { Ok });
        QCOMPARE(form.Game->FigureIndex(), 0);
        QCOMPARE(RunCommand(form.ActionLoadGame, { u"Load Game="_s + game }),
            QStringList { u"Load Game="_s + game });
        QCOMPARE(form.Game->FigureIndex(), nextFigures);
        QCOMPARE(form.GameName, game);
        QCOMPARE(
            form.Game->FileName(), puzzleFile.isEmpty() ? QString() : Folder.filePath(puzzleFile));
    }

    void loadedGameFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("onPuzzleP");
        QTest::addColumn<int>("figureIndex");

        // The window starts on the second figure of the default puzzle.
        const QByteArray p = PuzzleP.toUtf8();
        // An empty file still loads: index 0 on the default puzzle.
        QTest::newRow("empty: the first figure of the default puzzle")
            << QByteArray() << QStringList() << false << 0;
        // Bytes missing from the four-byte index count as zero, so 02 alone reads as 2.
        QTest::newRow("one byte, the rest of the index counts as zero")
            << QByteArray::fromHex("02") << QStringList() << false << 2;
        QTest::newRow("three bytes")
            << QByteArray::fromHex("020000") << QStringList() << false << 2;
        QTest::newRow("the index alone, without a NUL")
            << IndexBytes(2) << QStringList() << false << 2;
        QTest::newRow("index, path, NUL") << IndexBytes(2) + p + '\0' << QStringList() << true << 2;
        QTest::newRow("a path without its NUL ends with the file")
            << IndexBytes(3) + p << QStringList() << true << 3;
        QTest::newRow("what follows the NUL is no part of the path")
            << IndexBytes(1) + p + '\0' + "/elsewhere" << QStringList() << true << 1;
        // With four figures, 99 leaves the index at 4, one past the last, and the no-figure notice
        // is answered.
        QTest::newRow("an index beyond the end shows no figure")
            << IndexBytes(99) + p + '\0' << QStringList { Missing } << true << 4;
        QTest::newRow("a negative index shows no figure")
            << IndexBytes(0xFFFFFFFFu) + p + '\0' << QStringList { Missing } << true << 4;
    }

    void loadedGameFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, script);
        QFETCH(bool, onPuzzleP);
        QFETCH(int, figureIndex);
        // A fresh file for each row, so nothing is left from the previous one.
        const QString game = FreshPath(u"loaded.gm"_s);
        QVERIFY(WriteBytes(game, bytes));
        TMainForm form;
        // Starting on the second figure makes a load of index 0 visible as a change.
        RunCommand(form.ActionNextFigure);
        QCOMPARE(RunCommand(form.ActionLoadGame, QStringList { u"Load Game="_s + game } + script),
            QStringList { u"Load Game="_s + game } + script);
        QCOMPARE(form.GameName, game);
        // The window names the default puzzle in words, the model with an empty file name.
        QCOMPARE(form.PuzzleName, onPuzzleP ? PuzzleP : u"Default Puzzle"_s);
        QCOMPARE(form.Game->FileName(), onPuzzleP ? PuzzleP : QString());
        QCOMPARE(form.Game->FigureIndex(), figureIndex);
        // Default Puzzle is enabled only while another puzzle is loaded.
        QCOMPARE(form.ActionDefaultPuzzle->isEnabled(), onPuzzleP);
        // With no figure shown, Previous Figure leads back into the puzzle.
        QCOMPARE(form.ActionPreviousFigure->isEnabled(), figureIndex > 0);
        // The first panel counts from 1, so index 4 past the end reads Current Figure: 5.
        QCOMPARE(StatusTexts(form).section(QLatin1Char('\n'), 0, 0),
            u"Current Figure: %1"_s.arg(figureIndex + 1));
    }

    void informationBoxAndErrorBoxesSayWhatTheGameSays()
    {
        TMainForm form;
        RunCommand(form.ActionNextFigure);
        const QString missingPuzzle = Folder.filePath(u"gone.pzl"_s);
        const QString game = FreshPath(u"gone.gm"_s);
        // A game naming a puzzle file that is not there.
        QVERIFY(WriteBytes(game, IndexBytes(2) + missingPuzzle.toUtf8() + '\0'));
        QCOMPARE(RunCommand(form.ActionLoadGame, { u"Load Game="_s + game, u"Error=Ok"_s }),
            QStringList({ u"Load Game="_s + game, u"Error=Ok"_s }));
        // The game's name changes, the puzzle and its figure stay.
        QCOMPARE(form.GameName, game);
        QCOMPARE(form.PuzzleName, u"Default Puzzle"_s);
        // The figure reached with Next Figure is kept, while PendingFigureIndex holds the 2 the
        // game asked for.
        QCOMPARE(form.Game->FigureIndex(), 1);
        QCOMPARE(form.PendingFigureIndex, 2);

        // The same load again, this time keeping the windows; the error box follows the file
        // dialog.
        const auto shown
            = RunCommandSeeing(form.ActionLoadGame, { u"Load Game="_s + game, u"Error=Ok"_s });
        QCOMPARE(shown.Windows.size(), 2);
        const ModalAnswers::Seen& error = shown.Windows.at(1);
        QCOMPARE(error.Text, u"Puzzle "_s + missingPuzzle + u" does not exist!"_s);
        QCOMPARE(error.Icon, QMessageBox::Critical);
        QCOMPARE(error.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // New Puzzle asks first, then reports that its empty puzzle shows no figure.
        const auto asked = RunCommandSeeing(form.ActionNewPuzzle, { Ok, Missing });
        QCOMPARE(asked.Transcript, QStringList({ Ok, Missing }));
        const ModalAnswers::Seen& question = asked.Windows.at(0);
        QCOMPARE(question.Text, u"New Puzzle?"_s);
        QCOMPARE(question.Icon, QMessageBox::Question);
        QCOMPARE(question.Buttons, QMessageBox::Ok | QMessageBox::Cancel);
        const ModalAnswers::Seen& information = asked.Windows.at(1);
        QCOMPARE(information.Text, MissingText);
        QCOMPARE(information.Icon, QMessageBox::Information);
        QCOMPARE(information.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void saveGameOnANewPuzzleWantsThePuzzleSavedFirst()
    {
        TMainForm form;
        RunCommand(form.ActionNewPuzzle, { Ok, Missing });
        RunCommand(form.ActionAddFigure, { Ok });
        // A puzzle made by the wizard and not yet saved blocks Save Game with an error.
        const auto refused = RunCommandSeeing(form.ActionSaveGame, { u"Error=Ok"_s });
        QCOMPARE(refused.Transcript, QStringList { u"Error=Ok"_s });
        QCOMPARE(refused.Windows.at(0).Text, u"You must Save Puzzle before!"_s);
        QCOMPARE(refused.Windows.at(0).Icon, QMessageBox::Critical);
        // The refusal leaves the game unnamed.
        QCOMPARE(form.GameName, NewGame);

        // Save Puzzle neither redraws the figure nor moves the tiles; then the game can be saved.
        RunCommand(form.ActionAddFigure, { Ok });
        TTile* tile = form.Game->Tiles()[6];
        tile->MoveTo(tile->x() + 40, tile->y() + 30);
        const QList<QPoint> before = TilePositions(form);
        const QString puzzle = FreshPath(u"wizard.pzl"_s);
        RunCommand(form.ActionSavePuzzle, { u"Save Puzzle="_s + puzzle });
        QCOMPARE(TilePositions(form), before);
        QCOMPARE(form.Game->FigureIndex(), 1);
        // Two figures give a file of exactly two records.
        QCOMPARE(FileBytes(puzzle).size(), 2 * int(quadrel::FigureSize));
        const QString game = FreshPath(u"wizard.gm"_s);
        QCOMPARE(RunCommand(form.ActionSaveGame, { u"Save Game="_s + game }),
            QStringList { u"Save Game="_s + game });
        // The game holds index 1 and the path the puzzle was just saved to.
        QCOMPARE(FileBytes(game), IndexBytes(1) + puzzle.toUtf8() + '\0');
    }

    void wizardRecordsTheArrangementAndCancelLeavesItAlone()
    {
        TMainForm form;
        RunCommand(form.ActionNewPuzzle, { Ok, Missing });
        const QList<QPoint> home = TilePositions(form);
        TTile* parallelogram = form.Game->Tiles()[6];
        constexpr QPoint Moved { 150, 40 };
        parallelogram->MoveTo(parallelogram->x() + Moved.x(), parallelogram->y() + Moved.y());
        const QList<QPoint> arranged = TilePositions(form);
        // Update and Delete may be disabled on the empty puzzle, so only enabled commands are run;
        // each Cancel must leave tiles and count unchanged.
        for (QAction* command :
            { form.ActionAddFigure, form.ActionUpdateFigure, form.ActionDeleteFigure }) {
            if (command->isEnabled())
                QCOMPARE(RunCommand(command, { Cancel }), QStringList { Cancel });
            QCOMPARE(TilePositions(form), arranged);
            QCOMPARE(form.Game->FigureCount(), 0);
        }

        // Ok records the arrangement and puts the tiles back at home.
        QCOMPARE(RunCommand(form.ActionAddFigure, { Ok }), QStringList { Ok });
        QCOMPARE(form.Game->FigureCount(), 1);
        QCOMPARE(form.Game->FigureIndex(), 0);
        QCOMPARE(TilePositions(form), home);
        QVERIFY(!form.FigureImage->Picture().isNull());
        QCOMPARE(DisabledCommands(form), u"PreviousFigure NextFigure"_s);
        // The recorded figure is the home figure with entry 6 replaced by {150, 40, 0}, the
        // offsets the parallelogram was moved by.
        quadrel::TFigure expected = quadrel::HomeFigure;
        expected[6] = { Moved.x(), Moved.y(), 0 };
        QCOMPARE(form.Game->Model().Figure == expected, true);

        // Deleting the only figure leaves an empty puzzle and says so.
        QCOMPARE(
            RunCommand(form.ActionDeleteFigure, { Ok, Missing }), QStringList({ Ok, Missing }));
        QCOMPARE(form.Game->FigureCount(), 0);
        QCOMPARE(form.Game->FigureIndex(), 0);
        // With no figures Update and Delete are disabled as well.
        QCOMPARE(DisabledCommands(form), u"PreviousFigure NextFigure UpdateFigure DeleteFigure"_s);
    }

    // After a game whose index lies beyond the end, no figure is shown: Update appends the
    // arrangement, Delete removes the last figure and still shows none.
    void updateAndDeleteWhileNoFigureIsShown()
    {
        const QString game = FreshPath(u"beyond.gm"_s);
        // Index 7 with four figures lies beyond the end.
        QVERIFY(WriteBytes(game, IndexBytes(7) + PuzzleP.toUtf8() + '\0'));
        const QStringList load { u"Load Game="_s + game, Missing };
        TMainForm form;
        QCOMPARE(RunCommand(form.ActionLoadGame, load), load);
        // The index stops at 4, equal to the figure count.
        QCOMPARE(form.Game->FigureIndex(), 4);
        // Previous stays enabled; Next has nowhere to go.
        QCOMPARE(DisabledCommands(form), u"NextFigure"_s);

        // Update with no figure shown appends: five figures, and index 4 now names the new one.
        QCOMPARE(RunCommand(form.ActionUpdateFigure, { Ok }), QStringList { Ok });
        QCOMPARE(form.Game->FigureCount(), 5);
        QCOMPARE(form.Game->FigureIndex(), 4);

        // Loading the game again reads the puzzle from its file: the added figure is gone.
        QCOMPARE(RunCommand(form.ActionLoadGame, load), load);
        QCOMPARE(form.Game->FigureCount(), 4);
        // Delete with no figure shown removes the last figure, index 3; three remain and index 3
        // again lies one past the end.
        QCOMPARE(
            RunCommand(form.ActionDeleteFigure, { Ok, Missing }), QStringList({ Ok, Missing }));
        QCOMPARE(form.Game->FigureCount(), 3);
        QCOMPARE(form.Game->FigureIndex(), 3);
    }

    void previousAndNextStopAtTheEnds()
    {
        TMainForm form;
        form.show();
        // Key clicks go to the active window, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const int last = DefaultPuzzleFigureCount() - 1;
        // At the first figure neither PageUp nor a direct call moves below 0.
        QTest::keyClick(&form, Qt::Key_PageUp);
        form.ActionPreviousFigureExecute(nullptr);
        QCOMPARE(form.Game->FigureIndex(), 0);
        // Two presses more than needed, to show Next stops at the last figure.
        for (int step = 0; step < last + 2; ++step)
            QTest::keyClick(&form, Qt::Key_PageDown);
        QCOMPARE(form.Game->FigureIndex(), last);
        // A solved last figure leaves the game there.
        form.ActionNextFigureExecute(nullptr);
        QCOMPARE(form.Game->FigureIndex(), last);
        // NextFigure is the first disabled command in menu order.
        QCOMPARE(DisabledCommands(form).section(QLatin1Char(' '), 0, 0), u"NextFigure"_s);
        QTest::keyClick(&form, Qt::Key_PageUp);
        QCOMPARE(form.Game->FigureIndex(), last - 1);

        // With one figure there is nowhere to go.
        const QString single = FreshPath(u"single.pzl"_s);
        // A one-figure puzzle.
        QVERIFY(WritePuzzle(single, 1));
        RunCommand(form.ActionLoadPuzzle, { u"Load Puzzle="_s + single });
        QCOMPARE(DisabledCommands(form), u"PreviousFigure NextFigure"_s);
    }

    void overwritingAGameIsAskedFirst()
    {
        TMainForm form;
        const QString game = FreshPath(u"kept.gm"_s);
        // Three bytes that must survive a declined overwrite.
        QVERIFY(WriteBytes(game, "old"));
        RunCommand(form.ActionNextFigure);
        // Choose the file, answer No to the overwrite question, then cancel the dialog that stays
        // open.
        const QStringList declined { u"Save Game="_s + game, u"Save Game=No"_s,
            u"Save Game=cancel"_s };
        QCOMPARE(RunCommand(form.ActionSaveGame, declined), declined);
        QCOMPARE(FileBytes(game), QByteArray("old"));
        QCOMPARE(form.GameName, NewGame);
        const QStringList confirmed { u"Save Game="_s + game, u"Save Game=Yes"_s };
        QCOMPARE(RunCommand(form.ActionSaveGame, confirmed), confirmed);
        // Index 1 and the NUL, with no path for the default puzzle.
        QCOMPARE(FileBytes(game), QByteArray::fromHex("0100000000"));
    }

    // The dialog itself refuses a folder that does not exist, and stays open.
    void savingIntoAMissingFolderIsRefused()
    {
        TMainForm form;
        const QString path = Folder.filePath(u"no such folder/g.gm"_s);
        // Ok answers the warning, then cancel closes the dialog.
        const QStringList refused { u"Save Game="_s + path, u"Save Game=Ok"_s,
            u"Save Game=cancel"_s };
        const auto run = RunCommandSeeing(form.ActionSaveGame, refused);
        QCOMPARE(run.Transcript, refused);
        QCOMPARE(run.Windows.at(1).Icon, QMessageBox::Warning);
        // The warning begins with the path and a line break.
        QVERIFY(run.Windows.at(1).Text.startsWith(path + u"\n"_s));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(form.GameName, NewGame);
    }

    // A bare name goes into the Games folder with the game's extension, and comes back from it.
    void typedNameLandsInTheGamesFolder()
    {
        // The process id keeps runs that share one Games folder apart.
        const QString name = u"commands-test-%1"_s.arg(::getpid());
        const QString expected = ProgramPaths::UserFolder(u"Games"_s) + u"/"_s + name + u".gm"_s;
        // The Games folder lies outside the temporary folder, so old files are removed before and
        // after.
        QFile::remove(expected);
        TMainForm form;
        RunCommand(form.ActionNextFigure);
        // A bare name, without folder or extension.
        RunCommand(form.ActionSaveGame, { u"Save Game="_s + name });
        const QByteArray saved = FileBytes(expected);
        QCOMPARE(saved, QByteArray::fromHex("0100000000"));
        QCOMPARE(form.GameName, expected);

        RunCommand(form.ActionNewGame, { Ok });
        RunCommand(form.ActionLoadGame, { u"Load Game="_s + name });
        QCOMPARE(form.Game->FigureIndex(), 1);
        QCOMPARE(form.GameName, expected);
        // Removes the file, which the temporary folder would not clean up.
        QFile::remove(expected);
    }

    // Nothing a failed read or write touches: names, indexes, the figure and the commands.
    void fileErrorsKeepNamesAndIndexes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // /proc takes no new files, not even from root; /proc/self/mem cannot be read from 0.
        QTest::newRow("Save Game") << u"SaveGame"_s << u"/proc/quadrel-test.gm"_s
                                   << u"Cannot create file /proc/quadrel-test.gm."_s;
        QTest::newRow("Save Puzzle") << u"SavePuzzle"_s << u"/proc/quadrel-test.pzl"_s
                                     << u"Cannot create file /proc/quadrel-test.pzl."_s;
        QTest::newRow("Load Game")
            << u"LoadGame"_s << u"unreadable.gm"_s << u"Cannot open file %1."_s;
        QTest::newRow("Load Puzzle")
            << u"LoadPuzzle"_s << u"unreadable.pzl"_s << u"Cannot open file %1."_s;
    }

    void fileErrorsKeepNamesAndIndexes()
    {
        QFETCH(QString, command);
        QFETCH(QString, path);
        QFETCH(QString, message);
        // Relative rows become links in the test's folder to /proc/self/mem; absolute /proc paths
        // are used as given.
        if (!path.startsWith(QLatin1Char('/'))) {
            path = FreshPath(path);
            QVERIFY(QFile::link(u"/proc/self/mem"_s, path));
            // The message names the link, not its target.
            message = message.arg(path);
        }
        // A game on the puzzle file, loaded at its third figure.
        const QString game = FreshPath(u"before.gm"_s);
        QVERIFY(WriteBytes(game, IndexBytes(2) + PuzzleP.toUtf8() + '\0'));
        TMainForm form;
        RunCommand(form.ActionLoadGame, { u"Load Game="_s + game });
        QCOMPARE(form.Game->FigureIndex(), 2);
        const QString disabled = DisabledCommands(form);
        const QPixmap figure = form.FigureImage->Picture();

        QAction* action = form.findChild<QAction*>(u"Action"_s + command);
        // The second answer closes the error box, titled with the program's name.
        const QStringList script { action->text() + u"="_s + path,
            u"Classic Quadrelic Duvarar=Ok"_s };
        const auto failed = RunCommandSeeing(action, script);
        QCOMPARE(failed.Transcript, script);
        QCOMPARE(failed.Windows.at(1).Text, message);
        QCOMPARE(failed.Windows.at(1).Icon, QMessageBox::Critical);

        // Choosing a puzzle leaves the game whether or not the puzzle loads.
        QCOMPARE(form.GameName, command == u"LoadPuzzle"_s ? NewGame : game);
        // Load Puzzle drops the pending index to 0 even when the load fails.
        QCOMPARE(form.PendingFigureIndex, command == u"LoadPuzzle"_s ? 0 : 2);
        QCOMPARE(form.PuzzleName, PuzzleP);
        QCOMPARE(form.Game->FigureIndex(), 2);
        QCOMPARE(DisabledCommands(form), disabled);
        // Compared pixel by pixel through QImage.
        QCOMPARE(form.FigureImage->Picture().toImage(), figure.toImage());
        // The model agrees with the window: still the puzzle that is shown.
        QCOMPARE(form.Game->FileName(), PuzzleP);
    }

    // A game file may name anything as its puzzle. Whatever is no puzzle is refused with a
    // word, at once, and the game goes on with the puzzle it had.
    void puzzlesThatAreNoPuzzleFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << u"pipe"_s << u"Cannot open file %1."_s;
        QTest::newRow("endless device") << u"/dev/zero"_s << u"Cannot open file %1."_s;
        QTest::newRow("over the size limit") << u"huge"_s << u"%1 is not a puzzle file."_s;
        QTest::newRow("random bytes") << u"noise"_s << u"%1 is not a puzzle file."_s;
    }

    void puzzlesThatAreNoPuzzleFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // Any other kind is a path used as it stands, such as /dev/zero.
        QString puzzle = kind;
        if (kind == u"pipe"_s) {
            puzzle = FreshPath(u"pipe.pzl"_s);
            // A FIFO that no process writes to.
            QVERIFY(::mkfifo(QFile::encodeName(puzzle).constData(), 0666) == 0);
        } else if (kind == u"huge"_s) {
            puzzle = FreshPath(u"huge.pzl"_s);
            QFile file(puzzle);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 1 << 30 is 1073741824 bytes, above the size the loader accepts.
            QVERIFY(file.resize(qint64 { 1 } << 30));
        } else if (kind == u"noise"_s) {
            puzzle = FreshPath(u"noise.pzl"_s);
            QByteArray bytes;
            // Seeded with 700, each step multiplies and adds modulo 2^32 and keeps the top 8 bits,
            // so every run writes the same 700 bytes.
            std::uint32_t state = 700;
            for (int i = 0; i < 700; ++i) {
                state = state * 1103515245u + 12345u;
                bytes.append(static_cast<char>(state >> 24));
            }
            QVERIFY(WriteBytes(puzzle, bytes));
        }
        const QString game = FreshPath(u"names-no-puzzle.gm"_s);
        // A game at index 0 naming the file that is no puzzle.
        QVERIFY(WriteBytes(game, IndexBytes(0) + puzzle.toUtf8() + '\0'));
        const QString loaded = FreshPath(u"loaded.gm"_s);
        // The starting state: the third figure of PuzzleP.
        QVERIFY(WriteBytes(loaded, IndexBytes(2) + PuzzleP.toUtf8() + '\0'));
        TMainForm form;
        RunCommand(form.ActionLoadGame, { u"Load Game="_s + loaded });
        const QString disabled = DisabledCommands(form);
        const QPixmap figure = form.FigureImage->Picture();

        const QStringList script { u"Load Game="_s + game, u"Classic Quadrelic Duvarar=Ok"_s };
        const auto failed = RunCommandSeeing(form.ActionLoadGame, script);
        QCOMPARE(failed.Transcript, script);
        QCOMPARE(failed.Windows.at(1).Text, message.arg(puzzle));
        QCOMPARE(form.PuzzleName, PuzzleP);
        QCOMPARE(form.Game->FileName(), PuzzleP);
        // PuzzleP's four figures are kept, not replaced by what was read.
        QCOMPARE(form.Game->FigureCount(), 4);
        QCOMPARE(form.Game->FigureIndex(), 2);
        QCOMPARE(DisabledCommands(form), disabled);
        QCOMPARE(form.FigureImage->Picture().toImage(), figure.toImage());
        // Removes only the files made in the test's folder, leaving /dev/zero alone.
        if (puzzle.startsWith(Folder.path()))
            QFile::remove(puzzle);
    }

private:
    // A name in the test's folder where no file lies yet.
    QString FreshPath(const QString& name) const
    {
        const QString path = Folder.filePath(name);
        // The result of remove is ignored, since a name with no file yet is also what is wanted.
        QFile::remove(path);
        return path;
    }

    static bool WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A short write counts as failure; the file is closed when it goes out of scope.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // QTemporaryDir removes the folder and its files when the test object is destroyed.
    QTemporaryDir Folder;
    QString PuzzleP;
};

QTEST_MAIN(GameCommandsTest)
#include "GameCommandsTest.moc"
