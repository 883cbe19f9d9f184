// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTile.h"

#include <QtTest>
#include <memory>

namespace {

// Stands for the play area: records the presses that reach it.
class PressRecorder : public QWidget {
public:
    // Counts the presses that no tile took.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class TileTest : public QObject {
    Q_OBJECT
private slots:
    void pressReachesWhatIsUnderThePoint_data()
    {
        QTest::addColumn<QPoint>("windowPoint");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QPoint>("tilePoint");
        // The large square (on its corner, 91 x 91) lies at (0, 0) under the small triangle
        // (65 x 33, long side on top) at (30, 20).
        QTest::newRow("inside the upper tile")
            << QPoint(62, 25) << QStringLiteral("upper") << QPoint(32, 5);
        // (30, 20) is the upper tile's own origin, (0, 0) in tile coordinates.
        QTest::newRow("upper's outline")
            << QPoint(30, 20) << QStringLiteral("upper") << QPoint(0, 0);
        // This point is outside the upper tile's mask, so the press falls through to the lower
        // tile, which sits at the origin and sees the same point.
        QTest::newRow("upper's silver corner over the lower tile")
            << QPoint(32, 50) << QStringLiteral("lower") << QPoint(32, 50);
        // Outside both masks; the empty QPoint is not compared when the area receives the press.
        QTest::newRow("both silver corners over the play area")
            << QPoint(2, 2) << QStringLiteral("area") << QPoint();
        QTest::newRow("nothing but the play area")
            << QPoint(250, 250) << QStringLiteral("area") << QPoint();
    }

    // The press goes to the window at window coordinates, so Qt's own hit-testing, which
    // honours the tiles' masks, decides who gets it.
    void pressReachesWhatIsUnderThePoint()
    {
        QFETCH(QPoint, windowPoint);
        QFETCH(QString, receiver);
        QFETCH(QPoint, tilePoint);

        PressRecorder area;
        area.resize(300, 300);
        quadrel::TileModel lowerModel(3);
        quadrel::TileModel upperModel(0);
        TTile lower(lowerModel, &area);
        // Created after the lower tile, so Qt stacks it on top where both masks cover a point.
        TTile upper(upperModel, &area);
        // The lower tile stays at (0, 0).
        lower.UpdateShape();
        upper.MoveTo(30, 20);
        upper.UpdateShape();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        QString reached = QStringLiteral("area");
        QPoint reachedAt;
        int tilePresses = 0;
        for (TTile* tile : { &lower, &upper }) {
            connect(tile, &TTile::MouseDown, this,
                [&, tile](
                    TTile* sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
                    // Each handler checks that the signal came from the tile it was connected to.
                    QCOMPARE(sender, tile);
                    QCOMPARE(button, Qt::LeftButton);
                    reached = tile == &upper ? QStringLiteral("upper") : QStringLiteral("lower");
                    reachedAt = position;
                    ++tilePresses;
                });
        }
        QTest::mousePress(area.windowHandle(), Qt::LeftButton, {}, windowPoint);
        QTest::mouseRelease(area.windowHandle(), Qt::LeftButton, {}, windowPoint);

        QCOMPARE(reached, receiver);
        // Exactly one receiver: a tile or the area, never both and never neither.
        QCOMPARE(tilePresses + area.presses, 1);
        if (receiver != QStringLiteral("area"))
            QCOMPARE(reachedAt, tilePoint);
    }

    void moveAndReleaseAreReported()
    {
        QWidget area;
        area.resize(200, 200);
        quadrel::TileModel model(2);
        TTile tile(model, &area);
        tile.UpdateShape();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        QList<QPoint> moves;
        Qt::MouseButton released = Qt::NoButton;
        connect(&tile, &TTile::MouseMove, this,
            [&](TTile*, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint position) {
                // Only moves made while the right button is held are kept.
                if (buttons & Qt::RightButton)
                    moves.append(position);
            });
        connect(&tile, &TTile::MouseUp, this,
            [&](TTile*, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint) {
                released = button;
                QCOMPARE(modifiers, Qt::ShiftModifier);
            });
        QTest::mousePress(area.windowHandle(), Qt::RightButton, {}, QPoint(32, 32));
        // One move between press and release, so exactly one position should be recorded.
        QTest::mouseMove(area.windowHandle(), QPoint(40, 30));
        QTest::mouseRelease(
            area.windowHandle(), Qt::RightButton, Qt::ShiftModifier, QPoint(40, 30));
        QCOMPARE(moves, QList<QPoint> { QPoint(40, 30) });
        QCOMPARE(released, Qt::RightButton);
    }

    void paintsOutlineAndColourInside_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("tile colour") << 255 << 255 << 0 << QColor(255, 255, 0);
        QTest::newRow("selected tile colour") << 0 << 255 << 0 << QColor(0, 255, 0);
        QTest::newRow("white shows the image's own yellow")
            << 255 << 255 << 255 << QColor(255, 255, 0);
    }

    void paintsOutlineAndColourInside()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QColor, inside);

        QWidget area;
        quadrel::TileModel model(0);
        TTile tile(model, &area);
        tile.UpdateShape();
        // Colour components as bytes; the rows pass the tile colour, the selected colour and
        // white.
        tile.SetColor({ static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
            static_cast<std::uint8_t>(blue) });
        // grab renders the widget even though it was never shown.
        const QImage shot = tile.grab().toImage();
        QCOMPARE(shot.size(), QSize(65, 33));
        // Two points inside the triangle, one near the top edge and one near the bottom corner.
        QCOMPARE(QColor(shot.pixel(32, 5)), inside);
        QCOMPARE(QColor(shot.pixel(32, 31)), inside);
        // The top corners, the bottom corner (32, 32), a point on the left slanted edge (10, 10)
        // and one on the top edge are all drawn black.
        for (const QPoint outline :
            { QPoint(0, 0), QPoint(64, 0), QPoint(32, 32), QPoint(10, 10), QPoint(40, 0) })
            QCOMPARE(QColor(shot.pixel(outline)), QColor(Qt::black));
    }

    void pointsWithAHand()
    {
        QWidget area;
        quadrel::TileModel model(4);
        TTile tile(model, &area);
        // The cursor is set at construction, before any UpdateShape.
        QCOMPARE(tile.cursor().shape(), Qt::PointingHandCursor);
    }

    void windowFollowsTheModel()
    {
        QWidget area;
        quadrel::TileModel model(0);
        TTile tile(model, &area);
        tile.MoveTo(100, 50);
        tile.UpdateShape();
        QCOMPARE(tile.geometry(), QRect(100, 50, 65, 33));
        QCOMPARE(tile.mask().boundingRect(), QRect(0, 0, 65, 33));
        // (0, 32) lies beside the bottom corner, outside the triangle, so the mask leaves it out
        // even though its bounding rect covers the whole window.
        QVERIFY(!tile.mask().contains(QPoint(0, 32)));

        // TurnStep succeeds, but the window keeps its old size until UpdateShape.
        QVERIFY(tile.TurnStep());
        QCOMPARE(tile.size(), QSize(65, 33)); // a bare step leaves the window alone

        tile.UpdateShape();
        // After one step the window is 46 x 46, between the two orientations.
        QCOMPARE(tile.geometry(), QRect(100, 50, 46, 46));
        // Rotate completes the turn to 90 degrees and updates the window itself, which is now 33 x
        // 65.
        QVERIFY(tile.Rotate());
        QCOMPARE(model.Angle, 90);
        QCOMPARE(tile.geometry(), QRect(100, 50, 33, 65));
        QCOMPARE(tile.mask().boundingRect(), QRect(0, 0, 33, 65));

        // Writes go straight to the model; SyncWithModel carries the position and colour over to
        // the widget.
        model.Left = 7;
        model.Top = 9;
        model.Color = quadrel::SelectedTileColor;
        tile.SyncWithModel();
        QCOMPARE(tile.pos(), QPoint(7, 9));
        // (5, 32) lies inside the turned tile and is painted in the selected colour.
        QCOMPARE(QColor(tile.grab().toImage().pixel(5, 32)), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TileTest)
#include "TileTest.moc"
