#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A long game with the real program under Xvfb: a seeded random sequence of drags, turns, wheel
steps, key presses and menu commands, with figures solved along the way. Afterwards the game must
still answer, its saved puzzle and game must load back byte for byte, and its resident memory
must not have grown by more than a few megabytes between the first minute and the last.

Usage: long_game_e2e.py PATH_TO_QUADREL [--seconds N] [--seed N] [--leak-check]

With --leak-check the program is expected to be built with AddressSanitizer: it is closed through
its Exit command at the end and LeakSanitizer must report nothing (tests/lsan.supp names the
libraries whose own leaks do not count). A failing run prints its seed and its last actions.
"""

import argparse
import collections
import glob
import os
import random
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_window import TITLE, GameWindow, copy_program  # noqa: E402
from x11session import X11Session, wait_until  # noqa: E402

# Room kept clear of the play area's edges: the tool and menu bars above, the status bar below.
TOOL_AND_MENU_BARS = 60
STATUS_BAR_HEIGHT = 20
# The starting square lies in the middle of the play area; presses near it mostly hit tiles.
NEAR_THE_TILES = 90
LONGEST_DRAG = 160
DRAG_STEPS = 4
# A figure recorded for solving is the starting square with one tile moved this far, well beyond
# the solution check's tolerance of 7 pixels, so random play hardly ever solves it by chance.
SOLVE_OFFSET = 40
MEMORY_GROWTH_LIMIT_KB = 5 * 1024
MEMORY_WINDOW_SECONDS = 60
LAST_ACTIONS_SHOWN = 25
DIALOG_TIMEOUT = 20
MOVES_PER_CHAIN = 4
MENU_ATTEMPTS = 3
KEY_DELAY_MS = 20
RANDOM_KEYS = ["Left", "Right", "Up", "Down", "ctrl+Left", "ctrl+Right", "ctrl+Up", "ctrl+Down",
               "space", "Return", "Prior", "Next"]


class LongGame:
    def __init__(self, session, program, rng, slow):
        self.session = session
        self.rng = rng
        self.timeout = DIALOG_TIMEOUT * (4 if slow else 1)
        self.folder = os.path.join(session.folder, "program")
        self.process = session.start([copy_program(program, self.folder)])
        self.game = GameWindow(session, session.wait_for_window(TITLE, self.timeout))
        self.actions = collections.deque(maxlen=LAST_ACTIONS_SHOWN)
        self.area = self.play_area()
        self.on_default_puzzle = True
        self.figure_count = None  # unknown until the game makes its own puzzle
        self.saved_games = 0
        self.saved_puzzles = 0
        self.solved = 0
        self.commands = 0
        self.memory = []  # (seconds since the start, VmRSS in kB)
        self.pending = []

    # --- helpers ---------------------------------------------------------------------------

    def note(self, action):
        self.actions.append(action)

    def xdotool(self, *arguments):
        self.session.run(["xdotool", *arguments], timeout=self.timeout)

    def queue(self, *arguments):
        # Random moves go to xdotool a few at a time, as one chain of commands.
        self.pending += arguments

    def flush(self):
        if self.pending:
            self.xdotool(*self.pending)
            self.pending = []

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", "--delay", "20", *keys)

    def play_area(self):
        x, y, width, height = self.game.client_rectangle()
        play_width = width * 2 // 3
        top = y + TOOL_AND_MENU_BARS
        play_height = height - TOOL_AND_MENU_BARS - STATUS_BAR_HEIGHT
        return x, top, play_width, play_height

    def point_near_the_tiles(self):
        x, y, width, height = self.area
        return (x + width // 2 + self.rng.randint(-NEAR_THE_TILES, NEAR_THE_TILES),
                y + height // 2 + self.rng.randint(-NEAR_THE_TILES, NEAR_THE_TILES))

    def resident_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise AssertionError("the game has no resident memory: it is gone")

    def windows_matching(self, pattern):
        output = self.session.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                  check=False)
        return output.split()

    def wait_for(self, pattern, what):
        return wait_until(lambda: self.windows_matching(pattern), self.timeout, what)[0]

    def wait_gone(self, pattern, what):
        wait_until(lambda: not self.windows_matching(pattern), self.timeout, f"{what} to close")

    def dismiss_praise(self):
        """Closes a praise box of a figure solved by chance; True when there was one."""
        boxes = self.windows_matching("^Time: ")
        if not boxes:
            return False
        self.xdotool("windowactivate", "--sync", boxes[0], "key", "Return")
        self.wait_gone("^Time: ", "the praise box")
        self.note("closed the praise box of a figure solved by chance")
        return True

    def answer_question(self):
        question = self.wait_for("^Confirmation$", "the question")
        self.xdotool("windowactivate", "--sync", question, "key", "Return")
        self.wait_gone("^Confirmation$", "the question")

    def answer_file_dialog(self, title, name):
        dialog = self.wait_for(f"^{title}$", f"the {title} dialog")
        self.xdotool("windowactivate", "--sync", dialog)
        self.xdotool("type", "--delay", "20", name)
        self.xdotool("key", "Return")
        self.wait_gone(f"^{title}$", f"the {title} dialog")

    def visible_windows(self):
        output = self.session.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)], check=False)
        return len(output.split())

    def focused_window(self):
        return self.session.run(["xdotool", "getwindowfocus"], check=False).strip()

    def activate_game(self):
        # A figure solved by chance puts a modal praise box in the way: it is closed first.
        def active():
            if self.dismiss_praise():
                return False
            self.session.run(["xdotool", "windowactivate", self.game.window], check=False)
            # The keys go where the X focus is. openbox can name no active window while the
            # game has the X focus: its "focus nothing" (a press on the desktop, the wheel over
            # a title bar) empties the property at once, then moves the X focus to a window of
            # its own with the time of that press. Handled late on a busy machine, after a later
            # activation, the X server drops that move as stale, the game keeps the focus, and
            # openbox learns nothing until the focus really moves (activating the window that
            # has it sends no event). Seen with openbox --debug-focus: focus_set_client 0x0 with
            # no focus event, then only "Focusing client" for the game. The random play keeps
            # the pointer in the play area so it does not happen here; should openbox get there
            # another way, the X focus still tells where the keys go.
            if self.session.active_window() == self.game.window:
                return True
            if self.focused_window() != self.game.window:
                return False
            self.note("the game has the focus; the window manager names no active window")
            return True
        wait_until(active, self.timeout, "the game window to be active")

    def open_popup(self, *keys):
        """Presses keys that open a menu and waits until it is on the screen, so the next keys
        reach the menu and not the play. False when a praise box came up instead and took the
        keys: a figure was solved by moves still on their way."""
        before = self.visible_windows()
        self.keys(*keys)
        wait_until(lambda: self.visible_windows() > before, self.timeout, "a menu to open")
        return not self.dismiss_praise()

    def menu(self, *keys, submenu=()):
        """Opens the Game menu and walks it. Disabled items are skipped by the arrow keys, so
        every path starts from an end whose items are always enabled."""
        for _ in range(MENU_ATTEMPTS):
            self.activate_game()
            if self.open_popup("alt+g") and (not submenu or self.open_popup(*submenu)):
                self.keys(*keys)
                return
        raise AssertionError("the Game menu did not open")

    def wizard(self, *keys):
        # From New Game, Up wraps to Exit; then Options, Puzzle Wizard (submenus, always enabled).
        self.menu(*keys, submenu=("Up", "Up", "Up", "Right"))

    def settle_game_window(self):
        wait_until(lambda: self.game.window in self.windows_matching(f"^{TITLE}$"),
                   self.timeout, "the game window")

    # --- random play -------------------------------------------------------------------------

    def inside_play_area(self, x, y):
        """The point itself, or the nearest one inside the play area. The pointer never leaves it:
        a press on the desktop or the wheel over the title bar would work openbox's own bindings
        (focus nothing, switch desktops, shade and unfocus the window), not the game."""
        left, top, width, height = self.area
        return (min(max(x, left + 1), left + width - 2), min(max(y, top + 1), top + height - 2))

    def drag(self):
        start = self.point_near_the_tiles()
        steps = []
        x, y = start
        for _ in range(DRAG_STEPS):
            x, y = self.inside_play_area(
                x + self.rng.randint(-LONGEST_DRAG, LONGEST_DRAG) // DRAG_STEPS,
                y + self.rng.randint(-LONGEST_DRAG, LONGEST_DRAG) // DRAG_STEPS)
            steps += ["mousemove", str(x), str(y)]
        self.note(f"drag from {start} to {(x, y)}")
        self.queue("mousemove", str(start[0]), str(start[1]), "mousedown", "1", *steps,
                   "mouseup", "1")

    def drag_empty_area(self):
        x, y, width, height = self.area
        start = (x + 5 + self.rng.randint(0, 20), y + 5 + self.rng.randint(0, 20))
        end = self.inside_play_area(start[0] + self.rng.randint(-30, 30),
                                    start[1] + self.rng.randint(-30, 30))
        self.note(f"drag the empty play area from {start} to {end}")
        self.queue("mousemove", str(start[0]), str(start[1]), "mousedown", "1",
                   "mousemove", str(end[0]), str(end[1]), "mouseup", "1")

    def turn(self):
        point = self.point_near_the_tiles()
        self.note(f"right click at {point}")
        self.queue("mousemove", str(point[0]), str(point[1]), "click", "3")

    def wheel(self):
        point = self.point_near_the_tiles()
        button = self.rng.choice(["4", "5"])
        count = self.rng.randint(1, 3)
        self.note(f"wheel {'up' if button == '4' else 'down'} {count} at {point}")
        self.queue("mousemove", str(point[0]), str(point[1]), "click", "--repeat", str(count), button)

    def key(self):
        keys = [self.rng.choice(RANDOM_KEYS) for _ in range(self.rng.randint(1, 4))]
        self.note(f"keys {' '.join(keys)}")
        self.queue("key", "--delay", str(KEY_DELAY_MS), *keys)

    # --- commands ----------------------------------------------------------------------------

    def new_puzzle(self):
        self.note("New Puzzle")
        if self.on_default_puzzle:
            self.wizard("Return")  # the figure commands and Save Puzzle are disabled
        else:
            self.wizard("Up", "Up", "Up", "Return")  # from Add Figure, Up wraps to Save Puzzle
        self.answer_question()
        # An empty puzzle has no figure to show, and the game says so.
        information = self.wait_for("^Information$", "the word about the empty puzzle")
        self.xdotool("windowactivate", "--sync", information, "key", "Return")
        self.wait_gone("^Information$", "the word about the empty puzzle")
        self.on_default_puzzle = False
        self.figure_count = 0

    def add_figure(self):
        self.note("Add Figure")
        self.wizard("Return")  # the first item, enabled on every puzzle but the default one
        self.answer_question()
        self.figure_count += 1

    def update_figure(self):
        self.note("Update Figure")
        self.wizard("Down", "Return")
        self.answer_question()

    def delete_figure(self):
        self.note("Delete Figure")
        self.wizard("Down", "Down", "Return")
        self.answer_question()
        self.figure_count -= 1

    def save_puzzle(self):
        self.saved_puzzles += 1
        name = f"p{self.saved_puzzles}"
        self.note(f"Save Puzzle {name}")
        self.wizard("Up", "Return")
        self.answer_file_dialog("Save Puzzle", name)
        path = os.path.join(self.folder, "Duvarar", name + ".pzl")
        wait_until(lambda: os.path.exists(path), self.timeout, f"the puzzle file {path}")
        return path

    def load_puzzle(self, name):
        self.note(f"Load Puzzle {name}")
        self.wizard("Up", "Up", "Return")
        self.answer_file_dialog("Load Puzzle", name)
        self.settle_game_window()
        self.on_default_puzzle = False

    def save_game(self):
        self.saved_games += 1
        name = f"g{self.saved_games}"
        self.note(f"Save Game {name}")
        self.menu("Down", "Down", "Return")
        self.answer_file_dialog("Save Game", name)
        path = os.path.join(self.folder, "Games", name + ".gm")
        wait_until(lambda: os.path.exists(path), self.timeout, f"the game file {path}")
        return path

    def load_game(self, name):
        self.note(f"Load Game {name}")
        self.menu("Down", "Return")
        self.answer_file_dialog("Load Game", name)
        self.settle_game_window()

    def new_game_and_step(self):
        """New Game, then Next Figure and Previous Figure through the menu: right after New
        Game the first figure is shown, so which items are enabled is known."""
        self.note("New Game")
        self.menu("Return")
        self.answer_question()
        if self.figure_count is not None and self.figure_count > 1:
            self.note("Next Figure (menu)")
            self.menu("Down", "Down", "Down", "Return")  # Previous Figure is disabled: Next
            self.note("Previous Figure (menu)")
            self.menu("Down", "Down", "Down", "Return")  # now Previous Figure is enabled

    def drag_home_tile(self):
        # Presses a tile of the starting square and moves it by the solving offset in one go.
        x, y, width, height = self.area
        press = (x + width // 2 - SOLVE_OFFSET, y + height // 2 - SOLVE_OFFSET)
        self.xdotool("mousemove", str(press[0]), str(press[1]), "mousedown", "1",
                     "mousemove", str(press[0] + SOLVE_OFFSET // 2), str(press[1] + SOLVE_OFFSET // 2),
                     "mousemove", str(press[0] + SOLVE_OFFSET), str(press[1] + SOLVE_OFFSET),
                     "mouseup", "1")

    def praise_shown(self):
        """Whether the last release solved the figure, however slow the machine. The game takes
        its input in order and opens the praise box while it handles the release, so a key
        pressed after the release opens either the Game menu or, behind the box, nothing: the
        window that appears tells. (A fixed wait missed a box that came later than it.)"""
        before = self.visible_windows()
        self.keys("alt+g")
        wait_until(lambda: self.visible_windows() > before, self.timeout,
                   "the Game menu or the praise box")
        if self.dismiss_praise():
            return True
        self.keys("Escape")
        wait_until(lambda: self.visible_windows() <= before, self.timeout, "the Game menu to close")
        return False

    def solve(self):
        """Records the starting square with one tile moved, then builds exactly that again: the
        check on the release solves the figure."""
        self.note("solve: Update Figure, drag a tile, Update Figure, the same drag")
        self.update_figure()  # shows the figure again: the tiles are back in the starting square
        self.activate_game()
        self.drag_home_tile()
        if self.praise_shown():  # that very arrangement was the figure already
            self.solved += 1
            return
        self.update_figure()  # records it; the tiles return to the starting square
        self.activate_game()
        self.drag_home_tile()
        box = self.wait_for("^Time: ", "the praise box of the solved figure")
        self.xdotool("windowactivate", "--sync", box, "key", "Return")
        self.wait_gone("^Time: ", "the praise box")
        self.solved += 1

    def command(self):
        self.commands += 1
        if self.on_default_puzzle:
            choice = self.rng.choice(["new_puzzle", "new_game"])
        else:
            choice = self.rng.choice(["add", "add", "update", "delete", "solve", "solve",
                                      "new_game", "save_and_load_game", "save_and_load_puzzle"])
            if self.figure_count == 0 and choice in ("update", "delete", "solve"):
                choice = "add"
        if choice == "new_puzzle":
            self.new_puzzle()
            self.add_figure()
        elif choice == "new_game":
            self.new_game_and_step()
        elif choice == "add":
            self.add_figure()
        elif choice == "update":
            self.update_figure()
        elif choice == "delete" and self.figure_count > 1:
            self.delete_figure()
        elif choice == "solve":
            self.solve()
        elif choice == "save_and_load_game":
            # A game names its puzzle file: the puzzle is saved and loaded first.
            self.check_puzzle_round_trip()
            self.check_game_round_trip()
        elif choice == "save_and_load_puzzle":
            self.check_puzzle_round_trip()

    # --- checks ------------------------------------------------------------------------------

    def check_puzzle_round_trip(self):
        first = self.save_puzzle()
        self.load_puzzle(os.path.basename(first)[:-len(".pzl")])
        second = self.save_puzzle()
        with open(first, "rb") as a, open(second, "rb") as b:
            assert a.read() == b.read(), f"{second} differs from {first} after loading it"

    def check_game_round_trip(self):
        first = self.save_game()
        self.load_game(os.path.basename(first)[:-len(".gm")])
        second = self.save_game()
        with open(first, "rb") as a, open(second, "rb") as b:
            assert a.read() == b.read(), f"{second} differs from {first} after loading it"

    def play(self, seconds):
        self.new_puzzle()
        self.add_figure()
        self.solve()
        # Every kind of dialog once before memory is watched: the first file dialog loads
        # icons and file system caches that stay for good.
        self.check_puzzle_round_trip()
        self.check_game_round_trip()
        start = time.monotonic()
        self.memory.append((0, self.resident_kb()))
        count = 0
        while time.monotonic() - start < seconds:
            count += 1
            roll = self.rng.random()
            if roll < 0.02:
                self.flush()
                self.command()
            elif roll < 0.35:
                self.drag()
            elif roll < 0.42:
                self.drag_empty_area()
            elif roll < 0.55:
                self.turn()
            elif roll < 0.65:
                self.wheel()
            else:
                self.key()
            if count % MOVES_PER_CHAIN == 0:
                self.flush()
            if count % 20 == 0:
                self.flush()
                self.dismiss_praise()
                self.memory.append((time.monotonic() - start, self.resident_kb()))
            assert self.process.poll() is None, f"the game ended with {self.process.returncode}"
        self.flush()
        self.dismiss_praise()
        self.check_puzzle_round_trip()
        self.check_game_round_trip()
        self.memory.append((time.monotonic() - start, self.resident_kb()))
        return count

    def check_memory(self, seconds):
        window = min(MEMORY_WINDOW_SECONDS, seconds / 3)
        first = statistics.median(kb for at, kb in self.memory if at <= window)
        last = statistics.median(kb for at, kb in self.memory
                                 if at >= self.memory[-1][0] - window)
        print(f"resident memory, median: {first:.0f} kB in the first {window:.0f} s, "
              f"{last:.0f} kB in the last {window:.0f} s")
        assert last - first <= MEMORY_GROWTH_LIMIT_KB, f"resident memory grew by {last - first} kB"

    def check_still_answers(self):
        # A second start hands over to the running game and ends at once.
        second = self.session.start([os.path.join(self.folder, "quadrel")])
        assert second.wait(timeout=self.timeout) == 0, "a second start did not end cleanly"
        # And the window still obeys a command.
        self.new_game_and_step()
        assert self.process.poll() is None

    def exit(self):
        self.note("Exit")
        self.menu("Up", "Return")
        self.answer_question()
        return self.process.wait(timeout=self.timeout * 3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=180)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--leak-check", action="store_true")
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.SystemRandom().randrange(1 << 32)
    print(f"seed {seed}", flush=True)

    with X11Session(window_manager=True) as session:
        if options.leak_check:
            reports = os.path.join(session.folder, "sanitizer")
            session.env["ASAN_OPTIONS"] = f"log_path={reports}:detect_leaks=1:exitcode=23"
            session.env["UBSAN_OPTIONS"] = f"log_path={reports}:print_stacktrace=1"
            supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
            session.env["LSAN_OPTIONS"] = f"suppressions={os.path.abspath(supp)}:print_suppressions=0"
        game = LongGame(session, os.path.abspath(options.program), random.Random(seed),
                        slow=options.leak_check)
        try:
            count = game.play(options.seconds)
            print(f"{count} actions, {game.commands} commands, {game.solved} figures solved",
                  flush=True)
            if not options.leak_check:
                game.check_memory(options.seconds)
            game.check_still_answers()
            if options.leak_check:
                code = game.exit()
                reports = glob.glob(os.path.join(session.folder, "sanitizer*"))
                for report in reports:
                    with open(report) as text:
                        print(text.read())
                assert not reports and code == 0, f"the sanitizers reported (exit code {code})"
        except BaseException:
            print(f"FAILED with seed {seed}; the last actions were:", file=sys.stderr)
            for action in game.actions:
                print(f"  {action}", file=sys.stderr)
            screenshot = os.environ.get("QUADREL_E2E_FAILURE_SHOT")
            if screenshot:
                session.screenshot(screenshot)
            raise
    print("long game: passed")


if __name__ == "__main__":
    main()
