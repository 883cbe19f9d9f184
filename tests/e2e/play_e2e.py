#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The play driven with the real pointer: the real game under Xvfb, xdotool pressing, moving
and releasing the buttons, screenshots telling what the game drew.

The test keeps its own picture of the play area: where each tile lies, at which angle, which
one is on top. The tiles start in the starting square (HomeFigure, read from the engine's
header) in the middle of the play area; their shapes come from the images that quadrel-figures
writes, so a press always lands on a point the tile's shape covers and no other tile hides.
The selected tile is drawn lime, so a screenshot shows which tile the game picked up and where.

Usage: play_e2e.py PATH_TO_QUADREL PATH_TO_QUADREL_FIGURES SOURCE_DIR CASE [SCREENSHOT]
(the progress case saves a picture of the Figures window as SCREENSHOT when given)
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_window import SETTLE_SECONDS, TITLE  # noqa: E402
from x11session import WaylandSession, X11Session, start_session_bus, wait_until  # noqa: E402

SHAPE_OF_TILE = [0, 0, 1, 1, 2, 3, 4]
MAX_ANGLE = [315, 315, 45, 45, 135]
ANGLE_STEP = 45
TRANSPARENT = (192, 192, 192)
OUTLINE = (0, 0, 0)
SELECTED = (0, 255, 0)
HALF_HOME_SIDE = 64
# Room for the game to lay out: the window grows to nearly fill the 1024 x 768 screen.
LARGE_WINDOW = (1000, 700)
# Parking places for the tiles while the figure is built: wider than the largest tile.
PARKING_CELL = 100
DRAG_STEPS = 8
# Where the figure is built: this far from the play area's left and bottom edges.
FIGURE_MARGIN = 20
FAR_AWAY = (1, 1)
TILE_NAMES = ["small-triangle-1", "small-triangle-2", "large-triangle-1", "large-triangle-2",
              "small-square", "large-square", "parallelogram"]
LARGE_SQUARE = 5
LONG_RECTANGLE = "Long Rectangle"


# ---- images ---------------------------------------------------------------------------------

def read_bmp(path):
    """A 4-bit BMP as rows of (r, g, b), top row first."""
    data = open(path, "rb").read()
    offset = int.from_bytes(data[10:14], "little")
    header_size = int.from_bytes(data[14:18], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    bits = int.from_bytes(data[28:30], "little")
    assert bits == 4, f"{path}: {bits} bits per pixel"
    colours = int.from_bytes(data[46:50], "little") or 16
    table = 14 + header_size
    palette = [(data[table + 4 * i + 2], data[table + 4 * i + 1], data[table + 4 * i])
               for i in range(colours)]
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for row in range(abs(height)):
        stored = abs(height) - 1 - row if height > 0 else row
        start = offset + stored * stride
        pixels = []
        for x in range(width):
            byte = data[start + x // 2]
            pixels.append(palette[byte >> 4 if x % 2 == 0 else byte & 0x0F])
        rows.append(pixels)
    return rows


class TileImages:
    """The picture of every shape at every angle it can take, as the game turns it."""

    def __init__(self, figures_tool, folder):
        self.images = {}
        for angle in range(0, 360, ANGLE_STEP):
            out = os.path.join(folder, str(angle))
            subprocess.run([figures_tool, "tiles", out, "--angle", str(angle)], check=True)
            for shape in range(len(MAX_ANGLE)):
                for resource in (shape, shape + 10):
                    path = os.path.join(out, f"{resource}.bmp")
                    if os.path.exists(path):
                        self.images[(shape, angle)] = read_bmp(path)

    def get(self, shape, angle):
        return self.images[(shape, angle)]


class Screenshot:
    def __init__(self, session, folder):
        path = os.path.join(folder, "shot.ppm")
        session.capture_screen(path)
        data = open(path, "rb").read()
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        assert header, "import wrote no 8-bit binary PPM"
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = data[header.end():]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def region(self, rectangle):
        x, y, width, height = rectangle
        return [self.pixels[3 * (row * self.width + x):3 * (row * self.width + x + width)]
                for row in range(y, y + height)]


# ---- the test's picture of the play area -----------------------------------------------------

class Tile:
    def __init__(self, index, images):
        self.index = index
        self.shape = SHAPE_OF_TILE[index]
        self.images = images
        self.x = self.y = self.angle = 0

    @property
    def image(self):
        return self.images.get(self.shape, self.angle)

    @property
    def size(self):
        return len(self.image[0]), len(self.image)

    def covers(self, x, y):
        """Whether the tile's shape holds the play area's point."""
        column, row = x - self.x, y - self.y
        width, height = self.size
        return 0 <= column < width and 0 <= row < height and self.image[row][column] != TRANSPARENT

    def inside_points(self):
        """The tile's inside (not outline), at play area coordinates: drawn lime when selected."""
        points = set()
        for row, pixels in enumerate(self.image):
            for column, colour in enumerate(pixels):
                if colour not in (TRANSPARENT, OUTLINE):
                    points.add((self.x + column, self.y + row))
        return points

    def next_angle(self):
        return 0 if self.angle >= MAX_ANGLE[self.shape] else self.angle + ANGLE_STEP


class PlayArea:
    def __init__(self, session, window, figures_tool, source_dir, folder):
        self.session = session
        self.window = window
        self.folder = folder
        self.images = TileImages(figures_tool, os.path.join(folder, "tiles"))
        self.tiles = [Tile(i, self.images) for i in range(len(SHAPE_OF_TILE))]
        self.panel = wait_until(lambda: self.panel_geometry(), 10, "the play area's window")
        # The game lays the starting square out in the middle of the play area and selects
        # tile 0, which comes to the top of the tiles created in order.
        left = self.panel[2] // 2 - HALF_HOME_SIDE
        top = self.panel[3] // 2 - HALF_HOME_SIDE
        for tile, (x, y, angle) in zip(self.tiles, home_figure(source_dir)):
            tile.x, tile.y, tile.angle = left + x, top + y, angle
        self.order = self.tiles[1:] + self.tiles[:1]
        wait_until(lambda: self.lime_points() == self.selected().inside_points(), 10,
                   "the starting square with tile 0 selected")

    def panels(self):
        """The play area and the figure area: the main window's two child windows."""
        children = []
        for line in self.session.run(["xwininfo", "-children", "-id", self.window]).splitlines():
            match = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$", line)
            if match and line.strip().startswith("0x"):
                width, height, x, y = (int(value) for value in match.groups())
                children.append((x, y, width, height))
        return sorted(children)

    def panel_geometry(self):
        panels = self.panels()
        return panels[0] if len(panels) == 2 else None

    def figure_panel(self):
        return self.panels()[1]

    def selected(self):
        return self.order[-1]

    def top_tile_at(self, x, y):
        for tile in reversed(self.order):
            if tile.covers(x, y):
                return tile
        return None

    def raise_tile(self, tile):
        self.order.remove(tile)
        self.order.append(tile)

    def grab_point(self, tile):
        """A point of the tile's inside that no other tile hides, well away from its outline."""
        inside = tile.inside_points()
        candidates = [(x, y) for (x, y) in inside
                      if all((x + dx, y + dy) in inside for dx in (-2, 0, 2) for dy in (-2, 0, 2))
                      and self.top_tile_at(x, y) is tile]
        assert candidates, f"tile {tile.index} shows no inside to press"
        centre_x = sum(x for x, _ in candidates) / len(candidates)
        centre_y = sum(y for _, y in candidates) / len(candidates)
        return min(candidates, key=lambda p: (p[0] - centre_x) ** 2 + (p[1] - centre_y) ** 2)

    def on_screen(self, point):
        return self.panel[0] + point[0], self.panel[1] + point[1]

    # ---- the pointer ----

    def pointer_to(self, point):
        x, y = self.on_screen(point)
        self.session.run(["xdotool", "mousemove", str(x), str(y)])

    def drag(self, tile, dx, dy):
        """Left press inside the tile, move in steps, release: the tile follows the pointer."""
        self.drag_from(self.grab_point(tile), tile, dx, dy)

    def drag_from(self, start, tile, dx, dy):
        """A drag that starts at a point where the test expects the tile to be picked up."""
        self.pointer_to(start)
        self.session.run(["xdotool", "mousedown", "1"])
        for step in range(1, DRAG_STEPS + 1):
            self.pointer_to((start[0] + dx * step // DRAG_STEPS, start[1] + dy * step // DRAG_STEPS))
        self.session.run(["xdotool", "mouseup", "1"])
        width, height = tile.size
        tile.x = min(max(tile.x + dx, 0), self.panel[2] - width)
        tile.y = min(max(tile.y + dy, 0), self.panel[3] - height)
        self.raise_tile(tile)

    def turn(self, tile):
        """A right click inside the tile turns it one step, pulled back inside if need be."""
        self.pointer_to(self.grab_point(tile))
        self.session.run(["xdotool", "click", "3"])
        tile.angle = tile.next_angle()
        width, height = tile.size
        tile.x = min(tile.x, self.panel[2] - width)
        tile.y = min(tile.y, self.panel[3] - height)
        self.raise_tile(tile)

    # ---- what the game drew ----

    def lime_points(self):
        shot = Screenshot(self.session, self.folder)
        x0, y0, width, height = self.panel
        return {(x, y) for y in range(height) for x in range(width)
                if shot.pixel(x0 + x, y0 + y) == SELECTED}

    def expect_selected(self, tile, what):
        """Waits until the game draws exactly this tile's inside in lime where the test puts it."""
        wait_until(lambda: self.lime_points() == tile.inside_points(), 10, what)


def home_figure(source_dir):
    """The starting square as the engine declares it: (X, Y, Angle) of tiles 0 to 6."""
    header = open(os.path.join(source_dir, "src", "engine", "Figure.h")).read()
    body = re.search(r"HomeFigure\s*\{\{(.*?)\}\};", header, re.S)
    assert body, "HomeFigure not found in Figure.h"
    places = [tuple(int(v) for v in m) for m in re.findall(r"\{(-?\d+),\s*(-?\d+),\s*(-?\d+)\}", body[1])]
    assert len(places) == len(SHAPE_OF_TILE), places
    return places


def puzzle_figure(figures_tool, puzzle, number):
    """The record of figure `number` (from 1) of a puzzle file: (X, Y, Angle) per tile."""
    dump = subprocess.run([figures_tool, "dump", puzzle], check=True, capture_output=True,
                          text=True).stdout
    block = re.search(rf"^figure {number}\n((?:\s+\d+:.*\n?)+)", dump, re.M)
    assert block, f"figure {number} not in the dump of {puzzle}"
    return [tuple(int(v) for v in re.findall(r"-?\d+", line)[1:4])
            for line in block[1].strip().splitlines()]


def start_game(session, program):
    session.start([program])
    return session.wait_for_window(TITLE)


# ---- cases -----------------------------------------------------------------------------------

def case_drag(area):
    tile = area.selected()
    before = tile.inside_points()
    area.drag(tile, 60, 40)
    area.expect_selected(tile, "the dragged tile drawn where the pointer took it")
    assert before != tile.inside_points()


def case_wayland(area):
    """Under Weston the game's window opened on XWayland, and the play area came up with the
    starting square and its selected tile (PlayArea waits for both); the figure is drawn too.
    Weston's headless backend has no seat, and XWayland gives up on XTEST input without one, so
    the pointer cannot be driven there: the drags are the X11 cases'."""
    figure = figure_picture(area)
    yellow = sum(1 for row in figure for at in range(0, len(row), 3) if row[at:at + 3] == b"\xff\xff\x00")
    assert yellow > 0, "no silhouette in the figure area"


def case_turn(area):
    tile = area.tiles[6]
    area.drag(tile, 0, 160)
    area.expect_selected(tile, "the parallelogram set apart")
    # Every right click turns it one step, and after its last angle it stands as it began.
    for _ in range(MAX_ANGLE[tile.shape] // ANGLE_STEP + 1):
        area.turn(tile)
        area.expect_selected(tile, f"the parallelogram turned to {tile.angle}")
    assert tile.angle == 0


def case_corner(area):
    """A press on a transparent corner of the top tile picks up the tile whose shape lies there."""
    top = area.selected()
    width, height = top.size
    for y in range(top.y, top.y + height):
        for x in range(top.x, top.x + width):
            below = area.top_tile_at(x, y)
            if top.covers(x, y) or below is None:
                continue
            inside = below.inside_points()
            if not all((x + dx, y + dy) in inside for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                continue
            area.drag_from((x, y), below, 0, 150)
            area.expect_selected(below, f"tile {below.index}, under the corner of tile {top.index}, moved")
            return
    raise AssertionError("no transparent corner over another tile")


def pointer_location(area):
    answer = area.session.run(["xdotool", "getmouselocation", "--shell"])
    values = dict(line.split("=", 1) for line in answer.split())
    return int(values["X"]), int(values["Y"])


def pointer_sent_to(area, point):
    area.session.run(["xdotool", "mousemove", str(point[0]), str(point[1])])
    return pointer_location(area)


def case_confine(area):
    tile = area.tiles[5]
    x0, y0, width, height = area.panel
    area.pointer_to(area.grab_point(tile))
    area.session.run(["xdotool", "mousedown", "1"])
    area.raise_tile(tile)
    # The press has been handled, and the pointer confined, once the tile shows selected.
    area.expect_selected(tile, "the pressed tile selected")
    x, y = pointer_sent_to(area, FAR_AWAY)
    assert x0 <= x < x0 + width and y0 <= y < y0 + height, \
        f"pointer at {(x, y)} left the play area {area.panel} while the button was held"
    area.session.run(["xdotool", "mouseup", "1"])
    wait_until(lambda: pointer_sent_to(area, FAR_AWAY) == FAR_AWAY, 10,
               "the pointer to go free after the release")


def assert_confined(area, what):
    x0, y0, width, height = area.panel
    x, y = pointer_sent_to(area, FAR_AWAY)
    assert x0 <= x < x0 + width and y0 <= y < y0 + height, \
        f"pointer at {(x, y)} left the play area {area.panel} {what}"


def assert_free(area, what):
    wait_until(lambda: pointer_sent_to(area, FAR_AWAY) == FAR_AWAY, 10, what)


def hold_tile(area):
    tile = area.tiles[5]
    area.pointer_to(area.grab_point(tile))
    area.session.run(["xdotool", "mousedown", "1"])
    area.raise_tile(tile)
    area.expect_selected(tile, "the pressed tile selected")
    assert_confined(area, "while the button was held")


def other_program(area):
    """A small window of another program, to switch to."""
    area.session.start(["xmessage", "-geometry", "+0+0", "another program"])
    return area.session.wait_for_window("xmessage")


def case_release_on_modal(area):
    """Alt+F4 while a tile is held: the Exit question opens, and the pointer is free while it
    is open and after Cancel, although the button's release went to a blocked window."""
    hold_tile(area)
    area.session.run(["xdotool", "key", "alt+F4"])
    question = area.session.wait_for_window("Confirmation")
    assert_free(area, "the pointer to go free while the Exit question is open")
    area.session.run(["xdotool", "mouseup", "1"])
    area.session.run(["xdotool", "windowactivate", "--sync", question, "key", "Escape"])
    wait_until(lambda: not area.session.windows_named("Confirmation"), 10, "the question to close")
    assert_free(area, "the pointer to stay free after Cancel")


def case_release_on_focus_loss(area):
    """Another window takes the focus while a tile is held: the pointer goes free and the press
    ends there, so back in the game the tile no longer follows the still-held button."""
    other = other_program(area)
    area.session.run(["xdotool", "windowactivate", "--sync", area.window])
    hold_tile(area)
    area.session.run(["xdotool", "windowactivate", other])
    assert_free(area, "the pointer to go free when the game lost the focus")
    area.session.run(["xdotool", "windowactivate", "--sync", area.window])
    held = area.lime_points()
    x, y = area.grab_point(area.tiles[5])
    for step in range(1, 6):
        area.session.run(["xdotool", "mousemove", str(x + 6 * step), str(y + 6 * step)])
    time.sleep(SETTLE_SECONDS)
    assert area.lime_points() == held, "the tile followed a press that had ended"
    area.session.run(["xdotool", "mouseup", "1"])


def case_release_on_switch_with_key_held(area):
    """An arrow key held in the game confines the pointer; switching to another program
    before the key-up (which then never reaches the game) frees it."""
    other = other_program(area)
    area.session.run(["xdotool", "windowactivate", "--sync", area.window])
    area.session.run(["xdotool", "keydown", "Left"])
    wait_until(lambda: area.lime_points() != area.selected().inside_points(), 10,
               "the held arrow key to move the selected tile")
    assert_confined(area, "while the arrow key was held")
    area.session.run(["xdotool", "windowactivate", other])
    assert_free(area, "the pointer to go free when the game lost the focus")
    area.session.run(["xdotool", "keyup", "Left"])
    assert_free(area, "the pointer to stay free")
    # The arrow's press ended with the confinement, so back in the game Space turns the tile
    # (a press still open would swallow it).
    area.session.run(["xdotool", "windowactivate", "--sync", area.window])
    before = area.lime_points()
    area.session.run(["xdotool", "key", "space"])
    wait_until(lambda: area.lime_points() != before, 10, "Space to turn the selected tile")


def case_solve(area, figures_tool, puzzle):
    target = puzzle_figure(figures_tool, puzzle, 1)
    assert target != puzzle_figure(figures_tool, puzzle, 2), "figures 1 and 2 look alike"
    figure_one = figure_picture(area)
    build_figure(area, target)
    return expect_praise_and_next_figure(area, figure_one)


def case_solve_other_covering(area, figures_tool, puzzle, source_dir):
    """The Long Rectangle built the other way round, the large square at the left end: not
    the recorded arrangement, but a covering of the same silhouette."""
    record = named_figure(glob.glob(os.path.join(source_dir, "figures", "*.figures")),
                          LONG_RECTANGLE)
    number = figure_number(figures_tool, puzzle, record)
    coverings = [tiles for name, tiles in read_figure_text(
                     os.path.join(source_dir, "tests", "data", "figure-coverings.figures"))
                 if name.startswith(LONG_RECTANGLE + " / covering ")]
    other_way = next(tiles for tiles in coverings if tiles[LARGE_SQUARE][0] == 0)
    assert other_way[LARGE_SQUARE][0] != record[LARGE_SQUARE][0], "the record has it on the left"

    area.session.run(["xdotool", "windowfocus", "--sync", area.window])
    before = figure_picture(area)
    for _ in range(number - 1):
        area.session.run(["xdotool", "key", "--window", area.window, "Next"])
    if number > 1:
        wait_until(lambda: figure_picture(area) != before, 10, f"figure {number} shown")
    # Every Next Figure lays the tiles out again as the starting square, tile 0 selected.
    area.expect_selected(area.tiles[0], f"figure {number} with its tiles in the starting square")
    shown = figure_picture(area)
    build_figure(area, other_way)
    expect_praise_and_next_figure(area, shown)


def build_figure(area, target):
    """Builds the figure (tile places and angles from its top-left corner) at the bottom
    left of a grown play area; the last tile is let go last."""
    # The window grows, the tiles stay where they are: room to park every tile apart.
    area.session.run(["xdotool", "windowmove", "--sync", area.window, "0", "0"])
    area.session.run(["xdotool", "windowsize", area.window, str(LARGE_WINDOW[0]), str(LARGE_WINDOW[1])])
    small = area.panel
    area.panel = wait_until(lambda: grown(area.panel_geometry(), small), 10, "the play area to grow")
    _, _, width, height = area.panel

    # Park every tile apart on the right, topmost first; there turn it a step away from the
    # figure's angle and on round to it, so every tile is turned whatever the figure.
    parking = [(width - 2 * PARKING_CELL + (i % 2) * PARKING_CELL, (i // 2) * PARKING_CELL)
               for i in range(len(area.tiles))]
    for tile in reversed(list(area.order)):
        place = parking[tile.index]
        area.drag(tile, place[0] - tile.x, place[1] - tile.y)
        area.turn(tile)
        while tile.angle != target[tile.index][2]:
            area.turn(tile)
    area.expect_selected(area.selected(), "every tile parked and turned")

    # Build the figure at the bottom left, one tile at a time.
    extent_height = max(y + len(area.images.get(SHAPE_OF_TILE[i], angle))
                        for i, (_, y, angle) in enumerate(target))
    origin = (FIGURE_MARGIN, height - extent_height - FIGURE_MARGIN)
    for tile in area.tiles[:-1]:
        place_in_figure(area, tile, origin, target)
    area.expect_selected(area.tiles[-2], "the figure built but for one tile")
    assert not area.session.windows_named("Time: .*"), "praised before the figure was complete"
    place_in_figure(area, area.tiles[-1], origin, target)


def expect_praise_and_next_figure(area, solved_figure):
    box = area.session.wait_for_window("Time: [0-9]+:[0-9][0-9]:[0-9][0-9]")
    time_taken = area.session.run(["xdotool", "getwindowname", box]).strip().removeprefix("Time: ")
    area.session.run(["xdotool", "windowfocus", "--sync", box])
    area.session.run(["xdotool", "key", "Return"])
    wait_until(lambda: not area.session.windows_named("Time: .*"), 10, "the praise box to close")
    wait_until(lambda: figure_picture(area) != solved_figure, 10, "the next figure in the figure area")
    return time_taken


def case_progress(area, figures_tool, puzzle, program, screenshot=None):
    """Solve figure 1, close the game, start it again: the Figures window reads figure 1 as
    solved in the time the praise box showed, to a screen reader as to the eye."""
    session = area.session
    time_taken = case_solve(area, figures_tool, puzzle)
    game = session.processes[-1]

    # Game > Exit from the keyboard (the last item of the menu), and OK to the question.
    session.run(["xdotool", "windowactivate", "--sync", area.window], check=False)
    session.run(["xdotool", "windowfocus", "--sync", area.window])
    session.run(["xdotool", "key", "--window", area.window, "alt+g"])
    session.run(["xdotool", "key", "Up", "Return"])
    question = session.wait_for_window("Confirmation")
    session.run(["xdotool", "windowfocus", "--sync", question])
    session.run(["xdotool", "key", "Return"])
    game.wait(timeout=20)

    window = start_game(session, program)
    import pyatspi  # only now: it connects to the session bus the game uses

    session.run(["xdotool", "windowfocus", "--sync", window])
    session.run(["xdotool", "key", "--window", window, "alt+p"])
    session.run(["xdotool", "key", "Return"])
    figures_window = session.wait_for_window("Figures")
    first_cell = wait_until(lambda: figure_cell(pyatspi, 0), 20, "the Figures window's first cell")
    expected = re.compile(rf"1( .+)?, solved in {re.escape(time_taken)}")
    assert expected.fullmatch(first_cell), (first_cell, time_taken)
    second_cell = figure_cell(pyatspi, 1)
    assert second_cell and second_cell.endswith(", not solved"), second_cell
    if screenshot:
        session.run(["import", "-window", figures_window, screenshot])


def figure_cell(pyatspi, index):
    """The name a screen reader hears for one cell of the Figures window's grid."""
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        for window in application or []:
            if window is None or window.name != "Figures":
                continue
            grid = pyatspi.findDescendant(
                window, lambda node: node is not None and node.name == "Figures"
                and node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE))
            if grid is not None and grid.childCount > index:
                return grid.getChildAtIndex(index).name
    return None


def read_figure_text(path):
    """(name, [(X, Y, Angle) of tiles 0 to 6]) of every figure in a figure text; lines
    other than a figure's name and its places (series, difficulty, ...) are passed over."""
    figures = []
    for line in open(path):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if words[0] == "figure":
            figures.append((line.split(None, 1)[1].strip(), [None] * len(SHAPE_OF_TILE)))
        elif words[0] in TILE_NAMES and figures:
            figures[-1][1][TILE_NAMES.index(words[0])] = tuple(int(w.rstrip("!")) for w in words[1:4])
    return figures


def named_figure(texts, name):
    for path in sorted(texts):
        for figure_name, places in read_figure_text(path):
            if figure_name == name:
                return places
    raise AssertionError(f"no figure {name!r} in {texts}")


def figure_number(figures_tool, puzzle, record):
    """The number (from 1) of the figure of the puzzle file with this record."""
    number = 1
    while True:
        places = puzzle_figure(figures_tool, puzzle, number)
        if places == record:
            return number
        number += 1


def play_area_picture(area):
    return Screenshot(area.session, area.folder).region(area.panel)


def press_keys(area, *keys):
    # Without a window manager the game has the keyboard only once it is given it.
    area.session.run(["xdotool", "windowfocus", "--sync", area.window])
    area.session.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys])


def case_undo_redo(area):
    """Undo Move puts a dragged tile back pixel for pixel; Redo Move drags it again."""
    tile = area.selected()
    start = play_area_picture(area)
    start_place = (tile.x, tile.y)
    area.drag(tile, 60, 40)
    area.expect_selected(tile, "the dragged tile drawn where the pointer took it")
    moved = play_area_picture(area)
    assert moved != start
    press_keys(area, "ctrl+z")
    wait_until(lambda: play_area_picture(area) == start, 10, "Ctrl+Z to put the tile back")
    tile.x, tile.y = start_place
    area.expect_selected(tile, "the tile back in the starting square")
    press_keys(area, "ctrl+shift+z")
    wait_until(lambda: play_area_picture(area) == moved, 10, "Ctrl+Shift+Z to move it again")


def changed_picture(area, before):
    picture = figure_picture(area)
    return picture if picture != before else None


def case_hint(area):
    """Hint outlines a tile on the silhouette: a black edge inside the yellow figure."""
    before = figure_picture(area)
    press_keys(area, "ctrl+h")
    after = wait_until(lambda: changed_picture(area, before), 10, "Ctrl+H to draw on the figure")
    changed = [(x, y, after[y][3 * x:3 * x + 3]) for y in range(len(after))
               for x in range(len(after[y]) // 3)
               if after[y][3 * x:3 * x + 3] != before[y][3 * x:3 * x + 3]]
    colours = {bytes(colour) for _, _, colour in changed}
    # The edge shows black over the yellow silhouette; only the selected tile's inside would
    # show another colour (lime).
    assert colours <= {bytes(OUTLINE), bytes(SELECTED)}, f"the hint drew {colours}"
    outline = sum(1 for _, _, colour in changed if bytes(colour) == bytes(OUTLINE))
    assert outline >= 40, f"only {outline} pixels of outline"
    # The silhouette loses a figure's odd last row and column when halved; the outline keeps
    # them, one pixel to the right or below.
    yellow = bytes((255, 255, 0))
    for x, y, _ in changed:
        assert any(before[y - dy][3 * (x - dx):3 * (x - dx) + 3] == yellow
                   for dx in (0, 1) for dy in (0, 1) if x >= dx and y >= dy), \
            f"the outline at {(x, y)} lies outside the silhouette"
    # The next figure takes the outline away.
    press_keys(area, "Next")

    def outline_gone():
        picture = figure_picture(area)
        return all(bytes(picture[y][3 * x:3 * x + 3]) != bytes(OUTLINE) for x, y, _ in changed)
    wait_until(outline_gone, 10, "the outline gone with the figure")


def place_in_figure(area, tile, origin, target):
    x, y, _ = target[tile.index]
    area.drag(tile, origin[0] + x - tile.x, origin[1] + y - tile.y)


def grown(panel, small):
    return panel if panel and panel[2] > small[2] and panel[3] > small[3] else None


def figure_picture(area):
    return Screenshot(area.session, area.folder).region(area.figure_panel())


def main():
    program, figures_tool, source_dir, case = sys.argv[1:5]
    puzzle = os.path.join(os.path.dirname(program), "quadrel.dat")
    # On a Wayland desktop the game chooses XWayland by itself: its window is an X window there.
    # Focus and modal boxes need a window manager.
    if case == "wayland":
        session_kind = WaylandSession
    else:
        def session_kind():
            return X11Session(window_manager=case.startswith("release-"))
    with session_kind() as session, tempfile.TemporaryDirectory(prefix="quadrel-play-") as folder:
        if case == "progress":
            start_session_bus(session)
            # Qt talks to the accessibility bus only when asked to: a screen reader running, or this.
            session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        window = start_game(session, program)
        session.capture_window = window
        area = PlayArea(session, window, figures_tool, source_dir, folder)
        if case == "solve":
            case_solve(area, figures_tool, puzzle)
        elif case == "progress":
            case_progress(area, figures_tool, puzzle, program, *sys.argv[5:6])
        elif case == "solve-other-covering":
            case_solve_other_covering(area, figures_tool, puzzle, source_dir)
        else:
            {"drag": case_drag, "turn": case_turn, "corner": case_corner,
             "confine": case_confine, "wayland": case_wayland,
             "release-on-modal": case_release_on_modal,
             "release-on-focus-loss": case_release_on_focus_loss,
             "release-on-switch-with-key-held": case_release_on_switch_with_key_held,
             "undo-redo": case_undo_redo, "hint": case_hint}[case](area)
    print(f"play {case}: ok")


if __name__ == "__main__":
    main()
