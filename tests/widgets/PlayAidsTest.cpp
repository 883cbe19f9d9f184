// SPDX-License-Identifier: GPL-3.0-or-later
// Hint, Undo Move, Redo Move and Reset Tiles in the window: the Play menu, the commands'
// enabled states, undo and redo through the window's own events, a hinted solve recorded as
// such, the turns and steps Shift gives, and the hint outline drawn over the silhouette.
#include "BitmapImage.h"
#include "Figure.h"
#include "HintPicture.h"
#include "MainFormAccess.h"
#include "PlayerProgress.h"
#include "ProgressFile.h"
#include "TFigureImage.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "TTile.h"
#include "WidgetTestSupport.h"

#include <QFile>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The sound hook is overridden with nothing, so the tests run silently while everything else in
// the window behaves as usual.
class SilentForm : public TMainForm {
protected:
    void PlaySoundEffect(int) override { }
};

// The starting square with the parallelogram set apart: one drag of it solves the figure.
constexpr quadrel::TFigure ApartFigure { {
    { 0, 0, 0 },
    { 64, 0, 0 },
    { 0, 64, 315 },
    { 64, 0, 45 },
    { 32, 0, 0 },
    { 64, 64, 45 },
    { 200, 0, 0 },
} };
// Index into ApartFigure and into the game's tile list alike; entry 6 is the one set at X 200.
constexpr int Parallelogram = 6;
constexpr int LargeTriangle = 2; // at 315 degrees in the starting square

// Each figure is encoded into a zeroed FigureSize-byte record and appended in order. An empty list
// gives no bytes.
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

// A point inside the tile's shape: the middle of its widest run.
QPoint GrabPoint(const TTile* tile)
{
    // The tile's mask is scanned for its largest rectangle, keeping the first on a tie. Its centre
    // lies inside the tile's shape, so a press there hits the tile rather than a see-through
    // corner of its widget.
    QRect widest;
    for (const QRect& run : tile->mask())
        if (run.width() * run.height() > widest.width() * widest.height())
            widest = run;
    return widest.center();
}

quadrel::Progress SavedProgress()
{
    // The path is converted with encodeName so that the std::string loader receives it in the
    // local file-name encoding. Only the loaded progress is kept.
    return quadrel::LoadProgressFile(QFile::encodeName(PlayerProgress::DefaultPath()).toStdString())
        .Loaded;
}

// These are the colours the hint test looks for: the hint outline in black and the selected tile's
// inside in lime.
const QColor Outline(0, 0, 0);
const QColor Lime(0, 255, 0);

} // namespace

class PlayAidsTest : public QObject {
    Q_OBJECT
public:
    // The form is rebuilt in init and destroyed in cleanup, so each test starts with a new window
    // and the first figure shown.
    std::unique_ptr<SilentForm> form;

    TGame& Game() { return *form->Game(); }
    TTile* Tile(int index) { return Game().Tiles()[static_cast<std::size_t>(index)]; }
    QWindow* Window() { return form->windowHandle(); }
    QAction* Action(const char* name) { return ActionOf(*form, name); }

    // Shows the first figure of a puzzle as a command would.
    void ShowPuzzle(std::initializer_list<quadrel::TFigure> figures)
    {
        // The puzzle bytes replace the figures, and NewGame then shows figure 0, which is the
        // first figure listed.
        form->Session().Model().Figures.Assign(PuzzleOf(figures));
        form->Session().NewGame();
        QCOMPARE(Game().FigureIndex(), 0);
    }

    void Drag(TTile* tile, QPoint by)
    {
        // Events go to the window, with tile points mapped into the form's coordinates, so they
        // travel the window's own event path, as a player's would.
        const QPoint grab = GrabPoint(tile);
        QTest::mousePress(Window(), Qt::LeftButton, {}, tile->mapTo(form.get(), grab));
        QTest::mouseMove(Window(), tile->mapTo(form.get(), grab + by));
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, tile->mapTo(form.get(), grab));
    }

    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the window as well, so the actions' shortcuts handle them.
        QTest::keyClick(Window(), key, modifiers);
    }

    std::vector<QPoint> Positions()
    {
        std::vector<QPoint> positions;
        for (const TTile* tile : Game().Tiles())
            positions.push_back(tile->pos());
        return positions;
    }

    QImage FigureArea() { return form->FigureImage()->grab().toImage(); }

private slots:
    void init()
    {
        // The progress file is removed so that SavedProgress reads only what the current test
        // wrote.
        QFile::remove(PlayerProgress::DefaultPath());
        form = std::make_unique<SilentForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // ApartFigure comes first, so a single drag of the parallelogram solves it; HomeFigure
        // follows as the next figure.
        ShowPuzzle({ ApartFigure, quadrel::HomeFigure });
    }

    void cleanup() { form.reset(); }

    void helpsHaveTheirShortcuts()
    {
        const std::pair<const char*, QKeySequence> shortcuts[] = {
            { "ActionHint", QKeySequence(u"Ctrl+H"_s) },
            { "ActionUndoMove", QKeySequence(u"Ctrl+Z"_s) },
            { "ActionRedoMove", QKeySequence(u"Ctrl+Shift+Z"_s) },
            { "ActionResetTiles", QKeySequence(u"Ctrl+R"_s) },
        };
        for (const auto& [name, shortcut] : shortcuts)
            QCOMPARE(Action(name)->shortcut(), shortcut);
    }

    void commandsAreEnabledAsTheFigureAllows_data()
    {
        using Steps = std::function<void(PlayAidsTest&)>;
        QTest::addColumn<Steps>("steps");
        // The expected string gives one character per command in the order hint, undo, redo,
        // reset. For example, "1101" after a drag means everything except redo is enabled.
        QTest::addColumn<QString>("enabled"); // hint, undo, redo, reset as 1 and 0
        QTest::newRow("a new figure") << Steps([](PlayAidsTest&) {}) << u"1001"_s;
        QTest::newRow("after a drag")
            << Steps([](PlayAidsTest& t) { t.Drag(t.Tile(LargeTriangle), QPoint(0, 30)); })
            << u"1101"_s;
        QTest::newRow("after the drag was undone") << Steps([](PlayAidsTest& t) {
            t.Drag(t.Tile(LargeTriangle), QPoint(0, 30));
            t.Keys(Qt::Key_Z, Qt::ControlModifier);
        }) << u"1011"_s;
        // One hint per tile gives out every hint, after which Hint is disabled and only Reset
        // stays enabled.
        QTest::newRow("after seven hints") << Steps([](PlayAidsTest& t) {
            for (int hint = 0; hint < quadrel::TileCount; ++hint)
                t.Keys(Qt::Key_H, Qt::ControlModifier);
        }) << u"0001"_s;
        QTest::newRow("past the last figure") << Steps([](PlayAidsTest& t) {
            t.Drag(t.Tile(LargeTriangle), QPoint(0, 30));
            // The watch starts before the box appears, because the box is modal: its own event
            // loop runs the watch's 10 ms timer, which answers it.
            const auto box = AnswerNextMessageBox(QMessageBox::Ok);
            // Index 2 is one past the two figures of the puzzle.
            t.form->Session().Model().FigureIndex = 2;
            t.form->Session().ShowCurrentFigure();
            QVERIFY(box->Seen);
        }) << u"0001"_s;
        QTest::newRow("the next figure") << Steps([](PlayAidsTest& t) {
            t.Drag(t.Tile(LargeTriangle), QPoint(0, 30));
            t.Keys(Qt::Key_H, Qt::ControlModifier);
            // After a drag and a hint, the next figure starts again with hint and reset only.
            t.Keys(Qt::Key_PageDown);
        }) << u"1001"_s;
    }

    void commandsAreEnabledAsTheFigureAllows()
    {
        QFETCH(std::function<void(PlayAidsTest&)>, steps);
        QFETCH(QString, enabled);
        steps(*this);
        QString actual;
        for (const char* name :
            { "ActionHint", "ActionUndoMove", "ActionRedoMove", "ActionResetTiles" })
            actual += Action(name)->isEnabled() ? u'1' : u'0';
        QCOMPARE(actual, enabled);
    }

    void undoAndRedoTakeTheDragBackAndMakeItAgain()
    {
        // Undo must restore every tile exactly, and redo must give back the same moved positions.
        const std::vector<QPoint> start = Positions();
        Drag(Tile(LargeTriangle), QPoint(25, 40));
        const std::vector<QPoint> moved = Positions();
        QVERIFY(moved != start);

        Keys(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Positions(), start);
        Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Positions(), moved);
    }

    // The praise, the progress and the next figure follow an undo as they follow a release.
    void undoThatCompletesTheFigureSolvesIt()
    {
        // Here HomeFigure comes first: dragging the parallelogram away leaves the figure unsolved,
        // and undoing the drag puts it back and completes the figure.
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        Drag(Tile(Parallelogram), QPoint(0, 60));
        QCOMPARE(Game().FigureIndex(), 0);
        const auto box = AnswerNextMessageBox(QMessageBox::Ok);
        Keys(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(box->Seen);
        // The solve moves on to figure 1, whose undo history starts empty, and it saves one solve
        // for HomeFigure.
        QCOMPARE(Game().FigureIndex(), 1);
        QVERIFY(!Action("ActionUndoMove")->isEnabled());
        const quadrel::Progress saved = SavedProgress();
        const quadrel::FigureProgress* solved = saved.Find(quadrel::KeyOfFigure(quadrel::HomeFigure));
        QVERIFY(solved != nullptr);
        QCOMPARE(solved->Solves, 1);
    }

    void aSolveAfterAHintIsRecordedAsHinted_data()
    {
        QTest::addColumn<bool>("hint");
        QTest::newRow("with a hint") << true;
        QTest::newRow("without") << false;
    }

    void aSolveAfterAHintIsRecordedAsHinted()
    {
        QFETCH(bool, hint);
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        // The drag down and the drag back up by 60 complete HomeFigure. A hint given in between
        // marks the saved solve as hinted.
        Drag(Tile(Parallelogram), QPoint(0, 60));
        if (hint)
            Keys(Qt::Key_H, Qt::ControlModifier);
        const auto box = AnswerNextMessageBox(QMessageBox::Ok);
        Drag(Tile(Parallelogram), QPoint(0, -60));
        QVERIFY(box->Seen);
        QCOMPARE(Game().FigureIndex(), 1);
        const quadrel::Progress saved = SavedProgress();
        const quadrel::FigureProgress* solved = saved.Find(quadrel::KeyOfFigure(quadrel::HomeFigure));
        QVERIFY(solved != nullptr);
        QCOMPARE(solved->Hinted, hint);
        // The hints went with the figure: the next one starts unhinted.
        QVERIFY(form->Session().HintedPlaces().empty());
        QVERIFY(!form->Session().HintsUsed());
    }

    void arrowRunIsOneStepUntilAnotherKey()
    {
        // Three Right presses and a Shift+Down form one run, so the first undo removes only the
        // later Left and the second undo removes the whole run. A change of modifier does not end
        // a run; Return does.
        Game().SelectTile(Tile(3), false);
        const std::vector<QPoint> start = Positions();
        for (int key = 0; key < 3; ++key)
            Keys(Qt::Key_Right);
        Keys(Qt::Key_Down, Qt::ShiftModifier);
        const std::vector<QPoint> afterRun = Positions();
        Keys(Qt::Key_Return); // selects tile 4 and ends the run
        Game().SelectTile(Tile(3), false);
        Keys(Qt::Key_Left);

        Keys(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Positions(), afterRun);
        Keys(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Positions(), start);
        QVERIFY(!Action("ActionUndoMove")->isEnabled());
    }

    void shiftTurnsBackAndTakesLongerSteps_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<bool>("allTiles");
        // The large triangle starts at 315. Space turns it on to 0 and Shift+Space turns it back
        // to 270. Shift makes an arrow step 8 pixels instead of 1, and Ctrl moves every tile.
        QTest::newRow("shift+space")
            << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 270 << QPoint() << false;
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 0 << QPoint()
                               << false;
        QTest::newRow("shift+left")
            << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 315 << QPoint(-8, 0) << false;
        QTest::newRow("shift+down")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 315 << QPoint(0, 8) << false;
        QTest::newRow("ctrl+shift+right")
            << int(Qt::Key_Right) << int(Qt::ShiftModifier | Qt::ControlModifier) << 315
            << QPoint(8, 0) << true;
        QTest::newRow("ctrl+up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << 315
                                 << QPoint(0, -1) << true;
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << 315 << QPoint(1, 0)
                               << false;
    }

    void shiftTurnsBackAndTakesLongerSteps()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, angle);
        QFETCH(QPoint, step);
        QFETCH(bool, allTiles);
        Game().SelectTile(Tile(LargeTriangle), false);
        const std::vector<QPoint> start = Positions();

        Keys(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // Only the selected tile turns or moves, unless Ctrl applied the step to all tiles.
        QCOMPARE(int(Tile(LargeTriangle)->Model().Angle), angle);
        for (int i = 0; i < quadrel::TileCount; ++i) {
            const bool moves = allTiles || i == LargeTriangle;
            QCOMPARE(Tile(i)->pos(), start[std::size_t(i)] + (moves ? step : QPoint()));
        }
    }

    void shiftWithTheRightButtonTurnsBack()
    {
        TTile* tile = Tile(Parallelogram);
        // Raising the tile keeps the click from landing on a tile drawn above it.
        tile->raise();
        QTest::mouseClick(
            Window(), Qt::RightButton, Qt::ShiftModifier, tile->mapTo(form.get(), GrabPoint(tile)));
        // From 135, a plain turn gives 0, so for this tile the turns wrap at 180. The widget's
        // size follows the turned model.
        QCOMPARE(int(tile->Model().Angle), 135);
        QCOMPARE(tile->size(), QSize(tile->Model().Width, tile->Model().Height));
        QTest::mouseClick(Window(), Qt::RightButton, {}, tile->mapTo(form.get(), GrabPoint(tile)));
        QCOMPARE(int(tile->Model().Angle), 0);
    }

    void resetGathersTheStartingSquareAndLeavesThePuzzleAlone()
    {
        const std::vector<QPoint> start = Positions();
        const std::vector<std::uint8_t> puzzle = Game().Model().Figures.Bytes();
        // The play before the reset is a drag of tile 5 and a turn of tile 1 to 45.
        Drag(Tile(5), QPoint(30, 30));
        QTest::mouseClick(
            Window(), Qt::RightButton, {}, Tile(1)->mapTo(form.get(), GrabPoint(Tile(1))));
        const std::vector<QPoint> played = Positions();

        // Reset restores positions, angles, the selection of tile 0 and the figure. It leaves the
        // puzzle bytes and the saved state untouched, and it can be undone like a move.
        Keys(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Positions(), start);
        QCOMPARE(int(Tile(1)->Model().Angle), 0);
        QCOMPARE(Game().SelectedTile(), Tile(0));
        QCOMPARE(Game().FigureIndex(), 0);
        QCOMPARE(Game().Model().Figures.Bytes(), puzzle);
        QVERIFY(!form->Session().HasUnsavedChanges());

        Keys(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Positions(), played);
        QCOMPARE(int(Tile(1)->Model().Angle), 45);
    }

    // The outline is laid over the silhouette from its top-left corner: the parallelogram's
    // edge in black where the figure has it, every other pixel of the figure area as it was.
    void hintIsDrawnOverTheSilhouettePixelForPixel()
    {
        const QImage before = FigureArea();
        Keys(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(form->Session().HintedPlaces(), std::vector<int>({ Parallelogram }));
        const QImage after = FigureArea();
        // The hint bitmap is made see-through in TransparentColor, so an alpha of 0 means "not
        // hinted".
        const QImage hints = ImageFromBitmap(
            quadrel::DrawFigureHints(Game().Model(), form->Session().HintedPlaces()),
            quadrel::TransparentColor);
        const QPoint origin = form->FigureImage()->PictureRect().topLeft();
        QRect outlineBox;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                // A figure-area pixel is shifted into hint-picture coordinates by the picture's
                // top-left. Outside the picture, valid() is false and the pixel must be as it was
                // before the hint.
                const QPoint inHints = QPoint(x, y) - origin;
                const bool hinted = hints.valid(inHints) && qAlpha(hints.pixel(inHints)) != 0;
                const QRgb expected = hinted ? hints.pixel(inHints) : before.pixel(x, y);
                QCOMPARE(QColor(after.pixel(x, y)), QColor(expected));
                // This collects the bounding box of the black outline pixels in hint-picture
                // coordinates.
                if (hinted && QColor(expected) == Outline)
                    outlineBox |= QRect(inHints, QSize(1, 1));
            }
        }
        // The parallelogram's place in the figure, at half scale; it stands at the figure's
        // angle in the starting square too.
        const QSize full = Tile(Parallelogram)->size();
        // The entry's X of 200 becomes 100 at half scale, and sizes halve rounding up, so a width
        // of 65 would give 33.
        QCOMPARE(outlineBox,
            QRect(ApartFigure[Parallelogram].X / 2, ApartFigure[Parallelogram].Y / 2,
                (full.width() + 1) / 2, (full.height() + 1) / 2));

        // Selecting the hinted tile shows its inside in the selection's colour.
        auto limePixels = [](const QImage& image) {
            // Only pixels exactly lime count.
            int lime = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    lime += QColor(image.pixel(x, y)) == Lime;
            return lime;
        };
        // Before the selection there is no lime, and a middle click on the parallelogram selects
        // it, after which lime appears.
        QCOMPARE(limePixels(after), 0);
        TTile* parallelogram = Tile(Parallelogram);
        QTest::mouseClick(Window(), Qt::MiddleButton, {},
            parallelogram->mapTo(form.get(), GrabPoint(parallelogram)));
        QCOMPARE(Game().SelectedTile(), parallelogram);
        QVERIFY(limePixels(FigureArea()) > 0);

        // Another figure takes the outlines away: the new silhouette shows alone.
        Keys(Qt::Key_PageDown);
        QCOMPARE(Game().FigureIndex(), 1);
        QVERIFY(form->FigureImage()->HintPicture().isNull());
        const QImage next = FigureArea();
        for (int y = 0; y < next.height(); ++y)
            for (int x = 0; x < next.width(); ++x)
                QVERIFY(QColor(next.pixel(x, y)) != Outline);
    }
};

QTEST_MAIN(PlayAidsTest)
#include "PlayAidsTest.moc"
