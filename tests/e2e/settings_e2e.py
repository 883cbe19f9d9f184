#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the settings and skins, driving the real program under Xvfb: what the
player changes through the menus is there again after the game has been closed and restarted.

Usage: settings_e2e.py PATH_TO_QUADREL CASE
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11session import X11Session, run_case_from_arguments, wait_until  # noqa: E402

TITLE = "Classic Quadrelic Duvarar"
SETTLE_SECONDS = 10
# A busy machine may take a while to show the window of a fresh home folder.
START_SECONDS = 30
# Two colours that neither the desktop's widgets nor the silver panels use.
SKIN_COLOURS = ((200, 40, 160), (30, 150, 200))
SILVER = (192, 192, 192)
# The play and figure areas fill most of the window; a skin that shows covers well over this.
SHOWN_SHARE = 0.5

# Keys that reach the Options sub-menu of the Game menu from the window: Alt+G opens the menu
# on its first command; Up twice passes Exit and lands on Options (disabled figure commands
# above it do not matter); Right opens the sub-menu on Enable Music.
OPTIONS_ITEM_KEYS = ["alt+g", "Up", "Up"]
OPTIONS_MENU_KEYS = OPTIONS_ITEM_KEYS + ["Right"]
CHOOSE_ENABLE_SOUND_KEYS = ["Down", "Return"]
ENABLE_SOUND_KEYS = OPTIONS_MENU_KEYS + CHOOSE_ENABLE_SOUND_KEYS
SELECT_SKIN_KEYS = OPTIONS_MENU_KEYS + ["Up", "Return"]
OPTIONS_ROWS = 3
# The left part of a menu row holds its check mark.
CHECK_MARK_SHARE = 0.25


def settings_file(session):
    return os.path.join(session.env["XDG_CONFIG_HOME"], "Loomwick", "Quadrel.ini")


def stored_settings(session):
    """The three values as the settings file holds them, or None while there is no file."""
    path = settings_file(session)
    if not os.path.exists(path):
        return None
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    general = parser["General"] if parser.has_section("General") else {}
    return {key: general.get(key) for key in ("ASM", "ASS", "ASB")}


def wait_for_settings(session, expected):
    wait_until(lambda: stored_settings(session) == expected, SETTLE_SECONDS,
               f"the settings file to hold {expected} (it holds {stored_settings(session)})")


def press(session, window, keys):
    session.run(["xdotool", "windowactivate", "--sync", window])
    for key in keys:
        session.run(["xdotool", "key", "--clearmodifiers", key])


def start_game(session, program):
    game = session.start([program])
    window = session.wait_for_window(TITLE, START_SECONDS)
    session.run(["xdotool", "windowactivate", "--sync", window])
    return game, window


def exit_game(session, game, window):
    """Exit through the question, as the player does; the settings are not touched by it."""
    press(session, window, ["alt+F4"])
    question = session.wait_for_window("Confirmation", 5)
    session.run(["xdotool", "windowactivate", "--sync", question])
    session.run(["xdotool", "key", "Return"])
    assert game.wait(timeout=5) == 0


def write_skin(path):
    """An 8 x 8 BMP of two-pixel stripes in the two skin colours."""
    size = 8
    rows = []
    for y in range(size - 1, -1, -1):
        row = b"".join(bytes(reversed(SKIN_COLOURS[(x // 2 + y // 2) % 2])) for x in range(size))
        rows.append(row)
    pixels = b"".join(rows)
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as file:
        file.write(header + info + pixels)


def window_colours(session, window, name):
    """Share of the window's pixels in the skin colours and in silver, from a screenshot."""
    shot = os.path.join(session.folder, name)
    session.screenshot(shot)
    info = session.window_info(window)
    x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
    width, height = int(info["Width"]), int(info["Height"])
    raw = subprocess.run(["/usr/bin/convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    pixels = [raw[i:i + 3] for i in range(0, len(raw), 3)]
    skin = sum(1 for pixel in pixels if tuple(pixel) in SKIN_COLOURS)
    silver = sum(1 for pixel in pixels if tuple(pixel) == SILVER)
    return skin / len(pixels), silver / len(pixels)


def wait_for_skin(session, window, name):
    def skin_shown():
        skin, _ = window_colours(session, window, name)
        return skin > SHOWN_SHARE
    wait_until(skin_shown, SETTLE_SECONDS, "the skin to cover the play and figure areas")


def visible_game_windows(session, game):
    output = session.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)], check=False)
    return set(output.split())


def crop_pixels(shot, width, height, x, y):
    return subprocess.run(["/usr/bin/convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def open_options_menu(session, game, window, name):
    """Opens the Options sub-menu through the keyboard and returns the check mark areas of its
    first two rows, Enable Music and Enable Sound, as raw pixels."""
    # The pointer waits in a corner, so that it highlights nothing.
    session.run(["xdotool", "mousemove", "0", "0"])
    press(session, window, OPTIONS_ITEM_KEYS)
    before = wait_until(lambda: visible_game_windows(session, game) - {window}, SETTLE_SECONDS,
                        "the Game menu to open")
    press(session, window, ["Right"])
    sub_menu = wait_until(lambda: visible_game_windows(session, game) - before - {window},
                          SETTLE_SECONDS, "the Options sub-menu to open").pop()
    info = session.window_info(sub_menu)
    x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
    width, height = int(info["Width"]), int(info["Height"])
    row_height = height // OPTIONS_ROWS
    shot = os.path.join(session.folder, name + ".png")
    shots = []

    def sub_menu_drawn():
        session.screenshot(shot)
        shots.append([crop_pixels(shot, int(width * CHECK_MARK_SHARE), row_height, x,
                                  y + row * row_height) for row in range(2)])
        return len(shots) > 1 and shots[-1] == shots[-2]
    wait_until(sub_menu_drawn, SETTLE_SECONDS, "the Options sub-menu to be drawn")
    return shots[-1]


def default_skin(program):
    """The skin that comes with the game, named like the program and lying beside it."""
    return os.path.join(os.path.dirname(os.path.realpath(program)), "quadrel.bmp")


def case_sound_survives_restart(program):
    with X11Session(window_manager=True) as session:
        game, window = start_game(session, program)
        assert stored_settings(session) is None, "the first start wrote settings"
        music_checked, sound_checked = open_options_menu(session, game, window, "first-start")
        press(session, window, CHOOSE_ENABLE_SOUND_KEYS)
        skin = default_skin(program)
        wait_for_settings(session, {"ASM": "1", "ASS": "0", "ASB": skin})
        exit_game(session, game, window)
        assert stored_settings(session) == {"ASM": "1", "ASS": "0", "ASB": skin}

        # Started again, Enable Sound shows no check mark while Enable Music looks as before,
        # and choosing Enable Sound once turns sound back on.
        game, window = start_game(session, program)
        music_now, sound_now = open_options_menu(session, game, window, "restarted")
        assert music_now == music_checked, "Enable Music looks different after the restart"
        assert sound_now != sound_checked, "Enable Sound still shows its check mark"
        press(session, window, CHOOSE_ENABLE_SOUND_KEYS)
        wait_for_settings(session, {"ASM": "1", "ASS": "1", "ASB": skin})
        exit_game(session, game, window)


def case_skin_survives_restart(program):
    with X11Session(window_manager=True) as session:
        skin = os.path.join(session.folder, "striped skin.bmp")
        write_skin(skin)
        game, window = start_game(session, program)
        # The first start wears the game's own skin, not silver.
        skin_share, silver_share = window_colours(session, window, "first-start.png")
        assert skin_share == 0 and silver_share < 1 - SHOWN_SHARE, (skin_share, silver_share)

        press(session, window, SELECT_SKIN_KEYS)
        dialog = session.wait_for_window("Select Skin", 5)
        session.run(["xdotool", "windowactivate", "--sync", dialog])
        session.run(["xdotool", "type", "--delay", "5", skin])
        session.run(["xdotool", "key", "Return"])
        wait_for_settings(session, {"ASM": "1", "ASS": "1", "ASB": skin})
        wait_for_skin(session, window, "chosen.png")
        exit_game(session, game, window)

        game, window = start_game(session, program)
        wait_for_skin(session, window, "restarted.png")
        exit_game(session, game, window)


def case_skin_named_like_the_program(program):
    """Settings without a skin path take the picture named like the program, beside it."""
    with X11Session() as session:
        folder = os.path.join(session.folder, "program")
        os.mkdir(folder)
        copy = os.path.join(folder, os.path.basename(program))
        shutil.copy2(program, copy)
        default_puzzle = os.path.join(os.path.dirname(program), "quadrel.dat")
        if os.path.exists(default_puzzle):
            shutil.copy2(default_puzzle, folder)
        write_skin(os.path.join(folder, "quadrel.bmp"))
        os.makedirs(os.path.dirname(settings_file(session)))
        with open(settings_file(session), "w", encoding="utf-8") as file:
            file.write("[General]\nASM=1\nASS=1\n")

        session.start([copy])
        window = session.wait_for_window(TITLE, START_SECONDS)
        wait_for_skin(session, window, "program-named.png")


CASES = {
    "sound-survives-restart": case_sound_survives_restart,
    "skin-survives-restart": case_skin_survives_restart,
    "skin-named-like-the-program": case_skin_named_like_the_program,
}


if __name__ == "__main__":
    run_case_from_arguments(CASES)
