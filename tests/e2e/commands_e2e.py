#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the game commands, driving a copy of the real program under Xvfb with
openbox, through its menus and its real file dialogs, typed key by key.

Usage: commands_e2e.py PATH_TO_QUADREL CASE [SCREENSHOT]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11session import X11Session, wait_until  # noqa: E402

TITLE = "Classic Quadrelic Duvarar"
CONVERT = "/usr/bin/convert"
YELLOW = (255, 255, 0)
# Room kept clear of the panels' edges and the tool bar when cropping.
MARGIN = 8
TOOL_AND_MENU_BARS = 60
STATUS_BAR_HEIGHT = 20
SETTLE_SECONDS = 0.4


def copy_program(program, folder, with_default_puzzle=True):
    """A copy of the game in a folder of its own, so its Games folder is the test's."""
    os.makedirs(folder)
    copy = os.path.join(folder, "quadrel")
    shutil.copy2(program, copy)
    if with_default_puzzle:
        shutil.copy2(os.path.join(os.path.dirname(program), "quadrel.dat"), folder)
    return copy


class GameWindow:
    def __init__(self, session, window):
        self.session = session
        self.window = window

    def client_rectangle(self):
        info = self.session.window_info(self.window)
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def activate(self):
        self.session.run(["xdotool", "windowactivate", "--sync", self.window])

    def keys(self, *keys):
        self.activate()
        self.session.run(["xdotool", "key", "--delay", "60", *keys])
        time.sleep(SETTLE_SECONDS)

    def game_menu(self, downs):
        """Opens the Game menu and chooses the item so many places below New Game."""
        self.keys("alt+g")
        self.session.run(["xdotool", "key", "--delay", "60", *(["Down"] * downs), "Return"])

    def crop(self, left, top, width, height):
        """The screen's pixels in a rectangle of the window's client area, as RGB bytes."""
        x, y, _, _ = self.client_rectangle()
        time.sleep(SETTLE_SECONDS)
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            self.session.screenshot(shot.name)
            result = subprocess.run(
                [CONVERT, shot.name, "-crop", f"{width}x{height}+{x + left}+{y + top}", "+repage",
                 "rgb:-"], capture_output=True, check=True)
        return result.stdout

    def figure_area(self):
        _, _, width, height = self.client_rectangle()
        left = width * 2 // 3 + MARGIN
        return self.crop(left, TOOL_AND_MENU_BARS, width - left - MARGIN,
                         height - TOOL_AND_MENU_BARS - STATUS_BAR_HEIGHT - MARGIN)

    def status_bar(self):
        _, _, width, height = self.client_rectangle()
        return self.crop(0, height - STATUS_BAR_HEIGHT, width, STATUS_BAR_HEIGHT)


def yellow_pixels(rgb):
    return sum(1 for i in range(0, len(rgb), 3) if tuple(rgb[i:i + 3]) == YELLOW)


def answer_file_dialog(session, title, name):
    dialog = session.wait_for_window(title, 5)
    session.run(["xdotool", "windowactivate", "--sync", dialog])
    session.run(["xdotool", "type", "--delay", "40", name])
    session.run(["xdotool", "key", "Return"])
    wait_until(lambda: not session.windows_named(title), 5, f"the {title} dialog to close")


def answer_question(session, key):
    question = session.wait_for_window("Confirmation", 5)
    session.run(["xdotool", "windowactivate", "--sync", question])
    session.run(["xdotool", "key", key])
    wait_until(lambda: not session.windows_named("Confirmation"), 5, "the question to close")


def case_save_and_load(program, screenshot):
    with X11Session(window_manager=True) as session:
        copy = copy_program(program, os.path.join(session.folder, "program"))
        session.start([copy])
        game = GameWindow(session, session.wait_for_window(TITLE))
        first_figure = game.figure_area()
        new_game_status = game.status_bar()

        game.keys("Next", "Next")  # Page Down twice: the third figure
        third_figure = game.figure_area()
        assert third_figure != first_figure, "Page Down did not change the figure"

        game.game_menu(downs=2)  # Save Game
        answer_file_dialog(session, "Save Game", "g1")
        saved = os.path.join(session.folder, "program", "Games", "g1.gm")
        wait_until(lambda: os.path.exists(saved), 5, "the game file")
        with open(saved, "rb") as file:
            assert file.read() == bytes([2, 0, 0, 0, 0]), "not figure 3 of the default puzzle"
        saved_status = game.status_bar()
        assert saved_status != new_game_status, "the status bar did not take the game's name"

        game.game_menu(downs=0)  # New Game
        answer_question(session, "Return")
        assert game.figure_area() == first_figure, "New Game did not go back to the first figure"
        assert game.status_bar() == new_game_status

        game.game_menu(downs=1)  # Load Game
        answer_file_dialog(session, "Load Game", "g1")
        assert game.figure_area() == third_figure, "Load Game did not restore the third figure"
        # Current Figure: 3, Figures, Puzzle: Default Puzzle, Game: g1.gm, as after saving.
        assert game.status_bar() == saved_status, "the status bar differs from the saved game's"
        if screenshot:
            session.screenshot(screenshot)


def case_missing_default_puzzle(program, screenshot):
    with X11Session(window_manager=True) as session:
        copy = copy_program(program, os.path.join(session.folder, "program"),
                            with_default_puzzle=False)
        game_process = session.start([copy])
        game = GameWindow(session, session.wait_for_window(TITLE))
        time.sleep(SETTLE_SECONDS)
        assert not session.windows_named("Information"), "a message appeared at start-up"
        assert yellow_pixels(game.figure_area()) == 0, "a figure is shown"
        assert game_process.poll() is None
        if screenshot:
            session.screenshot(screenshot)


CASES = {
    "save-and-load": case_save_and_load,
    "missing-default-puzzle": case_missing_default_puzzle,
}


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in CASES:
        sys.exit(f"usage: {sys.argv[0]} PATH_TO_QUADREL {{{'|'.join(CASES)}}} [SCREENSHOT]")
    screenshot = os.path.abspath(sys.argv[3]) if len(sys.argv) == 4 else None
    CASES[sys.argv[2]](os.path.abspath(sys.argv[1]), screenshot)
    print(f"{sys.argv[2]}: passed")


if __name__ == "__main__":
    main()
