// SPDX-License-Identifier: GPL-3.0-or-later
// Which display platform the game asks Qt for, on the desktops it meets.
#include "DisplayPlatform.h"

#include <QMap>
#include <QtTest>

using Environment = QMap<QByteArray, QByteArray>;

class DisplayPlatformTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an environment with the platform expected; an empty QByteArray means the game
    // leaves the choice to Qt.
    void waylandDesktopsRunThroughXWayland_data()
    {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X11 desktop: Qt's choice")
            << Environment { { "DISPLAY", ":0" }, { "XDG_SESSION_TYPE", "x11" } } << QByteArray();
        QTest::newRow("Wayland desktop with XWayland")
            << Environment { { "DISPLAY", ":1" }, { "WAYLAND_DISPLAY", "wayland-0" },
                   { "XDG_SESSION_TYPE", "wayland" } }
            << QByteArray("xcb");
        QTest::newRow("Wayland socket, no session type")
            << Environment { { "DISPLAY", ":1" }, { "WAYLAND_DISPLAY", "wayland-0" } }
            << QByteArray("xcb");
        // The session type is matched whatever its capitals, and the session type alone, with no
        // Wayland socket, is enough to pick xcb.
        QTest::newRow("session type only, written in capitals")
            << Environment { { "DISPLAY", ":1" }, { "XDG_SESSION_TYPE", "Wayland" } }
            << QByteArray("xcb");
        // Without DISPLAY there is no X server for xcb to reach, so no platform is forced.
        QTest::newRow("Wayland without XWayland: Qt's choice")
            << Environment { { "WAYLAND_DISPLAY", "wayland-0" }, { "XDG_SESSION_TYPE", "wayland" } }
            << QByteArray();
        // When QT_QPA_PLATFORM is already set, the game forces nothing, so the player's choice
        // stands.
        QTest::newRow("a platform named explicitly stands")
            << Environment { { "DISPLAY", ":1" }, { "WAYLAND_DISPLAY", "wayland-0" },
                   { "QT_QPA_PLATFORM", "wayland" } }
            << QByteArray();
        QTest::newRow("no display at all") << Environment {} << QByteArray();
    }
    void waylandDesktopsRunThroughXWayland()
    {
        QFETCH(Environment, environment);
        QFETCH(QByteArray, platform);
        // The lookup reads from the row's map; a name the map lacks gives an empty QByteArray,
        // which stands for an unset variable.
        const QByteArray chosen = ChosenDisplayPlatform(
            [&](const char* name) { return environment.value(QByteArray(name)); });
        QCOMPARE(chosen, platform);
    }
};

QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "DisplayPlatformTest.moc"
