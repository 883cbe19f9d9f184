// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status bar draws its four panels itself, so a screen reader would find no text there.
// This gives the bar an accessible interface with one read-only text child per panel (current
// figure, figure count, puzzle, game), whose name is the panel's text and whose rectangle is
// where the panel is drawn.
void InstallStatusBarAccessibility();
