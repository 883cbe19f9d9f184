// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFigureImage.h"
#include "TGame.h"

#include <QtTest>
#include <memory>

namespace {

// Encodes the home figure into one buffer of exactly FigureSize bytes. `init` gives it to the
// model as the only figure, which is why `FigureCount` is expected to be 1 later.
std::vector<std::uint8_t> HomeFigureRecord()
{
    std::vector<std::uint8_t> bytes(quadrel::FigureSize);
    quadrel::EncodeFigure(quadrel::HomeFigure, std::span<std::uint8_t, quadrel::FigureSize>(bytes));
    return bytes;
}

// The last child is drawn on top of its siblings.
QWidget* TopTile(QWidget& playArea)
{
    // Walks the children from last to first, because the last child is drawn on top. Children that
    // are not `TTile`s are skipped, and null comes back when the play area holds no tile.
    for (auto it = playArea.children().crbegin(); it != playArea.children().crend(); ++it)
        if (auto* tile = qobject_cast<TTile*>(*it))
            return tile;
    return nullptr;
}

} // namespace

// The window owns the play area and the figure image through Qt parenting. `game` only points at
// them, so how long each lives depends on the order of the resets.
class GameTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;
    QWidget* playArea = nullptr;
    TFigureImage* figureImage = nullptr;
    std::unique_ptr<TGame> game;

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(600, 300);
        // The play area is 400×300 at the left, so its centre is (200,150), which the layout
        // checks below count from. The 200×300 figure image sits to its right.
        playArea = new QWidget(window.get());
        playArea->setGeometry(0, 0, 400, 300);
        figureImage = new TFigureImage(window.get());
        figureImage->setGeometry(400, 0, 200, 300);
        game = std::make_unique<TGame>(figureImage, playArea);
        game->Model().Figures.Assign(HomeFigureRecord());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        // The game goes before the window here. The opposite order is tried on purpose by
        // `gameMayOutliveThePlayArea`.
        game.reset();
        window.reset();
    }

    void showFigureLaysOutAndSelectsTheFirstTile()
    {
        QVERIFY(game->ShowFigure());
        const quadrel::GameModel& model = game->Model();
        for (std::size_t i = 0; i < game->Tiles().size(); ++i) {
            const TTile* tile = game->Tiles()[i];
            QCOMPARE(tile->Tag(), static_cast<int>(i));
            // Expected spot: the play area's centre minus 64, plus the tile's offset in the
            // figure. A tile whose offset is (0,0) lands at (136,86).
            QCOMPARE(tile->geometry(),
                QRect(200 - 64 + quadrel::HomeFigure[i].X, 150 - 64 + quadrel::HomeFigure[i].Y,
                    model.Tiles[i].Width, model.Tiles[i].Height));
            QVERIFY(tile->isVisible());
        }
        QCOMPARE(game->SelectedTile(), game->Tiles()[0]);
        QCOMPARE(TopTile(*playArea), game->Tiles()[0]);
        // Pixel (32,5) lies near the top middle of a tile. The selected tile is expected to show
        // green there, and an unselected one yellow.
        QCOMPARE(QColor(game->Tiles()[0]->grab().toImage().pixel(32, 5)), QColor(0, 255, 0));
        QCOMPARE(QColor(game->Tiles()[1]->grab().toImage().pixel(32, 5)), QColor(255, 255, 0));
        QCOMPARE(figureImage->Picture().size(), QSize(64, 64));
    }

    void layoutCentresOnThePlayAreaAsItIsNow()
    {
        // The play area shrinks before `ShowFigure`, so the layout must take its size at call
        // time. The centre becomes (150,100), and tile 5 lands at 150-64+64 = 150 and 100-64+64 =
        // 100.
        playArea->resize(300, 200);
        QVERIFY(game->ShowFigure());
        QCOMPARE(game->Tiles()[5]->pos(), QPoint(150 - 64 + 64, 100 - 64 + 64));
    }

    void noFigureEmptiesTheFigureImage()
    {
        QVERIFY(game->ShowFigure());
        // Only one figure exists, so index 3 cannot be shown. The index is expected to read back
        // as 1, with an empty picture, the selection unchanged and no solution.
        game->SetFigureIndex(3);
        QVERIFY(!game->ShowFigure());
        QCOMPARE(game->FigureIndex(), 1);
        QVERIFY(figureImage->Picture().isNull());
        QCOMPARE(game->SelectedTile(), game->Tiles()[0]);
        QVERIFY(!game->CheckSolution());
    }

    void selectionRaisesTheTile()
    {
        QVERIFY(game->ShowFigure());
        game->SelectTile(game->Tiles()[3], false);
        QCOMPARE(game->SelectedTile(), game->Tiles()[3]);
        QCOMPARE(TopTile(*playArea), game->Tiles()[3]);
        // Once tile 3 is selected, tile 0 is expected back in the plain tile colour.
        QCOMPARE(game->Model().Tiles[0].Color, quadrel::TileColor);

        // With null and true, the selection is expected to step back from tile 3 to tile 2 and
        // raise it.
        game->SelectTile(nullptr, true);
        QCOMPARE(game->SelectedTile(), game->Tiles()[2]);
        QCOMPARE(TopTile(*playArea), game->Tiles()[2]);

        // Tile 6 is raised by hand. Selecting the already selected tile 2 must still bring it back
        // on top.
        game->Tiles()[6]->raise();
        game->SelectTile(game->Tiles()[2], false);
        QCOMPARE(TopTile(*playArea), game->Tiles()[2]);
    }

    void layoutCentresOnTheGivenPointAndResumesUpdates()
    {
        QVERIFY(game->ShowFigure());
        QVERIFY(playArea->updatesEnabled());
        // The figure is centred on (100,100), so tile 0 goes to 100-64 = 36 on each axis. Updates
        // must be enabled again once the call returns.
        game->LayoutTiles(100, 100, true);
        QVERIFY(playArea->updatesEnabled());
        QCOMPARE(game->Tiles()[0]->pos(), QPoint(36, 36));
    }

    void solvedFigureSnapsIntoPlace()
    {
        QVERIFY(game->ShowFigure());
        // The whole figure shifts by (50,20) and tile 5 is then nudged by (5,-4). The check must
        // still count it as solved and put every tile back on the centred layout, undoing both
        // moves.
        for (TTile* tile : game->Tiles())
            tile->MoveTo(tile->x() + 50, tile->y() + 20);
        game->Tiles()[5]->MoveTo(game->Tiles()[5]->x() + 5, game->Tiles()[5]->y() - 4);
        QVERIFY(game->CheckSolution());
        QCOMPARE(game->Tiles()[5]->pos(), QPoint(200, 150));
        QCOMPARE(game->Tiles()[0]->pos(), QPoint(136, 86));
    }

    void gameMayOutliveThePlayArea()
    {
        QVERIFY(game->ShowFigure());
        // Destroying the window also destroys the play area and its tiles before the game goes.
        window.reset();
        game.reset();
    }

    void fileNameRoundTrips()
    {
        // The file name keeps a non-ASCII character through the round trip. A failed load must
        // leave the single figure in place.
        game->SetFileName(QStringLiteral("/tmp/Duvarar/ÿ puzzle.pzl"));
        QCOMPARE(game->FileName(), QStringLiteral("/tmp/Duvarar/ÿ puzzle.pzl"));
        QVERIFY(!game->LoadPuzzle(QStringLiteral("/nonexistent/quadrel.pzl")));
        QCOMPARE(game->FigureCount(), 1);
    }
};

QTEST_MAIN(GameTest)
#include "GameTest.moc"
