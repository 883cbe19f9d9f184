// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Keeps the pointer inside the play area while a tile is held. On X11 this is an active
// pointer grab confined to the area's window; elsewhere it quietly does nothing.
class PointerConfinement {
public:
    PointerConfinement() = default;
    PointerConfinement(const PointerConfinement&) = delete;
    PointerConfinement& operator=(const PointerConfinement&) = delete;
    ~PointerConfinement();

    // True when the pointer is now confined to the area.
    bool Confine(QWidget* area);
    // True when the confinement has been lifted (or there was none).
    bool Release();
    bool IsConfined() const { return confined_; }

private:
    bool confined_ = false;
};
