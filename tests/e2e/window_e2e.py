#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the game's window, driving the real program under Xvfb.

Usage: window_e2e.py PATH_TO_QUADREL CASE
"""

import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_window import TITLE  # noqa: E402
from x11session import X11Session, run_case_from_arguments, wait_until  # noqa: E402

MINIMUM_OUTER_SIZE = (640, 430)
SECOND_START_LIMIT_SECONDS = 2.0
# From the frame's right edge to the middle of openbox's close button.
CLOSE_BUTTON_INSET = 11


def second_start(session, program):
    """Runs another start of the game; returns its exit code and how long it ran."""
    started = time.monotonic()
    result = subprocess.run([program], env=session.env, capture_output=True, timeout=10)
    return result.returncode, time.monotonic() - started


def outer_size(session, window):
    info = session.window_info(window)
    width, height = int(info["Width"]), int(info["Height"])
    extents = session.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=False)
    numbers = [int(n) for n in re.findall(r"-?\d+", extents.partition("=")[2])]
    if len(numbers) == 4:
        left, right, top, bottom = numbers
        width, height = width + left + right, height + top + bottom
    return width, height


def case_title(program):
    with X11Session() as session:
        game = session.start([program])
        window = session.wait_for_window(TITLE)
        assert session.run(["xdotool", "getwindowname", window]).strip() == TITLE
        pid = session.run(["xdotool", "getwindowpid", window]).strip()
        assert pid == str(game.pid), f"window belongs to {pid}, not to the game {game.pid}"


def case_minimum_size(program):
    with X11Session(window_manager=True) as session:
        session.start([program])
        window = session.wait_for_window(TITLE)
        # The window manager keeps the window at its minimum whatever it is asked for; the
        # minimum is the outer size, frame included.
        # The game learns its frame only once the window manager has framed the window, so a
        # request that comes first meets the minimum without the frame; the player's next
        # attempt meets the outer minimum.
        def shrunk_to_minimum():
            session.run(["xdotool", "windowsize", window, "300", "200"])
            time.sleep(0.2)
            return outer_size(session, window) == MINIMUM_OUTER_SIZE
        wait_until(shrunk_to_minimum, 5, f"the outer size to be {MINIMUM_OUTER_SIZE}")
        hints = session.run(["xprop", "-id", window, "WM_NORMAL_HINTS"])
        match = re.search(r"minimum size: (\d+) by (\d+)", hints)
        assert match, f"no minimum size among the window's hints: {hints}"
        extents = session.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
        left, right, top, bottom = (int(n) for n in re.findall(r"\d+", extents.partition("=")[2]))
        assert (int(match[1]) + left + right, int(match[2]) + top + bottom) == MINIMUM_OUTER_SIZE, \
            (hints, extents)


def case_second_start(program):
    with X11Session() as session:
        first = session.start([program])
        session.wait_for_window(TITLE)
        code, seconds = second_start(session, program)
        assert code == 0, f"second start ended with {code}"
        assert seconds < SECOND_START_LIMIT_SECONDS, f"second start took {seconds:.2f} s"
        time.sleep(0.3)
        windows = session.windows_named(TITLE)
        assert len(windows) == 1, f"{len(windows)} game windows after the second start"
        assert first.poll() is None, "the first game ended"


def case_restore_minimised(program):
    with X11Session(window_manager=True) as session:
        session.start([program])
        window = session.wait_for_window(TITLE)
        session.run(["xdotool", "windowminimize", "--sync", window])
        wait_until(lambda: not session.is_viewable(window), 5, "the window to be minimised")
        code, _ = second_start(session, program)
        assert code == 0
        wait_until(lambda: session.is_viewable(window), 5, "the second start to restore the window")
        wait_until(lambda: session.active_window() == window, 5, "the restored window to be active")


def click_close_box(session, window):
    """Clicks the close button at the right end of the window manager's title bar."""
    info = session.window_info(window)
    extents = session.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
    left, right, top, _ = (int(n) for n in re.findall(r"\d+", extents.partition("=")[2]))
    frame_right = int(info["Absolute upper-left X"]) + int(info["Width"]) + right
    title_bar_middle = int(info["Absolute upper-left Y"]) - top // 2
    session.run(["xdotool", "mousemove", str(frame_right - CLOSE_BUTTON_INSET), str(title_bar_middle),
                 "click", "1"])


def answer_question(session, key):
    question = session.wait_for_window("Confirmation", 5)
    session.run(["xdotool", "windowactivate", "--sync", question])
    session.run(["xdotool", "key", key])


def case_close_asks(program):
    with X11Session(window_manager=True) as session:
        game = session.start([program])
        window = session.wait_for_window(TITLE)
        for close_request in (lambda: click_close_box(session, window),
                              lambda: session.run(["xdotool", "key", "alt+F4"])):
            session.run(["xdotool", "windowactivate", "--sync", window])
            close_request()
            answer_question(session, "Escape")  # Cancel
            wait_until(lambda: not session.windows_named("Confirmation"), 5, "the question to close")
            assert game.poll() is None, "Cancel ended the game"
            assert session.is_viewable(window)

        session.run(["xdotool", "windowactivate", "--sync", window])
        session.run(["xdotool", "key", "alt+F4"])
        answer_question(session, "Return")  # OK
        assert game.wait(timeout=5) == 0


def case_stale_lock(program):
    with X11Session() as session:
        killed = session.start([program])
        session.wait_for_window(TITLE)
        killed.send_signal(signal.SIGKILL)
        killed.wait()
        wait_until(lambda: not session.windows_named(TITLE), 5, "the killed game's window to go")
        session.start([program])
        session.wait_for_window(TITLE)


def case_termination(program):
    for signal_number in (signal.SIGTERM, signal.SIGHUP):
        with X11Session() as session:
            game = session.start([program])
            session.wait_for_window(TITLE)
            game.send_signal(signal_number)
            assert game.wait(timeout=5) == 0, f"{signal_number.name} did not end the game cleanly"
            assert not session.windows_named("Confirmation")


CASES = {
    "title": case_title,
    "minimum-size": case_minimum_size,
    "second-start": case_second_start,
    "restore-minimised": case_restore_minimised,
    "close-asks": case_close_asks,
    "stale-lock": case_stale_lock,
    "termination": case_termination,
}


if __name__ == "__main__":
    run_case_from_arguments(CASES)
