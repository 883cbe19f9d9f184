// SPDX-License-Identifier: GPL-3.0-or-later
// The game without the puzzle that comes with it, missing or unreadable: it says what is missing
// and where it was looked for, shows the starting square, offers only the commands that make
// sense, and the Puzzle Wizard makes a puzzle of the player's own. The game looks for its puzzle
// beside the program, so each case runs in a copy of this test in a folder of its own.
#include "GameCommandsSupport.h"
#include "TTile.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Set in the copies only: what the start-up box is expected to say.
const char* const ExpectedProblem = "QUADREL_EXPECTED_PROBLEM";

} // namespace

class MissingDefaultPuzzleTest : public QObject {
    Q_OBJECT
private slots:
    void startsAPuzzleOfThePlayersOwnAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("defaultPuzzle"); // "none", or the file's bytes
        QTest::addColumn<QString>("problem"); // <dat> stands for where it was looked for
        QTest::newRow("missing") << QByteArray(
            "none") << u"The puzzle that comes with the game was not found at <dat>."_s;
        QTest::newRow("not a puzzle")
            << QByteArray(700, '\xff') << u"<dat> is not a puzzle file."_s;
    }

    void startsAPuzzleOfThePlayersOwnAndSaysWhy()
    {
        QFETCH(QByteArray, defaultPuzzle);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy
            = folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        const QString dat = folder.filePath(u"quadrel.dat"_s);
        if (defaultPuzzle != "none") {
            QFile file(dat);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(defaultPuzzle);
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ExpectedProblem), problem.replace(u"<dat>"_s, dat));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(copy, { u"startsWithoutTheDefaultPuzzle"_s });
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitCode() == 0
                && output.contains(
                    u"PASS   : MissingDefaultPuzzleTest::startsWithoutTheDefaultPuzzle"_s),
            qPrintable(output));
    }

    // Runs in the copies, which have no default puzzle or one that cannot be read.
    void startsWithoutTheDefaultPuzzle()
    {
        const QString problem = qEnvironmentVariable(ExpectedProblem);
        if (problem.isEmpty())
            QSKIP("runs in a copy of the test without the default puzzle");
        auto answers = std::make_unique<ModalAnswers>(QStringList { u"Error=Ok"_s });
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // One box, once the window is up, and not "Figure does not exist!" besides.
        QTRY_COMPARE(answers->Transcript(), QStringList { u"Error=Ok"_s });
        RunEventLoopUntilIdle();
        QCOMPARE(answers->Transcript(), QStringList { u"Error=Ok"_s });
        QCOMPARE(answers->Answered.at(0).Icon, QMessageBox::Critical);
        QCOMPARE(answers->Answered.at(0).Text,
            problem
                + u"\n\nA new puzzle has been started instead: make figures of your own with the "
                  "Puzzle Wizard."_s);
        answers.reset();

        QCOMPARE(form.PuzzleName(), u"New Puzzle"_s);
        QCOMPARE(form.Game()->FigureCount(), 0);
        QCOMPARE(DisabledCommands(form), u"PreviousFigure NextFigure UpdateFigure DeleteFigure"_s);
        QVERIFY(!form.Session().HasUnsavedChanges());

        // The starting square: every tile its real size, inside the play area, around its middle.
        QRect square;
        for (const TTile* tile : form.Game()->Tiles()) {
            QVERIFY(tile->width() > 0 && tile->height() > 0);
            QVERIFY(form.PlayPanel()->rect().contains(tile->geometry()));
            square |= tile->geometry();
        }
        QVERIFY(std::abs(square.center().x() - form.PlayPanel()->rect().center().x()) <= 2);
        QVERIFY(std::abs(square.center().y() - form.PlayPanel()->rect().center().y()) <= 2);

        // The Puzzle Wizard records the arrangement and saves a puzzle of the player's own.
        QCOMPARE(RunCommand(ActionOf(form, "ActionAddFigure"), { u"Confirmation=Ok"_s }),
            QStringList { u"Confirmation=Ok"_s });
        QCOMPARE(form.Game()->FigureCount(), 1);
        QCOMPARE(DisabledCommands(form), u"PreviousFigure NextFigure"_s);
        QTemporaryDir saved;
        const QString own = saved.filePath(u"own.pzl"_s);
        RunCommand(ActionOf(form, "ActionSavePuzzle"), { u"Save Puzzle="_s + own });
        QCOMPARE(FileBytes(own).size(), static_cast<qsizetype>(quadrel::FigureSize));

        // Default Puzzle, chosen again, says where it looked and keeps the player's puzzle.
        const QStringList again { u"Confirmation=Ok"_s, u"Error=Ok"_s };
        if (!QFile::exists(DefaultPuzzlePath())) {
            QCOMPARE(RunCommand(ActionOf(form, "ActionDefaultPuzzle"), again), again);
            QCOMPARE(form.PuzzleName(), own);
        }
    }
};

QTEST_MAIN(MissingDefaultPuzzleTest)
#include "MissingDefaultPuzzleTest.moc"
