#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the game commands, driving a copy of the real program under Xvfb with
openbox, through its menus and its real file dialogs, typed key by key.

Usage: commands_e2e.py PATH_TO_QUADREL CASE [SCREENSHOT]
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_window import (MARGIN, SETTLE_SECONDS, STATUS_BAR_HEIGHT, TITLE,  # noqa: E402
                         TOOL_AND_MENU_BARS, GameWindow, copy_program, open_popup)
from x11session import X11Session, wait_until  # noqa: E402

# The mark the title takes while Puzzle Wizard work is not saved.
UNSAVED_TITLE = TITLE + "*"

YELLOW = (255, 255, 0)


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


def play_area(game):
    _, _, width, height = game.client_rectangle()
    right = width * 2 // 3 - MARGIN
    return game.crop(MARGIN, TOOL_AND_MENU_BARS, right - MARGIN,
                     height - TOOL_AND_MENU_BARS - STATUS_BAR_HEIGHT - MARGIN)


def settled_play_area(game):
    """The play area once the game has finished drawing it: two pictures in a row alike. A picture
    taken at a fixed moment (0.4 s after the window came up, or after the Error box over the play
    area closed) once differed from the starting square on a busy machine; the tiles' place is
    what is compared, not how soon they are drawn again."""
    pictures = [play_area(game)]

    def settled():
        pictures.append(play_area(game))
        return pictures[-1] == pictures[-2]
    wait_until(settled, 20, "the play area to be drawn")
    return pictures[-1]


def case_missing_default_puzzle(program, screenshot):
    """Without the puzzle that ships with it, the game says so in a box, starts a puzzle of the
    player's own with the tiles in their starting square, and the Puzzle Wizard records a figure."""
    with X11Session(window_manager=True) as session:
        # The starting square as a game with its default puzzle shows it, for comparison.
        whole = copy_program(program, os.path.join(session.folder, "whole"))
        whole_process = session.start([whole])
        game = GameWindow(session, session.wait_for_window(TITLE))
        starting_square = settled_play_area(game)
        whole_process.terminate()
        whole_process.wait(timeout=10)
        wait_until(lambda: not session.windows_named(TITLE), 10, "the first game to end")

        copy = copy_program(program, os.path.join(session.folder, "program"),
                            with_default_puzzle=False)
        game_process = session.start([copy])
        window = session.wait_for_window(TITLE)
        error = session.wait_for_window("Error", 10)
        if screenshot:
            session.screenshot(screenshot)
        session.run(["xdotool", "windowactivate", "--sync", error, "key", "Return"])
        wait_until(lambda: not session.windows_named("Error"), 5, "the box to close")
        time.sleep(SETTLE_SECONDS)
        assert not session.windows_named("Information"), "a second box came at start-up"

        game = GameWindow(session, window)
        assert yellow_pixels(game.figure_area()) == 0, "a figure is shown"
        assert settled_play_area(game) == starting_square, "the tiles are not in their starting square"

        # Puzzle Wizard, Add Figure: from New Game, Up wraps to Exit, then Options, Puzzle Wizard.
        game.activate()
        open_popup(session, window, "alt+g")
        session.run(["xdotool", "key", "--delay", "60", "Up", "Up", "Up"])
        open_popup(session, window, "Right")
        session.run(["xdotool", "key", "Return"])
        answer_question(session, "Return")
        wait_until(lambda: yellow_pixels(game.figure_area()) > 0, 5, "the recorded figure")
        assert game_process.poll() is None


def open_puzzle_wizard(session, game):
    """Opens Game, Puzzle Wizard: from New Game, Up wraps to Exit, then Options, Puzzle Wizard.
    Add Figure is then chosen, and Up wraps to Save Puzzle."""
    game.activate()
    open_popup(session, game.window, "alt+g")
    session.run(["xdotool", "key", "--delay", "60", "Up", "Up", "Up"])
    open_popup(session, game.window, "Right")


def add_figure(session, game):
    open_puzzle_wizard(session, game)
    session.run(["xdotool", "key", "Return"])
    answer_question(session, "Return")


def save_puzzle(session, game, name):
    open_puzzle_wizard(session, game)
    session.run(["xdotool", "key", "--delay", "60", "Up", "Return"])
    answer_file_dialog(session, "Save Puzzle", name)


def titled(session, title):
    return session.windows_named(re.escape(title))


def owned_box(session, title):
    """The box titled like the game that a window of the game owns, once it is on the screen."""
    def box():
        for window in titled(session, title):
            if "window id" in session.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], check=False):
                return window
        return None
    return wait_until(box, 10, "the box that offers the unsaved figures back")


def load_puzzle(session, game, name):
    """Game, Select Puzzle, Load Puzzle: Up wraps from New Game to Exit, then Options, Puzzle
    Wizard, Select Puzzle, whose Default Puzzle is off while the default puzzle is loaded."""
    game.activate()
    open_popup(session, game.window, "alt+g")
    session.run(["xdotool", "key", "--delay", "60", "Up", "Up", "Up", "Up"])
    open_popup(session, game.window, "Right")
    session.run(["xdotool", "key", "Return"])
    answer_file_dialog(session, "Load Puzzle", name)


class SessionManager:
    """The tests' own desktop session manager (quadrel-test-session-manager), which the game
    joins when started with the address it listens on."""

    def __init__(self, session):
        tool = os.environ.get("QUADREL_TEST_SESSION_MANAGER")
        assert tool, "QUADREL_TEST_SESSION_MANAGER names no session manager"
        self.process = session.start([tool], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        session.env["SESSION_MANAGER"] = self.expect("listening").partition(" ")[2]

    def expect(self, word, timeout=10):
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        line = self.process.stdout.readline().strip() if ready else ""
        assert line.startswith(word), f"the session manager said {line!r}, not {word!r}"
        return line

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def save_yourself(self, shutdown):
        # The player could be asked, as at a logout from a desktop.
        self.send(f"save-yourself {1 if shutdown else 0} any")
        self.expect("save-yourself-done 1")


def end_session(session, manager, game_process, unsaved):
    """A checkpoint and a logout that is cancelled leave the game as it was, asking nothing; the
    logout that goes through ends it."""
    manager.save_yourself(shutdown=False)
    manager.send("save-complete")
    manager.save_yourself(shutdown=True)
    manager.send("shutdown-cancelled")
    time.sleep(SETTLE_SECONDS)
    assert game_process.poll() is None, "the game ended without the end of the session"
    assert titled(session, UNSAVED_TITLE), "the game window closed, or forgot the unsaved work"
    assert not session.windows_named("Confirmation"), "a question came at the session's checkpoint"
    assert not os.path.exists(unsaved), "the unsaved figures were kept away while the game goes on"
    manager.save_yourself(shutdown=True)
    manager.send("die")
    manager.expect("closed")


def terminate(session, manager, game_process, unsaved):
    game_process.send_signal(signal.SIGTERM)


def unsaved_figure_survives(program, screenshot, end_the_game):
    """A figure recorded with the Puzzle Wizard and not saved when the game has to end without
    asking: the figures are kept beside the player's puzzle, the player's own file stays as it
    was, and the next start offers them back; restored, Save Puzzle writes them all."""
    with X11Session(window_manager=True) as session:
        manager = SessionManager(session) if end_the_game is end_session else None
        folder = os.path.join(session.folder, "program")
        copy = copy_program(program, folder)
        # The player's puzzle: a copy of the one that comes with the game.
        puzzle = os.path.join(folder, "Duvarar", "mine.pzl")
        os.makedirs(os.path.dirname(puzzle))
        shutil.copy2(os.path.join(folder, "quadrel.dat"), puzzle)
        with open(puzzle, "rb") as file:
            saved_figures = file.read()
        game_process = session.start([copy])
        if manager:
            manager.expect("registered")
        game = GameWindow(session, session.wait_for_window(TITLE))

        load_puzzle(session, game, "mine")
        game.keys("Next")  # Page Down: the figure is recorded from the second one on
        add_figure(session, game)
        wait_until(lambda: titled(session, UNSAVED_TITLE), 5, "the title to mark unsaved work")

        recovery = puzzle + ".recovery"
        end_the_game(session, manager, game_process, recovery)
        assert game_process.wait(timeout=10) == 0, "the game did not end cleanly"
        assert os.path.exists(recovery), \
            f"no recovery file beside the puzzle: {os.listdir(os.path.dirname(puzzle))}"
        with open(recovery, "rb") as file:
            kept_figures = file.read()
        with open(puzzle, "rb") as file:
            assert file.read() == saved_figures, "the player's puzzle file was changed"
        assert len(kept_figures) > len(saved_figures) and \
            len(kept_figures) % (len(kept_figures) - len(saved_figures)) == 0, \
            f"{len(kept_figures)} bytes kept, not the {len(saved_figures)} saved and one figure more"

        session.env.pop("SESSION_MANAGER", None)
        session.start([copy])
        box = owned_box(session, TITLE)
        if screenshot:
            session.screenshot(screenshot)
        session.run(["xdotool", "windowactivate", "--sync", box, "key", "Return"])  # Restore
        window = wait_until(lambda: titled(session, UNSAVED_TITLE), 10,
                            "the restored figures to show as unsaved work")[0]
        assert not os.path.exists(recovery), "the restored figures' file stayed"

        game = GameWindow(session, window)
        save_puzzle(session, game, "restored")
        restored = os.path.join(folder, "Duvarar", "restored.pzl")
        wait_until(lambda: os.path.exists(restored), 5, "the restored puzzle saved")
        with open(restored, "rb") as file:
            assert file.read() == kept_figures, "Save Puzzle did not write the restored figures"
        wait_until(lambda: titled(session, TITLE), 5, "the title without the unsaved mark")


CASES = {
    "save-and-load": case_save_and_load,
    "missing-default-puzzle": case_missing_default_puzzle,
    "unsaved-figures-survive-termination":
        lambda program, screenshot: unsaved_figure_survives(program, screenshot, terminate),
    "unsaved-figures-survive-session-end":
        lambda program, screenshot: unsaved_figure_survives(program, screenshot, end_session),
}


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in CASES:
        sys.exit(f"usage: {sys.argv[0]} PATH_TO_QUADREL {{{'|'.join(CASES)}}} [SCREENSHOT]")
    screenshot = os.path.abspath(sys.argv[3]) if len(sys.argv) == 4 else None
    CASES[sys.argv[2]](os.path.abspath(sys.argv[1]), screenshot)
    print(f"{sys.argv[2]}: passed")


if __name__ == "__main__":
    main()
