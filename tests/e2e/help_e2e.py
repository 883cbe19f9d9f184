#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the Help and Web menus and the About box with the real program under
Xvfb and openbox: the help keys, the About box's owner, and a web link on a desktop without a
browser.

Usage: help_e2e.py PATH_TO_QUADREL CASE
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from commands_e2e import TITLE, GameWindow, copy_program  # noqa: E402
from x11session import X11Session, run_case_from_arguments, wait_until  # noqa: E402

HELP_TITLE = f"{TITLE} Help"
ABOUT_TITLE = f"About {TITLE}"
TIMEOUT = 10


def start_game(session, with_help=True, env=None):
    folder = os.path.join(session.folder, "program")
    copy = copy_program(session.program, folder)
    if with_help:
        shutil.copy2(os.path.join(os.path.dirname(session.program), "quadrel.html"), folder)
    shared = session.env
    # The game alone runs with the changed environment; the test's own tools keep theirs.
    session.env = dict(shared, **(env or {}))
    try:
        session.start([copy])
    finally:
        session.env = shared
    return GameWindow(session, session.wait_for_window(TITLE, TIMEOUT))


def window_picture(session, window):
    with tempfile.NamedTemporaryFile(suffix=".rgb") as shot:
        subprocess.run(["import", "-window", window, f"rgb:{shot.name}"], env=session.env,
                       check=True, capture_output=True)
        return shot.read()


def transient_for(session, window):
    answer = session.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], check=False)
    match = re.search(r"window id # (0x[0-9a-f]+)", answer)
    return int(match[1], 16) if match else None


def case_help_keys(program):
    with X11Session(window_manager=True) as session:
        session.program = program
        game = start_game(session)
        game.keys("F1")
        topic_window = session.wait_for_window(HELP_TITLE, TIMEOUT)
        topic = window_picture(session, topic_window)

        game.keys("ctrl+F1")
        wait_until(lambda: window_picture(session, topic_window) != topic, TIMEOUT,
                   "Ctrl+F1 to show the contents instead of the topic")
        contents = window_picture(session, topic_window)
        assert session.windows_named(HELP_TITLE) == [topic_window], "a second help window opened"

        game.keys("F1")
        wait_until(lambda: window_picture(session, topic_window) != contents, TIMEOUT,
                   "F1 to show the topic again")


def case_about_owned_by_the_window(program):
    with X11Session(window_manager=True) as session:
        session.program = program
        game = start_game(session, with_help=False)
        game.keys("alt+h")
        session.run(["xdotool", "key", "--delay", "60", "Up", "Return"])  # About, the last item
        about = session.wait_for_window(ABOUT_TITLE, TIMEOUT)
        # A box that belongs to the main window has no task-bar entry of its own.
        assert transient_for(session, about) == int(game.window), "the About box has no owner"
        session.run(["xdotool", "windowactivate", "--sync", about, "key", "Return"])
        wait_until(lambda: not session.windows_named(ABOUT_TITLE), TIMEOUT, "the About box to close")


def case_web_link_without_browser(program):
    with X11Session(window_manager=True) as session:
        session.program = program
        # No program on the path can open an address.
        empty = os.path.join(session.folder, "no-programs")
        os.mkdir(empty)
        game = start_game(session, with_help=False,
                          env={"PATH": empty, "BROWSER": "", "DESKTOP_SESSION": ""})
        game.keys("alt+w")
        session.run(["xdotool", "key", "--delay", "60", "Return"])  # Home Page, the first item
        wait_until(lambda: len(session.windows_named(TITLE)) == 2, TIMEOUT,
                   "a box that gives the address to copy")
        box = [w for w in session.windows_named(TITLE) if w != game.window][0]
        assert transient_for(session, box) == int(game.window)
        session.run(["xdotool", "windowactivate", "--sync", box, "key", "Return"])
        wait_until(lambda: session.windows_named(TITLE) == [game.window], TIMEOUT,
                   "the box to close")


CASES = {
    "help-keys": case_help_keys,
    "about-owned-by-the-window": case_about_owned_by_the_window,
    "web-link-without-browser": case_web_link_without_browser,
}


if __name__ == "__main__":
    run_case_from_arguments(CASES)
