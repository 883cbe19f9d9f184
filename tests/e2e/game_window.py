# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as the end-to-end tests see it: its window title, a copy of the program in a folder
of its own, and its main window driven with xdotool and read back from screenshots."""

import os
import shutil
import subprocess
import tempfile
import time

from x11session import wait_until

TITLE = "Classic Quadrelic Duvarar"
CONVERT = "/usr/bin/convert"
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



def visible_windows_of(session, window):
    """How many windows of the program that owns window are on the screen (menus included)."""
    pid = session.run(["xdotool", "getwindowpid", window]).strip()
    output = session.run(["xdotool", "search", "--onlyvisible", "--pid", pid], check=False)
    return len(output.split())


def open_popup(session, window, key, timeout=10):
    """Presses a key that opens a menu or sub-menu and waits until it is on the screen, so the
    keys after it reach the menu even on a busy machine."""
    before = visible_windows_of(session, window)
    session.run(["xdotool", "key", "--clearmodifiers", key])
    wait_until(lambda: visible_windows_of(session, window) > before, timeout, f"{key} to open a menu")
