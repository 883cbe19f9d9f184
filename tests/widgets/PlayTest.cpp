// SPDX-License-Identifier: GPL-3.0-or-later
// The play through the window's own event delivery: presses, moves and wheel turns go to the
// top-level window at window coordinates, so the tiles' shapes decide which tile is hit.
#include "Figure.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "TTile.h"
#include "WidgetTestSupport.h"

#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Writes down the sound effects the play asks for, by the name of their file.
class PlayForm : public TMainForm {
public:
    QStringList Sounds;

protected:
    void PlaySoundEffect(int effect) override
    {
        static const QStringList names { QStringLiteral("won"), QStringLiteral("get"),
            QStringLiteral("put"), QStringLiteral("rot") };
        Sounds << names.value(effect, QStringLiteral("?"));
    }
};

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
    QRect widest;
    for (const QRect& run : tile->mask())
        if (run.width() * run.height() > widest.width() * widest.height())
            widest = run;
    return widest.center();
}

const QStringList PraiseTexts { QStringLiteral("Excellent job!"), QStringLiteral("Nice result!"),
    QStringLiteral("Clever idea!") };

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PlayForm> form;
    // The figure clock, in milliseconds, as the test sets it.
    std::int64_t clockNow = 0;

    TGame& Game() { return *form->Game(); }
    TTile* Tile(int index) { return Game().Tiles()[static_cast<std::size_t>(index)]; }
    QWidget* Area() { return form->PlayPanel(); }
    QWindow* Window() { return form->windowHandle(); }
    QPoint InWindow(const QWidget* widget, QPoint point)
    {
        return widget->mapTo(form.get(), point);
    }

    // Shows a puzzle of the given figures at its first figure, as a command would.
    void ShowPuzzle(std::initializer_list<quadrel::TFigure> figures)
    {
        form->Session().Model().Figures.Assign(PuzzleOf(figures));
        form->Session().NewGame();
        QCOMPARE(Game().FigureIndex(), 0);
        form->Sounds.clear();
    }

    void Press(Qt::MouseButton button, const QWidget* widget, QPoint point)
    {
        QTest::mousePress(Window(), button, {}, InWindow(widget, point));
    }
    void MoveTo(const QWidget* widget, QPoint point)
    {
        QTest::mouseMove(Window(), InWindow(widget, point));
    }
    void Release(Qt::MouseButton button, const QWidget* widget, QPoint point)
    {
        QTest::mouseRelease(Window(), button, {}, InWindow(widget, point));
    }
    void Click(Qt::MouseButton button, const QWidget* widget, QPoint point)
    {
        Press(button, widget, point);
        Release(button, widget, point);
    }
    void TurnWheel(int delta)
    {
        const QPoint at = InWindow(Area(), QPoint(5, 5));
        QWheelEvent wheel(at, form->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the platform delivers it (sendEvent would mark it synthetic, and a synthetic wheel
        // event stays with the widget under the pointer instead of travelling up).
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QCoreApplication::instance()->notify(Window(), &wheel);
    }
    // The last child of the play area is drawn on top.
    TTile* TopmostTileAt(QPoint inArea)
    {
        const QObjectList& children = Area()->children();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            auto* tile = qobject_cast<TTile*>(*child);
            if (tile && tile->geometry().contains(inArea)
                && tile->mask().contains(tile->mapFromParent(inArea)))
                return tile;
        }
        return nullptr;
    }
    std::vector<QPoint> TilePositions()
    {
        std::vector<QPoint> positions;
        for (const TTile* tile : Game().Tiles())
            positions.push_back(tile->pos());
        return positions;
    }

private slots:
    void init()
    {
        form = std::make_unique<PlayForm>();
        form->Session().SetClock([this] { return clockNow; });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ShowPuzzle({ ApartFigure, ApartFigure });
    }

    void cleanup() { form.reset(); }

    void pressOnATransparentCornerPicksUpTheTileBelow()
    {
        // The pointer can only be confined to a window of its own, which the play area gets
        // once the window has been painted; the tiles stay lightweight.
        QTRY_VERIFY(Area()->internalWinId() != 0);
        QVERIFY(Tile(0)->internalWinId() == 0);
        // A point of the top tile's box outside its shape, where another tile's shape lies:
        // the press belongs to the highest tile whose shape holds the point.
        TTile* top = Game().SelectedTile();
        QCOMPARE(TopmostTileAt(top->pos()), top);
        for (int y = 0; y < top->height(); ++y) {
            for (int x = 0; x < top->width(); ++x) {
                const QPoint inArea = top->mapToParent(QPoint(x, y));
                TTile* below = TopmostTileAt(inArea);
                if (top->mask().contains(QPoint(x, y)) || !below)
                    continue;
                Click(Qt::LeftButton, Area(), inArea);
                QCOMPARE(Game().SelectedTile(), below);
                QCOMPARE(form->Sounds, QStringList({ u"get"_s, u"put"_s }));
                return;
            }
        }
        QFAIL("the top tile covers no other tile with a transparent corner");
    }

    void dragStopsAtTheEdgeAndFollowsAgainPastTheGrabPoint_data()
    {
        QTest::addColumn<QPoint>("direction");
        QTest::newRow("left") << QPoint(-1, 0);
        QTest::newRow("right") << QPoint(1, 0);
        QTest::newRow("top") << QPoint(0, -1);
        QTest::newRow("bottom") << QPoint(0, 1);
    }

    void dragStopsAtTheEdgeAndFollowsAgainPastTheGrabPoint()
    {
        QFETCH(QPoint, direction);
        constexpr int FarAway = 2000;
        constexpr int Beyond = 5;
        constexpr int BackInside = 10;
        TTile* tile = Tile(5);
        Game().SelectTile(tile, false);
        const QPoint grab = GrabPoint(tile);
        const QPoint start = tile->pos();

        Press(Qt::LeftButton, tile, grab);
        MoveTo(Area(), tile->mapToParent(grab) + QPoint(7, 3));
        QCOMPARE(tile->pos(), start + QPoint(7, 3));
        QCOMPARE(tile->mapToParent(grab), start + grab + QPoint(7, 3));

        MoveTo(Area(), start + grab + direction * FarAway);
        const QPoint edge(direction.x() < 0 ? 0
                : direction.x() > 0         ? Area()->width() - tile->width()
                                            : start.x(),
            direction.y() < 0       ? 0
                : direction.y() > 0 ? Area()->height() - tile->height()
                                    : start.y());
        QCOMPARE(tile->pos(), edge);
        // The pointer is still beyond the grab point: the tile stays at the edge.
        MoveTo(Area(), edge + grab + direction * Beyond);
        QCOMPARE(tile->pos(), edge);
        MoveTo(Area(), edge + grab - direction * BackInside);
        QCOMPARE(tile->pos(), edge - direction * BackInside);
        Release(Qt::LeftButton, Area(), edge + grab - direction * BackInside);

        QCOMPARE(form->Sounds, QStringList({ u"get"_s, u"put"_s }));
        QVERIFY(!form->Session().Input().Pressed());
        QVERIFY(form->Session().Input().TileTouched());
    }

    void draggingTheEmptyAreaMovesTheArrangementStoppedAsAWhole()
    {
        const std::vector<QPoint> start = TilePositions();
        const QPoint empty(3, 3);
        QVERIFY(!Area()->childAt(empty));
        Press(Qt::LeftButton, Area(), empty);
        MoveTo(Area(), empty + QPoint(7, -5));
        for (int i = 0; i < quadrel::TileCount; ++i)
            QCOMPARE(Tile(i)->pos(), start[static_cast<std::size_t>(i)] + QPoint(7, -5));

        // Far to the left the arrangement stops as a whole when its leftmost tile meets the
        // edge, so coming back it keeps its shape.
        int leftmost = start.front().x();
        for (const QPoint& place : start)
            leftmost = std::min(leftmost, place.x());
        MoveTo(Area(), empty + QPoint(-2000, -5));
        MoveTo(Area(), empty + QPoint(-2000 + 20, -5));
        for (int i = 0; i < quadrel::TileCount; ++i)
            QCOMPARE(
                Tile(i)->pos(), start[static_cast<std::size_t>(i)] + QPoint(20 - leftmost, -5));
        Release(Qt::LeftButton, Area(), empty);

        QCOMPARE(form->Sounds, QStringList({ u"get"_s, u"put"_s }));
        QVERIFY(!form->Session().Input().TileTouched());
    }

    void rightPressTurnsAndPullsTheTileBackInside_data()
    {
        QTest::addColumn<int>("tileIndex");
        for (int i = 0; i < quadrel::TileCount; ++i)
            QTest::addRow("tile %d", i) << i;
    }

    void rightPressTurnsAndPullsTheTileBackInside()
    {
        QFETCH(int, tileIndex);
        TTile* tile = Tile(tileIndex);
        Game().SelectTile(tile, false);
        // Flush with the bottom-right corner: a turn that makes it larger would stick out.
        const QSize room = Area()->size();
        tile->MoveTo(room.width() - tile->width(), room.height() - tile->height());
        const QPoint before = tile->pos();
        quadrel::TileModel turned = tile->Model();
        turned.Rotate();

        Click(Qt::RightButton, tile, GrabPoint(tile));

        QCOMPARE(tile->Model().Angle, turned.Angle);
        QCOMPARE(tile->size(), QSize(turned.Width, turned.Height));
        // The left and top edges stay unless the larger tile would stick out.
        QCOMPARE(tile->pos(),
            QPoint(std::min(before.x(), room.width() - turned.Width),
                std::min(before.y(), room.height() - turned.Height)));
        QCOMPARE(form->Sounds, QStringList({ u"rot"_s }));
        QVERIFY(form->Session().Input().TileTouched());
    }

    void wheelStepsTheSelectionAndWraps_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("steps");
        QTest::newRow("towards the player from 0 wraps to 6") << 0 << QList<int> { -120 } << 6 << 1;
        QTest::newRow("away from 6 wraps to 0") << 6 << QList<int> { 120 } << 0 << 1;
        QTest::newRow("away from 3") << 3 << QList<int> { 120 } << 4 << 1;
        QTest::newRow("towards from 3") << 3 << QList<int> { -120 } << 2 << 1;
        QTest::newRow("two notches at once") << 5 << QList<int> { 240 } << 0 << 2;
        QTest::newRow("half notches add up") << 2 << QList<int> { -60, -60 } << 1 << 1;
        QTest::newRow("a half notch alone") << 2 << QList<int> { 60 } << 2 << 0;
    }

    void wheelStepsTheSelectionAndWraps()
    {
        QFETCH(int, selected);
        QFETCH(QList<int>, deltas);
        QFETCH(int, expected);
        QFETCH(int, steps);
        Game().SelectTile(Tile(selected), false);
        const std::vector<QPoint> start = TilePositions();

        for (int delta : deltas)
            TurnWheel(delta);

        QCOMPARE(Game().SelectedTile(), Tile(expected));
        QCOMPARE(form->Sounds, QStringList(steps, QStringLiteral("get")));
        QVERIFY(TilePositions() == start);
        QVERIFY(!form->Session().Input().TileTouched());
    }

    void arrowKeysMoveOnePixelPerKeyDown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("left") << int(Qt::Key_Left) << false << QPoint(-1, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << false << QPoint(1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QPoint(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << false << QPoint(0, 1);
        QTest::newRow("ctrl+left") << int(Qt::Key_Left) << true << QPoint(-1, 0);
        QTest::newRow("ctrl+down") << int(Qt::Key_Down) << true << QPoint(0, 1);
    }

    void arrowKeysMoveOnePixelPerKeyDown()
    {
        QFETCH(int, key);
        QFETCH(bool, control);
        QFETCH(QPoint, step);
        const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
        const int selected = 3;
        Game().SelectTile(Tile(selected), false);
        const std::vector<QPoint> start = TilePositions();

        // A held key repeats its key-down; the press lasts until the one key-up.
        for (int down = 0; down < 3; ++down)
            QTest::keyPress(Window(), Qt::Key(key), modifiers);
        QVERIFY(form->Session().Input().Pressed());
        QTest::keyRelease(Window(), Qt::Key(key), modifiers);

        for (int i = 0; i < quadrel::TileCount; ++i) {
            const bool moves = control || i == selected;
            QCOMPARE(
                Tile(i)->pos(), start[static_cast<std::size_t>(i)] + (moves ? step * 3 : QPoint()));
        }
        QCOMPARE(form->Sounds, QStringList({ u"get"_s, u"put"_s }));
        QVERIFY(!form->Session().Input().Pressed());
        QCOMPARE(form->Session().Input().TileTouched(), !control);
    }

    void spaceTurnsTheSelectedTileOnceWhileHeld()
    {
        TTile* tile = Tile(6);
        Game().SelectTile(tile, false);
        quadrel::TileModel turned = tile->Model();
        turned.Rotate();

        QTest::keyPress(Window(), Qt::Key_Space);
        QTest::keyPress(Window(), Qt::Key_Space);
        QTest::keyRelease(Window(), Qt::Key_Space);
        QCOMPARE(tile->Model().Angle, turned.Angle);
        QCOMPARE(form->Sounds, QStringList({ u"rot"_s }));
        QVERIFY(form->Session().Input().TileTouched());

        // With Ctrl the play area is the target, and it does not turn.
        form->Sounds.clear();
        QTest::keyClick(Window(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(tile->Model().Angle, turned.Angle);
        QVERIFY(form->Sounds.isEmpty());
        QVERIFY(!form->Session().Input().Pressed());
    }

    void enterStepsTheSelectionOnceWhileHeld()
    {
        QCOMPARE(Game().SelectedTile(), Tile(0));
        QTest::keyPress(Window(), Qt::Key_Return);
        QTest::keyPress(Window(), Qt::Key_Return);
        QCOMPARE(Game().SelectedTile(), Tile(1));
        QTest::keyRelease(Window(), Qt::Key_Return);
        QTest::keyClick(Window(), Qt::Key_Enter);
        QCOMPARE(Game().SelectedTile(), Tile(2));
        QCOMPARE(form->Sounds, QStringList({ u"get"_s, u"get"_s }));
        QVERIFY(!form->Session().Input().Pressed());
        QVERIFY(!form->Session().Input().TileTouched());
    }

    // Each action is done on the starting square shown as a figure of its own, which any check
    // finds solved; only a touch of a tile lets the release run the check.
    void releaseRunsTheCheckOnlyAfterATileWasTouched_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("left click on a tile")
            << u"left tile"_s << true << QStringList { u"get"_s, u"put"_s, u"won"_s };
        QTest::newRow("middle click on a tile")
            << u"middle tile"_s << false << QStringList { u"get"_s };
        QTest::newRow("left click on the empty area")
            << u"left area"_s << false << QStringList { u"get"_s, u"put"_s };
        QTest::newRow("right click on the empty area")
            << u"right area"_s << false << QStringList {};
        QTest::newRow("Enter") << u"enter"_s << false << QStringList { u"get"_s };
        QTest::newRow("Ctrl+arrow")
            << u"ctrl arrow"_s << false << QStringList { u"get"_s, u"put"_s };
        QTest::newRow("arrow on the selected tile")
            << u"arrow"_s << true << QStringList { u"get"_s, u"put"_s, u"won"_s };
    }

    void releaseRunsTheCheckOnlyAfterATileWasTouched()
    {
        QFETCH(QString, action);
        QFETCH(bool, checked);
        QFETCH(QStringList, sounds);
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        TTile* tile = Game().SelectedTile();
        const QPoint empty(3, 3);
        const auto box = AnswerNextMessageBox(QMessageBox::Ok);

        if (action == QLatin1String("left tile")) {
            Click(Qt::LeftButton, tile, GrabPoint(tile));
        } else if (action == QLatin1String("middle tile")) {
            Click(Qt::MiddleButton, tile, GrabPoint(tile));
            QCOMPARE(Game().SelectedTile(), tile);
        } else if (action == QLatin1String("left area")) {
            Click(Qt::LeftButton, Area(), empty);
        } else if (action == QLatin1String("right area")) {
            Click(Qt::RightButton, Area(), empty);
        } else if (action == QLatin1String("enter")) {
            QTest::keyClick(Window(), Qt::Key_Return);
        } else if (action == QLatin1String("ctrl arrow")) {
            QTest::keyClick(Window(), Qt::Key_Right, Qt::ControlModifier);
        } else if (action == QLatin1String("arrow")) {
            // One pixel off lies well within the tolerance of the check.
            QTest::keyClick(Window(), Qt::Key_Right);
        }

        QCOMPARE(box->Seen, checked);
        QCOMPARE(form->Sounds, sounds);
        QCOMPARE(Game().FigureIndex(), checked ? 1 : 0);
        QVERIFY(!form->Session().Input().TileTouched());
    }

    void aTouchLastsUntilTheFigureIsSolved()
    {
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        TTile* tile = Tile(5);
        Game().SelectTile(tile, false);
        const QPoint grab = GrabPoint(tile);
        const QPoint home = tile->pos();
        const auto box = AnswerNextMessageBox(QMessageBox::Ok);

        Press(Qt::LeftButton, tile, grab);
        MoveTo(Area(), home + grab + QPoint(40, 0));
        Release(Qt::LeftButton, Area(), home + grab + QPoint(40, 0));
        QVERIFY(!box->Seen);
        QVERIFY(form->Session().Input().TileTouched());

        // The middle press touches nothing, yet its release checks: the touch is still there.
        tile->MoveTo(home.x(), home.y());
        Click(Qt::MiddleButton, tile, grab);
        QVERIFY(box->Seen);
        QVERIFY(!form->Session().Input().TileTouched());
        QCOMPARE(Game().FigureIndex(), 1);
    }

    void solvedFigureIsPraisedWithTheTimeTaken_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("title");
        QTest::newRow("75 seconds") << 75 << u"Time: 0:01:15"_s;
        QTest::newRow("at once") << 0 << u"Time: 0:00:00"_s;
        QTest::newRow("an hour and more") << 3725 << u"Time: 1:02:05"_s;
        QTest::newRow("more than a day") << 90061 << u"Time: 25:01:01"_s;
    }

    void solvedFigureIsPraisedWithTheTimeTaken()
    {
        QFETCH(int, seconds);
        QFETCH(QString, title);
        ShowPuzzle({ quadrel::HomeFigure, ApartFigure });
        clockNow += std::int64_t { seconds } * 1000;
        TTile* tile = Game().SelectedTile();
        const auto box = AnswerNextMessageBox(QMessageBox::Ok);

        Click(Qt::LeftButton, tile, GrabPoint(tile));

        QVERIFY(box->Seen);
        QCOMPARE(box->Title, title);
        // The text starts with the praise and repeats the time, which a short title may lose.
        QVERIFY2(PraiseTexts.contains(box->Text.section(QLatin1Char('\n'), 0, 0)),
            qPrintable(box->Text));
        QVERIFY2(box->Text.split(QLatin1Char('\n')).contains(title), qPrintable(box->Text));
        QCOMPARE(box->Icon, QMessageBox::Information);
        QCOMPARE(box->Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Next Figure ran after the box was closed.
        QCOMPARE(Game().FigureIndex(), 1);
    }
};

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
