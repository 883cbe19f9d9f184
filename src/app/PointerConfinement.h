// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QWidget;

// Keeps the pointer inside the play area while a tile is held. On X11 this is an active
// pointer grab confined to the area's window; elsewhere it quietly does nothing. The grab
// never outlives the player's attention: it is lifted as soon as the window loses the focus,
// a modal box or dialog blocks it, or the application is no longer the active one.
class PointerConfinement {
public:
    PointerConfinement();
    PointerConfinement(const PointerConfinement&) = delete;
    PointerConfinement& operator=(const PointerConfinement&) = delete;
    ~PointerConfinement();

    // Gives the area the window of its own that a confinement needs, over the area. The
    // first confinement does it when nothing did before.
    static void PrepareArea(QWidget* area);
    // True when the pointer is now confined to the area.
    bool Confine(QWidget* area);
    // True when the confinement has been lifted (or there was none).
    bool Release();
    bool IsConfined() const { return confined_; }

    // Called after the confinement was lifted because the window was interrupted.
    void SetInterruptedHandler(std::function<void()> handler);

private:
    class Guard;
    void Interrupt();

    bool confined_ = false;
    std::unique_ptr<Guard> guard_;
    std::function<void()> interrupted_;
};
