// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress in the game's window: the Play menu, the Figures window going to a
// figure, each solve recorded and praised with the best time, the progress file surviving
// damage, and Continue leading back to where the player left the puzzle.
#include "MainFormAccess.h"
#include "FigureBrowser.h"
#include "FigureGridView.h"
#include "ProgressFile.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TTile.h"
#include "WidgetTestSupport.h"

#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The starting square with the parallelogram set apart: the tiles do not cover it as laid out.
constexpr quadrel::TFigure ApartFigure { {
    { 0, 0, 0 },
    { 64, 0, 0 },
    { 0, 64, 315 },
    { 64, 0, 45 },
    { 32, 0, 0 },
    { 64, 64, 45 },
    { 200, 0, 0 },
} };

// Concatenates the fixed-size encoded record of each figure in the order given, so three figures
// give 3 * quadrel::FigureSize bytes back to back. This is the byte layout that ShowPuzzle hands
// to Figures.Assign.
std::vector<std::uint8_t> PuzzleOf(std::initializer_list<quadrel::TFigure> figures)
{
    std::vector<std::uint8_t> bytes;
    for (const quadrel::TFigure& figure : figures) {
        std::array<std::uint8_t, quadrel::FigureSize> record {};
        quadrel::EncodeFigure(figure, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// Picks the largest rectangle of the tile's mask by area and returns its centre, so the click
// lands on a point the mask covers rather than anywhere in the bounding rectangle. Only a strictly
// larger area replaces the current choice, so among equal runs the first one found wins.
QPoint GrabPoint(const TTile* tile)
{
    QRect widest;
    for (const QRect& run : tile->mask())
        if (run.width() * run.height() > widest.width() * widest.height())
            widest = run;
    return widest.center();
}

// What the praise box showed and where, closed with OK as soon as it is seen.
struct SeenPraise {
    // Set only by the poll, once a visible message box has been found; tests check it before
    // trusting Title, Text or Geometry.
    bool Seen = false;
    QString Title;
    QString Text;
    QRect Geometry;
    // Lives inside the record, so polling ends when the last shared_ptr to the record goes away.
    QTimer Poll;
};

// Starts a 10 ms poll that is already running before the solving click. The first time the active
// modal widget is a visible QMessageBox, it copies the box's title, text and frame, stops, and
// answers OK. Ticks before the box appears do nothing.
std::shared_ptr<SeenPraise> AnswerNextPraise()
{
    constexpr int PollInterval = 10;
    auto seen = std::make_shared<SeenPraise>();
    // The lambda holds only a weak_ptr. A shared_ptr captured in the timer's own connection would
    // make the record keep itself alive through its member timer.
    const std::weak_ptr<SeenPraise> watch = seen;
    QObject::connect(&seen->Poll, &QTimer::timeout, [watch] {
        const auto record = watch.lock();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!record || !box || !box->isVisible())
            return;
        record->Seen = true;
        record->Title = box->windowTitle();
        record->Text = box->text();
        record->Geometry = box->frameGeometry();
        // Stopping before the click means this record answers one box only, the next praise.
        record->Poll.stop();
        // Clicking OK closes the box, so the code that showed it can carry on and the test regains
        // control.
        box->button(QMessageBox::Ok)->click();
    });
    seen->Poll.start(PollInterval);
    return seen;
}

// An unopenable or missing file reads as an empty array, which compares unequal to any non-empty
// expected content.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, because the progress path's folder may not exist yet after init
// has removed the files. QVERIFY here returns only from this helper.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Reads the progress file from disk at its default path, independent of the form, so checks see
// what was actually written. encodeName turns the QString path into the local 8-bit form that the
// loader's std::string takes.
quadrel::Progress SavedProgress()
{
    return quadrel::LoadProgressFile(QFile::encodeName(PlayerProgress::DefaultPath()).toStdString())
        .Loaded;
}

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private:
    // Replaced by OpenForm and destroyed by cleanup or form.reset(); tests reset it to end a
    // session, as quitting the game would.
    std::unique_ptr<TMainForm> form;
    // The figure clock, in milliseconds, as the test sets it.
    std::int64_t clockNow = 0;

    // Dereferences without a check, so call this only after OpenForm.
    TGame& Game() { return *form->Game(); }

    // Installs the test clock before show(), so every time measured in the window comes from
    // clockNow. Waiting for exposure lets later mouse and key events reach a mapped window.
    void OpenForm()
    {
        form = std::make_unique<TMainForm>();
        form->Session().SetClock([this] { return clockNow; });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // A puzzle of the given figures at its first figure, as New Game shows it.
    void ShowPuzzle(std::initializer_list<quadrel::TFigure> figures)
    {
        // Replaces the figures and then runs New Game, so play restarts at figure 0 of this
        // puzzle.
        Game().Model().Figures.Assign(PuzzleOf(figures));
        form->ActionNewGameExecute(nullptr);
    }

    // Solves the current figure (the starting square) after the given time.
    std::shared_ptr<SeenPraise> SolveAfter(int seconds)
    {
        // Moves the figure clock forward before the click, e.g. 75 seconds adds 75000 ms, which
        // becomes the solve time the praise and progress file report.
        clockNow += std::int64_t { seconds } * 1000;
        const auto praise = AnswerNextPraise();
        TTile* tile = Game().SelectedTile();
        // GrabPoint is in the tile's coordinates; mapTo turns it into form coordinates, which the
        // window-handle mouse events take. Press and release at one point make a click with no
        // drag.
        const QPoint at = tile->mapTo(form.get(), GrabPoint(tile));
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
        return praise;
    }

    // Ctrl+B is the Browse Figures shortcut checked in playMenuFollowsTheGameMenu. Returns null if
    // no browser was found or it never got exposed, so callers QVERIFY the pointer.
    FigureBrowser* OpenBrowser()
    {
        QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
        auto* browser = form->findChild<FigureBrowser*>();
        if (browser && !QTest::qWaitForWindowExposed(browser))
            return nullptr;
        return browser;
    }

private slots:
    // Removes the progress file and its .bad copy before each test, so solve counts, best times
    // and damage handling start from nothing.
    void init()
    {
        QFile::remove(PlayerProgress::DefaultPath());
        QFile::remove(PlayerProgress::DefaultPath() + u".bad"_s);
    }
    // Destroys the form after each test; the next OpenForm builds a fresh one.
    void cleanup() { form.reset(); }

    // Play must be the second menu, right after Game, and Browse Figures its first action.
    void playMenuFollowsTheGameMenu()
    {
        OpenForm();
        const QList<QAction*> menus = form->menuBar()->actions();
        QVERIFY(menus.size() > 2);
        QCOMPARE(menus[0]->text(), u"&Game"_s);
        QCOMPARE(menus[1]->text(), u"&Play"_s);
        QCOMPARE(menus[1]->menu(), MenuOf(*form, "PlayMnu"));
        QCOMPARE(MenuOf(*form, "PlayMnu")->actions().value(0), ActionOf(*form, "ActionBrowseFigures"));
        QCOMPARE(ActionOf(*form, "ActionBrowseFigures")->text(), u"Browse Figures"_s);
        QCOMPARE(ActionOf(*form, "ActionBrowseFigures")->shortcut(), QKeySequence(u"Ctrl+B"_s));
    }

    // From row 0 of three figures, two Right presses reach row 2 and Return opens it. The game
    // must then look as it would after Next Figure twice: last figure shown, Previous enabled,
    // Next disabled. QTRY_VERIFY allows the browser to disappear only after events are processed.
    void browserGoesToTheChosenFigureAsNextFigureWould()
    {
        OpenForm();
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure, quadrel::HomeFigure });
        FigureBrowser* browser = OpenBrowser();
        QVERIFY(browser);
        QCOMPARE(browser->View()->currentIndex().row(), 0);
        QTest::keyClick(browser->View(), Qt::Key_Right);
        QTest::keyClick(browser->View(), Qt::Key_Right);
        QTest::keyClick(browser->View(), Qt::Key_Return);
        QCOMPARE(Game().FigureIndex(), 2);
        QVERIFY(Game().Model().FigureShown);
        QVERIFY(ActionOf(*form, "ActionPreviousFigure")->isEnabled());
        QVERIFY(!ActionOf(*form, "ActionNextFigure")->isEnabled());
        QTRY_VERIFY(!form->findChild<FigureBrowser*>());
    }

    // Each row solves the home figure once per listed time. lastBestLine is the praise's last line
    // after the final solve, and best the stored best in ms. For 75, 80, 30: 80 is slower than 75,
    // but 30 beats it, so the final line says New best time! and best becomes 30000.
    void eachSolveIsRecordedAndPraisedWithTheBestTime_data()
    {
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<QString>("lastBestLine");
        QTest::addColumn<qint64>("best");
        QTest::newRow("first solve") << QList<int> { 75 } << u"Best: 0:01:15"_s << 75'000LL;
        QTest::newRow("slower the second time")
            << QList<int> { 75, 80 } << u"Best: 0:01:15"_s << 75'000LL;
        QTest::newRow("faster the third time")
            << QList<int> { 75, 80, 30 } << u"New best time!"_s << 30'000LL;
    }
    void eachSolveIsRecordedAndPraisedWithTheBestTime()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(QString, lastBestLine);
        QFETCH(qint64, best);
        OpenForm();
        std::shared_ptr<SeenPraise> praise;
        for (int time : seconds) {
            // A fresh New Game for each round makes every solve one of figure 0, the home figure.
            // FigureIndex 1 afterwards shows the game moved on once the praise was answered.
            ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
            praise = SolveAfter(time);
            QVERIFY(praise->Seen);
            QCOMPARE(Game().FigureIndex(), 1);
        }
        // Builds the h:mm:ss text the praise uses, with the hour fixed at 0 because every time
        // here is under an hour: 75 s gives "0:01:15".
        const QString time = u"0:%1:%2"_s.arg(seconds.last() / 60, 2, 10, QLatin1Char('0'))
                                 .arg(seconds.last() % 60, 2, 10, QLatin1Char('0'));
        QCOMPARE(praise->Title, u"Time: "_s + time);
        const QStringList lines = praise->Text.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(u"Time: "_s + time), qPrintable(praise->Text));
        QCOMPARE(lines.last(), lastBestLine);

        // Written at once, not only when the game ends.
        const quadrel::Progress written = SavedProgress();
        const quadrel::FigureProgress* saved
            = written.Find(quadrel::KeyOfFigure(quadrel::HomeFigure));
        QVERIFY(saved);
        QCOMPARE(saved->Solves, seconds.size());
        // Truncated to whole seconds before comparing, so any sub-second part of the stored best
        // does not matter.
        QCOMPARE(saved->BestMilliseconds / 1000 * 1000, best);
    }

    void praiseStandsBesideTheFinishedFigure()
    {
        OpenForm();
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        // The union of every tile's global rectangle is the figure's screen area. The praise
        // frame, title bar included, must not overlap it.
        QRect figure;
        for (const TTile* tile : Game().Tiles())
            figure |= QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size());
        const auto praise = SolveAfter(3);
        QVERIFY(praise->Seen);
        QVERIFY2(!praise->Geometry.intersects(figure),
            qPrintable(u"box %1,%2 %3x%4"_s.arg(praise->Geometry.x())
                           .arg(praise->Geometry.y())
                           .arg(praise->Geometry.width())
                           .arg(praise->Geometry.height())));
    }

    // Screen 1000x700, box 220x120. In the row at the right edge, the figure spans x 700..989,
    // leaving 10 px on the right, so the box goes left. A figure as wide as the screen at y
    // 100..249 leaves 450 px below. One at y 450..689 leaves 10 px below, so the box goes above.
    void praiseBoxFindsRoomBesideTheFigure_data()
    {
        QTest::addColumn<QRect>("figure");
        QTest::addColumn<QString>("side");
        const QRect screen(0, 0, 1000, 700);
        QTest::newRow("room on the right") << QRect(300, 300, 150, 150) << u"right"_s;
        QTest::newRow("at the right edge") << QRect(700, 300, 290, 150) << u"left"_s;
        QTest::newRow("as wide as the screen") << QRect(0, 100, 1000, 150) << u"below"_s;
        QTest::newRow("wide and at the bottom") << QRect(0, 450, 1000, 240) << u"above"_s;
    }
    void praiseBoxFindsRoomBesideTheFigure()
    {
        QFETCH(QRect, figure);
        QFETCH(QString, side);
        const QRect screen(0, 0, 1000, 700);
        const QSize box(220, 120);
        // PraiseBoxPosition gives the top-left of the box's client area for a box of this size
        // beside this figure within this screen.
        const QRect placed(PraiseBoxPosition(box, figure, screen), box);
        // Its title bar, added by the window manager, stays off the figure too.
        const QRect framed = placed.adjusted(0, -32, 0, 0);
        QVERIFY(screen.contains(framed));
        QVERIFY(!framed.intersects(figure));
        // Names the side by testing right, left and below in that order; anything else counts as
        // above.
        const QString found = placed.left() > figure.right() ? u"right"_s
            : placed.right() < figure.left()                 ? u"left"_s
            : framed.top() > figure.bottom()                 ? u"below"_s
                                                             : u"above"_s;
        QCOMPARE(found, side);
    }

    // Expected lines are: the praise, a blank line, the time, then either Best or New best time!.
    // A new way! is added only when both newCovering and waysKnown are true.
    void praiseTextTellsTheBestAndANewWay_data()
    {
        QTest::addColumn<bool>("newBest");
        QTest::addColumn<bool>("newCovering");
        QTest::addColumn<bool>("waysKnown");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("not faster")
            << false << false << false
            << QStringList { u"Nice result!"_s, QString(), u"Time: 0:01:05"_s, u"Best: 0:00:50"_s };
        QTest::newRow("faster") << true << false << false
                                << QStringList { u"Nice result!"_s, QString(), u"Time: 0:01:05"_s,
                                       u"New best time!"_s };
        QTest::newRow("a new way among known ways")
            << false << true << true
            << QStringList { u"Nice result!"_s, QString(), u"Time: 0:01:05"_s, u"Best: 0:00:50"_s,
                   u"A new way!"_s };
        QTest::newRow("a new way where ways are not counted")
            << false << true << false
            << QStringList { u"Nice result!"_s, QString(), u"Time: 0:01:05"_s, u"Best: 0:00:50"_s };
    }
    void praiseTextTellsTheBestAndANewWay()
    {
        QFETCH(bool, newBest);
        QFETCH(bool, newCovering);
        QFETCH(bool, waysKnown);
        QFETCH(QStringList, lines);
        PraiseContent content;
        content.Praise = u"Nice result!"_s;
        // 65400 ms shows as 0:01:05: the 400 ms are dropped, not rounded up.
        content.Milliseconds = 65'400;
        content.Outcome.NewBest = newBest;
        // With a new best, the best equals this time; otherwise 50000 ms yields "Best: 0:00:50".
        content.Outcome.BestMilliseconds = newBest ? 65'400 : 50'000;
        content.Outcome.NewCovering = newCovering;
        content.WaysKnown = waysKnown;
        QCOMPARE(PraiseTitle(content), u"Time: 0:01:05"_s);
        QCOMPARE(PraiseText(content).split(QLatin1Char('\n')), lines);
    }

    void damagedProgressFileIsKeptUntilTheNextSolve()
    {
        const QString path = PlayerProgress::DefaultPath();
        // Content the loader refuses: the expected warning says it is not used and names a .bad
        // copy, which must hold these exact bytes.
        const QByteArray damaged = "[progress]\nversion=1\n[figure 00]\n";
        WriteFile(path, damaged);
        // QTest::ignoreMessage also fails the test if the warning is never emitted, so each start
        // must report the damage.
        const QRegularExpression warning(u"^progress file .* not used .*\\.bad$"_s);
        QTest::ignoreMessage(QtWarningMsg, warning);
        OpenForm();
        QCOMPARE(ReadFile(path + u".bad"_s), damaged);
        // Moving about is not worth overwriting it for.
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure, quadrel::HomeFigure });
        // Moving to another figure and closing the window must leave the damaged file as it was.
        form->ActionNextFigureExecute(nullptr);
        form.reset();
        QCOMPARE(ReadFile(path), damaged);

        // The file is still damaged, so the second start warns again.
        QTest::ignoreMessage(QtWarningMsg, warning);
        OpenForm();
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        QVERIFY(SolveAfter(1)->Seen);
        QVERIFY(SavedProgress().Find(quadrel::KeyOfFigure(quadrel::HomeFigure)));
        // After a solve the file is rewritten and loads with the home figure's entry, while the
        // .bad copy still keeps the damaged bytes.
        QCOMPARE(ReadFile(path + u".bad"_s), damaged);
    }

    void continueLeadsBackToWhereThePuzzleWasLeft()
    {
        OpenForm();
        // Needs more than three figures in the default puzzle. Two Next Figure moves put the game
        // at index 2 before the window closes.
        QVERIFY2(Game().FigureCount() > 3, "the default puzzle beside the test");
        QCOMPARE(Game().FigureIndex(), 0);
        form->ActionNextFigureExecute(nullptr);
        form->ActionNextFigureExecute(nullptr);
        form.reset();

        // Start-up stays at figure 1; Continue goes to figure 3, where the player left.
        OpenForm();
        QCOMPARE(Game().FigureIndex(), 0);
        FigureBrowser* browser = OpenBrowser();
        QVERIFY(browser);
        auto* button = browser->findChild<QPushButton*>(u"Continue"_s);
        // Continue must be enabled by what the previous session left, and it returns to index 2
        // while start-up itself stays at 0.
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(Game().FigureIndex(), 2);
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
