// SPDX-License-Identifier: GPL-3.0-or-later
// The play area gets its own window only when it is needed, after the main window is shown,
// sometimes in the middle of a drag: the new window must lie over the area, or every press
// and move in it lands shifted by whatever lies above the area in the main window.
#include "PointerConfinement.h"

#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {

// Stands for a tile: remembers where, in its own coordinates, the pointer was last seen.
class PointerRecorder : public QWidget {
public:
    using QWidget::QWidget;
    QPoint lastSeen { -1, -1 };

protected:
    void mousePressEvent(QMouseEvent* event) override { lastSeen = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override { lastSeen = event->position().toPoint(); }
};

} // namespace

class PointerConfinementTest : public QObject {
    Q_OBJECT
private slots:
    void areaWindowLiesOverTheArea_data()
    {
        QTest::addColumn<bool>("duringDrag");
        QTest::newRow("before a press") << false;
        QTest::newRow("between a press and a move") << true;
    }

    void areaWindowLiesOverTheArea()
    {
        QFETCH(bool, duringDrag);
        // A window with a band on top (as the menu and tool bars), then a lightweight holder
        // whose child is the play area, with a tile in it.
        QWidget window;
        window.resize(300, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* band = new QWidget;
        band->setFixedHeight(49);
        layout->addWidget(band);
        auto* holder = new QWidget;
        layout->addWidget(holder);
        // Beside the area, as the figure area lies beside the play area.
        auto* beside = new QWidget(holder);
        beside->setAttribute(Qt::WA_DontCreateNativeAncestors);
        beside->setGeometry(252, 0, 48, 200);
        auto* area = new QWidget(holder);
        area->setAttribute(Qt::WA_DontCreateNativeAncestors);
        area->setGeometry(0, 0, 250, 200);
        auto* tile = new PointerRecorder(area);
        tile->setGeometry(40, 30, 60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(area->internalWinId() == 0);

        const QPoint inTile(10, 12);
        const QPoint inWindow = tile->mapTo(&window, inTile);
        QCOMPARE(area->mapTo(&window, QPoint(0, 0)), QPoint(0, 49));
        if (duringDrag)
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inWindow);
        PointerConfinement::PrepareArea(area);
        QVERIFY(area->internalWinId() != 0);
        QVERIFY(tile->internalWinId() == 0);
        QTRY_COMPARE(area->windowHandle()->geometry(), QRect(QPoint(0, 49), area->size()));
        // Qt makes the widgets stacked below the area native with it.
        if (beside->windowHandle())
            QTRY_COMPARE(
                beside->windowHandle()->geometry(), QRect(QPoint(252, 49), beside->size()));

        if (!duringDrag)
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, inWindow);
        QTest::mouseMove(window.windowHandle(), inWindow + QPoint(5, 3));
        QCOMPARE(tile->lastSeen, inTile + QPoint(5, 3));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, inWindow + QPoint(5, 3));
    }
};

QTEST_MAIN(PointerConfinementTest)
#include "PointerConfinementTest.moc"
