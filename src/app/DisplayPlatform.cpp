// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPlatform.h"

#include <QtGlobal>

namespace {

const QByteArray XcbPlatform = QByteArrayLiteral("xcb");
const QByteArray WaylandSession = QByteArrayLiteral("wayland");

} // namespace

QByteArray ChosenDisplayPlatform(const EnvironmentLookup& environment)
{
    if (!environment("QT_QPA_PLATFORM").isEmpty())
        return {};
    // A session counts as Wayland when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE reads "wayland"
    // in any letter case. A set DISPLAY means an X server, here XWayland, can be reached, and only
    // both together pick xcb.
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty()
        || environment("XDG_SESSION_TYPE").toLower() == WaylandSession;
    const bool xwayland = !environment("DISPLAY").isEmpty();
    return wayland && xwayland ? XcbPlatform : QByteArray();
}

void ChooseDisplayPlatform()
{
    const QByteArray platform
        = ChosenDisplayPlatform([](const char* name) { return qgetenv(name); });
    // An empty choice leaves the environment untouched, so Qt decides.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
