// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle Wizard work that is not saved, as the player meets it: the mark in the title, the
// question before a command would lose the work, and the work kept when the game has to end
// without asking, offered back at the next start.
#include "GameCommandsSupport.h"

#include <QDir>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Each script entry is a dialog's title, then "=", then the answer given there; Question is the
// title of the box that asks about unsaved work, so rows complete it with a button name such as
// Save, Discard or Cancel.
const QString Ok = u"Confirmation=Ok"_s;
const QString Missing = u"Information=Ok"_s;
const QString Question = ApplicationTitle + u"="_s;

// What the desktop shows as the window's title.
QString ShownTitle(const TMainForm& form)
{
    // windowHandle() stays null until the widget has been shown, so every caller shows the form
    // before reading the title.
    return form.windowHandle()->title();
}

QString RecoveryFolder()
{
    // A new puzzle has no file of its own, so its recovery file goes here (the "<data>" rows
    // below); init empties this folder so that a file left by an earlier test cannot make a later
    // start ask the restore question.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

int FigureCountOf(const QString& path)
{
    // FileBytes reports a file it cannot read as "<unreadable>", which becomes -1: a missing
    // saved.pzl, or the folder put in P's place. Otherwise the size is divided by the figure size,
    // so P as written in init gives 4 and, after one added figure, 5.
    const QByteArray bytes = FileBytes(path);
    return bytes == "<unreadable>" ? -1 : static_cast<int>(bytes.size() / quadrel::FigureSize);
}

} // namespace

class UnsavedWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Every test keeps its files in this temporary folder, so nothing can run if it was not
    // created.
    void initTestCase() { QVERIFY(Folder.isValid()); }

    // Runs before each test function and each data row. A row may have turned P into a folder or
    // written saved.pzl, so the folder is rebuilt and P is written fresh with 4 figures; otherwise
    // FigureCountOf(Saved()) would count a file left by the previous row.
    void init()
    {
        QDir(Folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(Folder.path()));
        QVERIFY(WritePuzzle(PuzzleP(), 4));
        QDir(RecoveryFolder()).removeRecursively();
    }

    // The title carries "*" exactly while the session holds unsaved changes. A fresh new puzzle is
    // unmarked, an added figure marks it, a save clears it, a deletion marks it again, and
    // discarding through Load Puzzle clears it.
    void titleMarksUnsavedWorkInStepWithTheSession()
    {
        TMainForm form;
        form.show();
        QCOMPARE(ShownTitle(form), ApplicationTitle);
        RunCommand(ActionOf(form, "ActionNewPuzzle"), { Ok, Missing });
        QCOMPARE(ShownTitle(form), ApplicationTitle);
        RunCommand(ActionOf(form, "ActionAddFigure"), { Ok });
        QCOMPARE(ShownTitle(form), ApplicationTitle + u"*"_s);
        RunCommand(ActionOf(form, "ActionSavePuzzle"), { u"Save Puzzle="_s + Saved() });
        QCOMPARE(ShownTitle(form), ApplicationTitle);
        RunCommand(ActionOf(form, "ActionDeleteFigure"), { Ok, Missing });
        QCOMPARE(ShownTitle(form), ApplicationTitle + u"*"_s);
        // With unsaved work, Load Puzzle asks first; Discard lets the load dialog open P.
        // RunCommand returns the transcript, and its equality with the script shows that no other
        // dialog appeared.
        const QStringList discard { Question + u"Discard"_s, u"Load Puzzle="_s + PuzzleP() };
        QCOMPARE(RunCommand(ActionOf(form, "ActionLoadPuzzle"), discard), discard);
        QCOMPARE(ShownTitle(form), ApplicationTitle);
    }

    void commandsThatWouldLoseTheWorkAsk_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("stillUnsaved");
        // Figures in the files afterwards: the puzzle file P (4 before the test) and the file
        // the Save Puzzle dialog chose (-1: none).
        QTest::addColumn<int>("figuresInP");
        QTest::addColumn<int>("figuresSaved");

        const QString save = Question + u"Save"_s;
        const QString discard = Question + u"Discard"_s;
        const QString cancel = Question + u"Cancel"_s;
        // "<S>" is replaced with the real saved.pzl path in the test function before the
        // transcript is compared.
        const QString saveAs = u"Save Puzzle=<S>"_s;
        QTest::newRow("new puzzle: New Puzzle, Cancel")
            << u"new"_s << u"NewPuzzle"_s << QStringList { Ok, cancel } << true << true << 4 << -1;
        // A new puzzle has no file, so Save opens the Save Puzzle dialog. The two figures from
        // MakeChanges land in saved.pzl, and the Load Game dialog is then cancelled, leaving the
        // window open and nothing unsaved.
        QTest::newRow("new puzzle: Load Game, saved under a chosen name")
            << u"new"_s << u"LoadGame"_s << QStringList { save, saveAs, u"Load Game=cancel"_s }
            << true << false << 4 << 2;
        QTest::newRow("new puzzle: Exit, save dialog cancelled")
            << u"new"_s << u"Exit"_s << QStringList { Ok, save, u"Save Puzzle=cancel"_s } << true
            << true << 4 << -1;
        QTest::newRow("new puzzle: close box, Discard")
            << u"new"_s << u"close"_s << QStringList { Ok, discard } << false << true << 4 << -1;
        QTest::newRow("new puzzle: Exit, Cancel")
            << u"new"_s << u"Exit"_s << QStringList { Ok, cancel } << true << true << 4 << -1;
        // Saving a loaded puzzle writes to P itself without a dialog: P goes from 4 to 5 figures
        // and the exit goes ahead.
        QTest::newRow("file: Exit, saved to the puzzle file")
            << u"file"_s << u"Exit"_s << QStringList { Ok, save } << false << false << 5 << -1;
        QTest::newRow("file: Default Puzzle, saved to the puzzle file")
            << u"file"_s << u"DefaultPuzzle"_s << QStringList { Ok, save } << true << false << 5
            << -1;
        // The puzzle file's place is taken by a folder: the save fails and nothing goes on.
        QTest::newRow("file: Default Puzzle, the save fails")
            << u"unwritable"_s << u"DefaultPuzzle"_s << QStringList { Ok, save, Question + u"Ok"_s }
            << true << true << -1 << -1;
        // New Game gets only the confirmation and no question about the puzzle, and the work stays
        // unsaved.
        QTest::newRow("file: New Game asks nothing")
            << u"file"_s << u"NewGame"_s << QStringList { Ok } << true << true << 4 << -1;
    }

    void commandsThatWouldLoseTheWorkAsk()
    {
        QFETCH(QString, start);
        QFETCH(QString, command);
        QFETCH(QStringList, script);
        QFETCH(bool, windowOpen);
        QFETCH(bool, stillUnsaved);
        QFETCH(int, figuresInP);
        QFETCH(int, figuresSaved);
        script.replaceInStrings(u"<S>"_s, Saved());

        TMainForm form;
        form.show();
        // A real, exposed window is needed for the close-box row and for modal dialogs to open
        // over the form.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MakeChanges(form, start);
        // Taken after the changes, so that a cancelled command can be shown to leave the position
        // and the figure count as they were.
        const int figureIndex = form.Game()->FigureIndex();
        const int figureCount = form.Game()->FigureCount();
        // P is swapped for a folder only after MakeChanges has loaded it, so the load succeeds and
        // only the later save meets the folder.
        if (start == u"unwritable"_s) {
            QVERIFY(QFile::remove(PuzzleP()));
            QVERIFY(QDir().mkdir(PuzzleP()));
        }

        // Set up before the command, because its dialogs open and must be answered before
        // trigger() or close() returns.
        ModalAnswers answers(script);
        // "close" goes through the window's close request, as the title-bar close box does,
        // instead of an action.
        if (command == u"close"_s)
            form.windowHandle()->close();
        else
            ActionOf(form, qPrintable(u"Action"_s + command))->trigger();

        QCOMPARE(answers.Transcript(), script);
        QCOMPARE(form.isVisible(), windowOpen);
        QCOMPARE(form.Session().HasUnsavedChanges(), stillUnsaved);
        QCOMPARE(FigureCountOf(PuzzleP()), figuresInP);
        QCOMPARE(FigureCountOf(Saved()), figuresSaved);
        // New Game is left out here, since only its unsaved flag is checked.
        if (stillUnsaved && command != u"NewGame"_s) {
            // The work is still there as it was.
            QCOMPARE(form.Game()->FigureIndex(), figureIndex);
            QCOMPARE(form.Game()->FigureCount(), figureCount);
        }
    }

    void anEndWithoutQuestionsKeepsTheWorkForTheNextStart_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("recoveryFile");
        // A file-backed puzzle keeps its recovery file next to P, while a new puzzle uses a fixed
        // name in the data folder.
        const QString beside = u"<P>.recovery"_s;
        const QString inData = u"<data>/Unsaved Puzzle.pzl.recovery"_s;
        QTest::newRow("new puzzle, restored") << u"new"_s << u"Yes"_s << inData;
        QTest::newRow("new puzzle, discarded") << u"new"_s << u"Discard"_s << inData;
        QTest::newRow("new puzzle, asked again later") << u"new"_s << u"Cancel"_s << inData;
        QTest::newRow("puzzle file, restored") << u"file"_s << u"Yes"_s << beside;
        QTest::newRow("puzzle file, discarded") << u"file"_s << u"Discard"_s << beside;
    }

    void anEndWithoutQuestionsKeepsTheWorkForTheNextStart()
    {
        QFETCH(QString, start);
        QFETCH(QString, answer);
        QFETCH(QString, recoveryFile);
        recoveryFile.replace(u"<P>"_s, PuzzleP()).replace(u"<data>"_s, RecoveryFolder());

        // The model's raw figure bytes, so that the recovery file can be compared with them byte
        // for byte.
        QByteArray figures;
        {
            // Scoped so that this form is destroyed before the next one starts, which then sees
            // only what was left on disk.
            TMainForm ended;
            ended.show();
            MakeChanges(ended, start);
            figures = QByteArray(
                reinterpret_cast<const char*>(ended.Session().Model().Figures.Bytes().data()),
                static_cast<qsizetype>(ended.Session().Model().Figures.Bytes().size()));
            // The session ends, or the system asks the game to stop.
            ended.CloseWithoutQuestion();
            QVERIFY(!ended.isVisible());
        }
        QCOMPARE(FileBytes(recoveryFile), figures);
        // The player's own puzzle file is left as it was.
        QCOMPARE(FigureCountOf(PuzzleP()), 4);

        {
            // Set up before the form is constructed, because the restore question comes at start;
            // QTRY_COMPARE waits for it to appear through the event loop.
            ModalAnswers answers({ Question + answer });
            TMainForm next;
            next.show();
            QTRY_COMPARE(answers.Transcript(), QStringList { Question + answer });
            // The restore question offers Yes, Discard and Cancel.
            QCOMPARE(answers.Answered.at(0).Buttons,
                QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel);
            const bool restored = answer == u"Yes"_s;
            QCOMPARE(next.Session().HasUnsavedChanges(), restored);
            QCOMPARE(ShownTitle(next), ApplicationTitle + (restored ? u"*"_s : QString()));
            if (restored) {
                // A restored new puzzle is named "New Puzzle" and a restored file keeps P's path;
                // a declined restore starts with "Default Puzzle".
                QCOMPARE(next.PuzzleName(), start == u"new"_s ? u"New Puzzle"_s : PuzzleP());
                QCOMPARE(next.Game()->FigureCount(),
                    static_cast<int>(figures.size() / quadrel::FigureSize));
            } else {
                QCOMPARE(next.PuzzleName(), u"Default Puzzle"_s);
            }
            // Only Cancel keeps the work for another start.
            QCOMPARE(QFile::exists(recoveryFile), answer == u"Cancel"_s);
        }
        // After Cancel the file is still there, so a third start asks again; this time Discard
        // removes it, and the form asks without being shown.
        if (answer == u"Cancel"_s) {
            ModalAnswers again({ Question + u"Discard"_s });
            TMainForm third;
            QTRY_COMPARE(again.Transcript(), QStringList { Question + u"Discard"_s });
            QVERIFY(!QFile::exists(recoveryFile));
        }
    }

    // With nothing unsaved, the end writes no .recovery or .note file. RunEventLoopUntilIdle gives
    // a question time to appear before the empty transcript is asserted.
    void anEndWithNothingUnsavedLeavesNothingBehind()
    {
        {
            TMainForm ended;
            ended.show();
            RunCommand(ActionOf(ended, "ActionNewPuzzle"), { Ok, Missing });
            ended.CloseWithoutQuestion();
        }
        QVERIFY(QDir(RecoveryFolder()).entryList({ u"*.recovery"_s, u"*.note"_s }).isEmpty());
        ModalAnswers answers({});
        TMainForm next;
        RunEventLoopUntilIdle();
        QCOMPARE(answers.Transcript(), QStringList {});
    }

private:
    QString PuzzleP() const { return Folder.filePath(u"p.pzl"_s); }
    QString Saved() const { return Folder.filePath(u"saved.pzl"_s); }

    // A new puzzle with two figures recorded, or puzzle file P with a fifth figure added.
    void MakeChanges(TMainForm& form, const QString& start)
    {
        // A new puzzle gets one figure here and one more at 245, giving the 2 figures counted in
        // saved.pzl; P starts with 4 and ends with 5.
        if (start == u"new"_s) {
            RunCommand(ActionOf(form, "ActionNewPuzzle"), { Ok, Missing });
            RunCommand(ActionOf(form, "ActionAddFigure"), { Ok });
        } else {
            RunCommand(ActionOf(form, "ActionLoadPuzzle"), { u"Load Puzzle="_s + PuzzleP() });
        }
        RunCommand(ActionOf(form, "ActionAddFigure"), { Ok });
        // Every caller depends on starting from unsaved work.
        QVERIFY(form.Session().HasUnsavedChanges());
    }

    QTemporaryDir Folder;
};

QTEST_MAIN(UnsavedWorkTest)
#include "UnsavedWorkTest.moc"
