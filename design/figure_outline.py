# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures drawn as outlines and covered by the search, for designs that start from the
silhouette a player should see.

An outline is drawn on a grid of 32-pixel cells, one text row per cell row:

    "  ◢◣  ",        # '#' a whole cell; ◢ ◣ ◤ ◥ the half of a cell cut along
    "  ##  ",        # its diagonal, drawn as the character shows it; anything
    "◢####◣",        # else is empty
    ...

The seven tiles cover 16 whole cells. The covering search (design/figure_solver.py) is
slow, so what it finds is kept in design/figure-coverings.txt, one line per silhouette:
the figure is placed from there, and its number of coverings is read from there too.
"""

import os

from figure_design import Figure, tile_pixels
from figure_solver import polygon_pixels, solve

CELL = 32
CELL_AREA = 16
HERE = os.path.dirname(os.path.abspath(__file__))
COVERINGS_FILE = os.path.join(HERE, "figure-coverings.txt")
COVERING_LIMIT = 50

HALF_CELLS = {
    "◢": ((1, 0), (1, 1), (0, 1)),
    "◣": ((0, 0), (1, 1), (0, 1)),
    "◤": ((0, 0), (1, 0), (0, 1)),
    "◥": ((0, 0), (1, 0), (1, 1)),
}
WHOLE_CELL = "#"


def outline_area(rows):
    return sum(1 if ch == WHOLE_CELL else 0.5 if ch in HALF_CELLS else 0
               for row in rows for ch in row)


def outline_pixels(rows):
    pixels = set()
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == WHOLE_CELL:
                corners = ((0, 0), (1, 0), (1, 1), (0, 1))
            elif ch in HALF_CELLS:
                corners = HALF_CELLS[ch]
            else:
                continue
            pixels |= polygon_pixels([(CELL * (c + x), CELL * (r + y)) for x, y in corners])
    return pixels


def record_key(record):
    return "tiles " + " ".join(f"{x},{y},{a}" for x, y, a in record)


def pixels_key(kind, pixels):
    left = min(x for x, _ in pixels)
    top = min(y for _, y in pixels)
    rows = {}
    for x, y in pixels:
        rows.setdefault(y - top, []).append(x - left)
    runs = []
    for y in sorted(rows):
        xs = sorted(rows[y])
        runs.append(f"{xs[0]}-{xs[-1]}" if xs[-1] - xs[0] + 1 == len(xs) else ",".join(map(str, xs)))
    import hashlib
    return kind + " " + hashlib.sha1("/".join(runs).encode()).hexdigest()[:16]


class CoveringBook:
    """The coverings found so far: key -> (number of coverings, first covering)."""

    def __init__(self, path=COVERINGS_FILE):
        self.path = path
        self.entries = {}
        self.changed = False
        if os.path.exists(path):
            with open(path, encoding="utf-8") as book:
                for line in book:
                    if not line.strip() or line.startswith("#"):
                        continue
                    key, count, places = line.rstrip("\n").split("\t")
                    first = None
                    if places != "-":
                        numbers = [int(v) for v in places.split(",")]
                        first = [tuple(numbers[i:i + 3]) for i in range(0, 21, 3)]
                    self.entries[key] = (int(count), first)

    def covering(self, key, pixels):
        """(count, first covering) of a silhouette, searched for when not in the book."""
        if key not in self.entries:
            found = solve(pixels, COVERING_LIMIT)
            self.entries[key] = (len(found), found[0] if found else None)
            self.changed = True
        return self.entries[key]

    def remember(self, key, count, first):
        self.entries[key] = (count, first)
        self.changed = True

    def known(self, key):
        return self.entries.get(key)

    def save(self):
        if not self.changed:
            return
        with open(self.path, "w", encoding="utf-8") as book:
            book.write("# Coverings found by the search: silhouette, how many (at most "
                       f"{COVERING_LIMIT}), the first; and figures turned and snapped.\n")
            for key in sorted(self.entries):
                count, first = self.entries[key]
                places = ",".join(f"{x},{y},{a}" for p in first for x, y, a in [p]) if first else "-"
                book.write(f"{key}\t{count}\t{places}\n")
        self.changed = False


BOOK = CoveringBook()


def place_covering(figure, covering):
    for t, place in enumerate(covering):
        figure.places[t] = place
    return figure


def from_outline(name, rows):
    """A figure covering the outline drawn in rows, as the search first found it."""
    figure = Figure(name)
    figure.outline = rows
    area = outline_area(rows)
    if area != CELL_AREA:
        figure.design_problems.append(f"the outline covers {area} cells, not {CELL_AREA}")
        return place_covering(figure, [(0, 0, 0)] * 7)
    pixels = outline_pixels(rows)
    count, first = BOOK.covering(pixels_key("outline", pixels), pixels)
    if first is None:
        figure.design_problems.append("the seven tiles cannot cover the outline")
        return place_covering(figure, [(0, 0, 0)] * 7)
    figure.coverings = count
    return place_covering(figure, first)


def from_polygon(name, corners, unit=CELL):
    """A figure covering the polygon with these corners (in cells of `unit` pixels: 32 for
    sides along the squares' sides, 45 for figures turned a step), as the search first found
    it."""
    figure = Figure(name)
    pixels = polygon_pixels([(unit * x, unit * y) for x, y in corners])
    count, first = BOOK.covering(pixels_key("outline", pixels), pixels)
    if first is None:
        figure.design_problems.append("the seven tiles cannot cover the polygon")
        return place_covering(figure, [(0, 0, 0)] * 7)
    figure.coverings = count
    return place_covering(figure, first)


def mirrored(figure, name):
    """The figure's silhouette mirrored left to right, as the search covers it."""
    record = figure.record()
    union = set().union(*[piece for piece, _ in tile_pixels(record)])
    right = max(x for x, _ in union)
    pixels = {(right - x, y) for x, y in union}
    result = Figure(name)
    count, first = BOOK.covering(pixels_key("outline", pixels), pixels)
    if first is None:
        result.design_problems.append(f"no covering of {figure.name} mirrored")
        return place_covering(result, [(0, 0, 0)] * 7)
    result.coverings = count
    return place_covering(result, first)
