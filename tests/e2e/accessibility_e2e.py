#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end check of what a screen reader finds: the real game under Xvfb with a private
D-Bus session and the accessibility bus, read through AT-SPI like a screen reader reads it.

Usage: accessibility_e2e.py PATH_TO_QUADREL status-bar|german-menus

With QUADREL_E2E_SHOT set, german-menus leaves a picture of the German window, its Game menu
open, at that path.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_window import open_popup  # noqa: E402
from x11session import X11Session, run_case_from_arguments, start_session_bus, wait_until  # noqa: E402

TITLE = "Classic Quadrelic Duvarar"
START_SECONDS = 30
SETTLE_SECONDS = 15
PANEL_PREFIXES = ("Current Figure: ", "Figures: ", "Puzzle: ", "Game: ")


def find_status_bar(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for frame in application:
            if frame is not None and frame.name == TITLE:
                found = pyatspi.findDescendant(
                    frame, lambda node: node is not None and node.getRole() == pyatspi.ROLE_STATUS_BAR)
                if found is not None:
                    return found
    return None


def panel_texts(status_bar):
    return [status_bar.getChildAtIndex(index).name for index in range(status_bar.childCount)]


def case_status_bar(program):
    with X11Session(window_manager=True) as session:
        start_session_bus(session)
        # Qt talks to the accessibility bus only when asked to: a screen reader running, or this.
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        session.start([program])
        window = session.wait_for_window(TITLE, START_SECONDS)
        import pyatspi  # only now: it connects to the session bus named above

        status_bar = wait_until(lambda: find_status_bar(pyatspi), SETTLE_SECONDS,
                                "the game's status bar on the accessibility bus")
        texts = wait_until(lambda: (lambda shown: shown if all(shown) else None)(panel_texts(status_bar)),
                           SETTLE_SECONDS, "four panel texts")
        assert len(texts) == 4, texts
        for text, prefix in zip(texts, PANEL_PREFIXES):
            assert text.startswith(prefix), (text, prefix)
        assert texts[0] == "Current Figure: 1", texts
        assert int(texts[1].removeprefix("Figures: ")) > 1, texts
        for index in range(4):
            panel = status_bar.getChildAtIndex(index)
            assert panel.getRole() == pyatspi.ROLE_LABEL, panel.getRoleName()
            extents = panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            assert extents.width > 0 and extents.height > 0, (index, extents)

        # Next Figure (Page Down); the reader hears the new figure number, the rest stays.
        session.run(["xdotool", "windowactivate", "--sync", window])
        session.run(["xdotool", "key", "--window", window, "Next"])
        after = wait_until(lambda: (lambda shown: shown if shown[0] == "Current Figure: 2" else None)(
            panel_texts(status_bar)), SETTLE_SECONDS, "the status bar to tell figure 2")
        assert after[1:] == texts[1:], (texts, after)


def find_menu_bar(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        for frame in application or []:
            if frame is not None and frame.name == TITLE:
                return pyatspi.findDescendant(
                    frame, lambda node: node is not None and node.getRole() == pyatspi.ROLE_MENU_BAR)
    return None


def child_names(node):
    return [node.getChildAtIndex(index).name for index in range(node.childCount)]


def case_german_menus(program):
    """Started on a German desktop, the real game shows German menus and a German status bar.
    Only LANG names the language, as on a desktop set up in German; the locale itself need not
    be generated on the machine, since Qt reads the language from LANG directly."""
    with X11Session(window_manager=True) as session:
        start_session_bus(session)
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        session.env["LANG"] = "de_DE.UTF-8"
        session.start([program])
        window = session.wait_for_window(TITLE, START_SECONDS)
        import pyatspi

        menu_bar = wait_until(lambda: find_menu_bar(pyatspi), SETTLE_SECONDS,
                              "the game's menu bar on the accessibility bus")
        menus = child_names(menu_bar)
        assert menus[0] == "Spiel" and menus[-1] == "Hilfe" and "Spielen" in menus, menus
        assert not {"Game", "Play", "Help"} & set(menus), menus
        # The menu bar's item holds the menu, which holds the commands.
        game_menu = menu_bar.getChildAtIndex(0)
        while game_menu.childCount == 1:
            game_menu = game_menu.getChildAtIndex(0)
        items = child_names(game_menu)
        for expected in ("Neues Spiel", "Spiel laden", "Nächste Figur", "Puzzle-Assistent", "Beenden"):
            assert expected in items, (expected, items)
        status_bar = wait_until(lambda: find_status_bar(pyatspi), SETTLE_SECONDS, "the status bar")
        texts = wait_until(lambda: (lambda shown: shown if all(shown) else None)(panel_texts(status_bar)),
                           SETTLE_SECONDS, "four panel texts")
        assert texts[0] == "Aktuelle Figur: 1", texts
        assert texts[2] == "Puzzle: Standardpuzzle", texts
        assert texts[3] == "Spiel: Neues Spiel", texts

        # The German menu opens with its own access key.
        session.run(["xdotool", "windowactivate", "--sync", window])
        open_popup(session, window, "alt+s")
        shot = os.environ.get("QUADREL_E2E_SHOT")
        if shot:
            session.screenshot(shot)


CASES = {"status-bar": case_status_bar, "german-menus": case_german_menus}

if __name__ == "__main__":
    run_case_from_arguments(CASES)
