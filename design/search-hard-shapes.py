#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Searches outlines for the hard shapes: the seven tiles laid edge to edge on the 32-pixel
grid, kept when the outline is compact and hides the tiles, and when the game's own count
(`quadrel-figures coverings`) finds only one or two ways to cover it.

    design/search-hard-shapes.py --tries 20000 --seed 1 --out /tmp/hard/candidates.py
    design/search-hard-shapes.py ... --preview /tmp/hard          # pictures and a sheet

Every tile whose corners fall on the 32-pixel grid is a union of quarter cells (a cell cut
along both diagonals), so outlines are compared exactly as sets of quarters, under the
eight turns and mirrors that keep the grid. A figure already in the collection is turned
onto this grid first (one standing on the other grid is turned 45 degrees), so a
candidate that is any turn or mirror of a figure already there, or of one chosen before
it, is left out. The outline must be one piece with no hole, meet itself nowhere at a
point, have no neck narrower than a cell, hide enough of the tiles' edges and fill enough
of its hull; its coverings are then counted by the game's tool, and those with one or two
are written out, as the covering the tiles were laid in (ready for 10-hard-shapes.py).

The search is random but seeded: the same seed and tries give the same candidates.
"""

import argparse
import importlib.util
import math
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from figure_coverings import find_tool  # noqa: E402
from figure_design import (check_figure, design_picture, silhouette_picture,  # noqa: E402
                           write_png)
from figure_measures import Measures  # noqa: E402
from figure_tiles import TILE_NAMES, TILE_SHAPE, image  # noqa: E402

CELL = 32
# The angles at which a tile's corners lie on the 32-pixel grid (the others stand on the
# grid turned 45 degrees).
GRID_ANGLES = {0: (0, 90, 180, 270), 1: (45, 135, 225, 315), 2: (0,), 3: (45,), 4: (0, 90)}
QUARTERS_OF_SET = 64
MIN_CONTACT = 1.0          # cells of edge a new tile shares with those laid
MIN_HIDDEN = 0.45          # share of the tiles' outline (by length) the silhouette hides
MIN_FULLNESS = 0.70        # silhouette area over its hull's
MAX_COVERINGS = 2
NECK_SAMPLES = 8           # sub-pixels per cell for the neck test
NECK_REACH = 3             # eroded this many sub-pixels, no part may come loose
SIMILAR_QUARTERS = 4       # outlines this few quarters apart are the same to the eye


# -- quarters ----------------------------------------------------------------------------
# A quarter is a triangle given by its three corners in half cells: two corners of its cell
# and the cell's centre.
def quarter(cx, cy, side):
    x, y = 2 * cx, 2 * cy
    corners = [(x, y), (x + 2, y), (x + 2, y + 2), (x, y + 2)]
    a, b = corners[side], corners[(side + 1) % 4]
    return tuple(sorted((a, b, (x + 1, y + 1))))


def inside_convex(polygon, point):
    sign = 0
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        cross = (x2 - x1) * (point[1] - y1) - (y2 - y1) * (point[0] - x1)
        if cross:
            if sign and (cross > 0) != (sign > 0):
                return False
            sign = cross
    return True


def tile_quarters(shape, angle):
    """The quarters of a tile's image, its top-left corner at (0, 0), in half cells."""
    img = image(shape, angle)
    polygon = [(2 * x / CELL, 2 * y / CELL) for x, y in img.corners]
    found = set()
    for cy in range(-(-img.height // CELL)):
        for cx in range(-(-img.width // CELL)):
            for side in range(4):
                q = quarter(cx, cy, side)
                centre = (sum(p[0] for p in q) / 3, sum(p[1] for p in q) / 3)
                if inside_convex(polygon, centre):
                    found.add(q)
    return frozenset(found)


def shifted(quarters, dx, dy):
    return frozenset(tuple(sorted((x + dx, y + dy) for x, y in q)) for q in quarters)


def edges_of(quarters):
    """Each edge of each quarter, as its two ends."""
    for a, b, c in quarters:
        yield tuple(sorted((a, b)))
        yield tuple(sorted((b, c)))
        yield tuple(sorted((a, c)))


def edge_length(edge):
    (x1, y1), (x2, y2) = edge
    return math.hypot(x2 - x1, y2 - y1) / 2


def outline_edges(quarters):
    seen = {}
    for e in edges_of(quarters):
        seen[e] = seen.get(e, 0) + 1
    return {e for e, n in seen.items() if n == 1}


SYMMETRIES = [lambda x, y: (x, y), lambda x, y: (-y, x), lambda x, y: (-x, -y),
              lambda x, y: (y, -x), lambda x, y: (-x, y), lambda x, y: (y, x),
              lambda x, y: (x, -y), lambda x, y: (-y, -x)]


def normalised(quarters):
    left = min(x for q in quarters for x, _ in q)
    top = min(y for q in quarters for _, y in q)
    left -= left % 2
    top -= top % 2
    return frozenset(shifted(quarters, -left, -top))


def variants(quarters):
    """The outline under every turn and mirror that keeps the grid."""
    return [normalised({tuple(sorted(turn(x, y) for x, y in q)) for q in quarters})
            for turn in SYMMETRIES]


def canonical(quarters):
    return min(variants(quarters), key=lambda v: sorted(v))


def box(quarters):
    """The outline's width and height in half cells, the smaller first."""
    xs = [x for q in quarters for x, _ in q]
    ys = [y for q in quarters for _, y in q]
    return tuple(sorted((max(xs) - min(xs), max(ys) - min(ys))))


MASK_ROW = 64              # cells in a row of an outline's bit mask (more than any outline's width)
MASK_MARGIN = 2            # empty cells around it, so a shift by a cell loses nothing


def mask(quarters):
    """The quarters as bits of one integer, four to a cell, rows of MASK_ROW cells: shifting
    the outline by a cell is shifting the integer, and two outlines differ in as many
    quarters as their exclusive or has bits."""
    bits = 0
    for q in quarters:
        cx, cy, side = cell_side(q)
        bits |= 1 << (((cy + MASK_MARGIN) * MASK_ROW + cx + MASK_MARGIN) * 4 + side)
    return bits


def shifted_mask(bits, dx, dy):
    step = (dy * MASK_ROW + dx) * 4
    return bits << step if step >= 0 else bits >> -step


class Outline:
    """An outline with its turns and mirrors worked out once, to compare with many others."""

    def __init__(self, quarters):
        quarters = normalised(quarters)  # a laid outline lies wherever its first tile went
        self.quarters = quarters
        self.box = box(quarters)
        self.mask = mask(quarters)
        self.variant_masks = [shifted_mask(mask(v), dx, dy) for v in variants(quarters)
                              for dx in (-1, 0, 1) for dy in (-1, 0, 1)]

    def alike(self, other):
        """Whether the two differ by no more than a few quarters under some turn, mirror or
        small shift."""
        if any(abs(a - b) > 2 for a, b in zip(self.box, other.box)):
            return False
        return any((self.mask ^ v).bit_count() <= SIMILAR_QUARTERS for v in other.variant_masks)


# -- what makes an outline fit ------------------------------------------------------------
def cell_side(q):
    """(cell x, cell y, side) of a quarter: side 0 is the cell's top, then right, bottom, left."""
    centre = next(p for p in q if p[0] % 2 and p[1] % 2)
    cx, cy = (centre[0] - 1) // 2, (centre[1] - 1) // 2
    a, b = sorted(p for p in q if p != centre)
    if a[1] == b[1]:
        return cx, cy, 0 if a[1] == 2 * cy else 2
    return cx, cy, 3 if a[0] == 2 * cx else 1


ACROSS = {0: (0, -1, 2), 1: (1, 0, 3), 2: (0, 1, 0), 3: (-1, 0, 1)}


def neighbours(q):
    """The quarters sharing an edge with q."""
    cx, cy, side = cell_side(q)
    dx, dy, other = ACROSS[side]
    return [quarter(cx, cy, (side + 1) % 4), quarter(cx, cy, (side + 3) % 4),
            quarter(cx + dx, cy + dy, other)]


def pieces(quarters):
    left = set(quarters)
    count = 0
    while left:
        count += 1
        stack = [left.pop()]
        while stack:
            for n in neighbours(stack.pop()):
                if n in left:
                    left.remove(n)
                    stack.append(n)
    return count


def has_hole(quarters):
    xs = [x for q in quarters for x, _ in q]
    ys = [y for q in quarters for _, y in q]
    around = set()
    for cy in range(min(ys) // 2 - 1, max(ys) // 2 + 1):
        for cx in range(min(xs) // 2 - 1, max(xs) // 2 + 1):
            around.update(quarter(cx, cy, s) for s in range(4))
    return pieces(around - set(quarters)) > 1


def pinched(quarters):
    """Whether the outline meets itself at a point: around some corner the quarters go in
    and out of the outline more than once."""
    at = {}
    for q in quarters:
        for p in q:
            at.setdefault(p, set()).add(q)
    for point, touching in at.items():
        around = all_around(point)
        flips = sum(1 for a, b in zip(around, around[1:] + around[:1])
                    if (a in touching) != (b in touching))
        if flips > 2:
            return True
    return False


def all_around(point):
    """The quarters that have this point as a corner, in order around it."""
    x, y = point
    if x % 2 and y % 2:  # a cell's centre
        cx, cy = (x - 1) // 2, (y - 1) // 2
        return [quarter(cx, cy, s) for s in range(4)]
    cx, cy = x // 2, y // 2  # a cell corner: two quarters of each of the four cells
    return [quarter(cx - 1, cy - 1, 1), quarter(cx - 1, cy - 1, 2),
            quarter(cx - 1, cy, 0), quarter(cx - 1, cy, 1),
            quarter(cx, cy, 3), quarter(cx, cy, 0),
            quarter(cx, cy - 1, 2), quarter(cx, cy - 1, 3)]


def sub_pixels(quarters, samples=NECK_SAMPLES):
    points = set()
    for q in quarters:
        xs = [p[0] for p in q]
        ys = [p[1] for p in q]
        scale = samples / 2
        for sy in range(int(min(ys) * scale), int(max(ys) * scale)):
            for sx in range(int(min(xs) * scale), int(max(xs) * scale)):
                centre = ((sx + 0.5) / scale, (sy + 0.5) / scale)
                if inside_triangle(q, centre):
                    points.add((sx, sy))
    return points


def inside_triangle(q, point):
    a, b, c = q
    d1 = (b[0] - a[0]) * (point[1] - a[1]) - (b[1] - a[1]) * (point[0] - a[0])
    d2 = (c[0] - b[0]) * (point[1] - b[1]) - (c[1] - b[1]) * (point[0] - b[0])
    d3 = (a[0] - c[0]) * (point[1] - c[1]) - (a[1] - c[1]) * (point[0] - c[0])
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def has_neck(quarters):
    """Whether wearing the outline away by a little more than a third of a cell all round
    lets a part come loose: a neck narrower than about a cell."""
    points = sub_pixels(quarters)
    eroded = {(x, y) for (x, y) in points
              if all((x + dx, y + dy) in points
                     for dx in range(-NECK_REACH, NECK_REACH + 1)
                     for dy in range(-NECK_REACH, NECK_REACH + 1)
                     if abs(dx) + abs(dy) <= NECK_REACH)}
    left = set(eroded)
    count = 0
    while left:
        count += 1
        stack = [left.pop()]
        while stack:
            x, y = stack.pop()
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in left:
                    left.remove(n)
                    stack.append(n)
    return count > 1


# -- laying the tiles ---------------------------------------------------------------------
TILE_QUARTERS = {(shape, angle): tile_quarters(shape, angle)
                 for shape, angles in GRID_ANGLES.items() for angle in angles}


def lay(rng):
    """The seven tiles laid one by one, each where it shares an edge with those laid, the
    places that share more edge more likely. Returns (record, quarters) or None."""
    order = list(range(7))
    rng.shuffle(order)
    laid = set()
    record = [None] * 7
    for t in order:
        shape = TILE_SHAPE[t]
        if not laid:
            angle = rng.choice(GRID_ANGLES[shape])
            record[t] = (0, 0, angle)
            laid |= TILE_QUARTERS[(shape, angle)]
            continue
        xs = [x for q in laid for x, _ in q]
        ys = [y for q in laid for _, y in q]
        border = outline_edges(laid)
        choices, weights = [], []
        for angle in GRID_ANGLES[shape]:
            own = TILE_QUARTERS[(shape, angle)]
            for cy in range(min(ys) // 2 - 4, max(ys) // 2 + 1):
                for cx in range(min(xs) // 2 - 4, max(xs) // 2 + 1):
                    placed = shifted(own, 2 * cx, 2 * cy)
                    if placed & laid:
                        continue
                    contact = sum(edge_length(e) for e in outline_edges(placed) if e in border)
                    if contact >= MIN_CONTACT:
                        choices.append((cx, cy, angle, placed))
                        weights.append(contact ** 3)
        if not choices:
            return None
        cx, cy, angle, placed = rng.choices(choices, weights)[0]
        record[t] = (CELL * cx, CELL * cy, angle)
        laid |= placed
    left = min(x for x, _, _ in record)
    top = min(y for _, y, _ in record)
    return [(x - left, y - top, a) for x, y, a in record], frozenset(laid)


def hidden_share(record, quarters):
    """The share of the tiles' outline that the silhouette hides, by length."""
    tiles = sum(edge_length(e) for t, (x, y, a) in enumerate(record)
                for e in outline_edges(shifted(TILE_QUARTERS[(TILE_SHAPE[t], a)],
                                               2 * x // CELL, 2 * y // CELL)))
    return 1 - sum(edge_length(e) for e in outline_edges(quarters)) / tiles


def fullness(quarters):
    """The silhouette's area over its convex hull's."""
    points = sorted({p for q in quarters for p in q})

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    hull = lower[:-1] + upper[:-1]
    twice = abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(hull, hull[1:] + hull[:1])))
    return QUARTERS_OF_SET / (twice / 2)  # a quarter is a quarter of a 2 x 2 square


def fits(quarters):
    return (len(quarters) == QUARTERS_OF_SET and pieces(quarters) == 1
            and not has_hole(quarters) and not pinched(quarters) and not has_neck(quarters))


# -- the collection, on this grid ---------------------------------------------------------
def record_quarters(record):
    """The quarters of a record whose tiles all stand on one grid, turned onto the 32-pixel
    grid when they stand on the other; None for a record that mixes the grids."""
    on_grid = all(a in GRID_ANGLES[TILE_SHAPE[t]] and x % CELL == 0 and y % CELL == 0
                  for t, (x, y, a) in enumerate(record))
    if on_grid:
        return normalised(set().union(*[shifted(TILE_QUARTERS[(TILE_SHAPE[t], a)], 2 * x // CELL,
                                                2 * y // CELL)
                                        for t, (x, y, a) in enumerate(record)]))
    step = 45
    off_grid = all(a not in GRID_ANGLES[TILE_SHAPE[t]] and x % step == 0 and y % step == 0
                   for t, (x, y, a) in enumerate(record))
    if not off_grid:
        return None
    # A corner at (45 i, 45 j) turned 45 degrees lands on (i + j, j - i) cells.
    result = set()
    for t, (x, y, a) in enumerate(record):
        img = image(TILE_SHAPE[t], a)
        corners = [((x + cx) // step, (y + cy) // step) for cx, cy in img.corners]
        polygon = [(2 * (i + j), 2 * (j - i)) for i, j in corners]
        xs = [p[0] for p in polygon]
        ys = [p[1] for p in polygon]
        for cy in range(min(ys) // 2 - 1, max(ys) // 2 + 1):
            for cx in range(min(xs) // 2 - 1, max(xs) // 2 + 1):
                for s in range(4):
                    q = quarter(cx, cy, s)
                    centre = (sum(p[0] for p in q) / 3, sum(p[1] for p in q) / 3)
                    if inside_convex(polygon, centre) or inside_convex(polygon[::-1], centre):
                        result.add(q)
    return normalised(result)


def collection_outlines(skip_series):
    """(name, quarters) of every figure of the collection on either grid."""
    designs = os.path.join(HERE, "figure-designs")
    found = []
    for name in sorted(os.listdir(designs)):
        if not name.endswith(".py") or name.startswith(skip_series):
            continue
        module_spec = importlib.util.spec_from_file_location(name[:-3].replace("-", "_"),
                                                             os.path.join(designs, name))
        module = importlib.util.module_from_spec(module_spec)
        module_spec.loader.exec_module(module)
        for figure in module.FIGURES:
            if figure.design_problems:
                continue
            quarters = record_quarters(figure.record())
            if quarters is not None:
                found.append((figure.name, quarters))
    return found


# -- counting -----------------------------------------------------------------------------
def count_coverings(records, tool, limit):
    with tempfile.TemporaryDirectory() as folder:
        text = os.path.join(folder, "candidates.figures")
        with open(text, "w", encoding="utf-8") as out:
            for number, record in enumerate(records, 1):
                out.write(f"figure candidate {number}\n")
                for tile, (x, y, angle) in enumerate(record):
                    out.write(f"    {TILE_NAMES[tile]} {x} {y} {angle}\n")
        run = subprocess.run([tool, "coverings", text, "--limit", str(limit)],
                             capture_output=True, text=True, check=True)
    counts = {}
    for line in run.stdout.splitlines():
        number, count, _ = line.split("\t", 2)
        counts[int(number)] = int(count)
    return [counts[n] for n in range(1, len(records) + 1)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tries", type=int, default=5000, help="layings to try")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--tool", help="quadrel-figures (default: the build's)")
    parser.add_argument("--skip", default="10-hard-shapes",
                        help="a series not to compare with (the one being searched for)")
    parser.add_argument("--keep", default="",
                        help="a file of chosen records (one Python list a line) to compare with")
    parser.add_argument("--out", required=True, help="the candidates, as Python lines")
    parser.add_argument("--preview", help="folder for pictures and a contact sheet")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    known = [(name, Outline(q)) for name, q in collection_outlines(options.skip)]
    print(f"{len(known)} figures of the collection lie on the grids", file=sys.stderr)
    seen_exact = {canonical(o.quarters) for _, o in known}
    shapes = {}
    tried = laid = 0
    for _ in range(options.tries):
        tried += 1
        result = lay(rng)
        if result is None:
            continue
        laid += 1
        record, quarters = result
        key = canonical(quarters)
        if key in seen_exact or key in shapes or not fits(quarters):
            continue
        if hidden_share(record, quarters) < MIN_HIDDEN or fullness(quarters) < MIN_FULLNESS:
            continue
        shapes[key] = (record, quarters)
    print(f"{tried} tries, {laid} laid, {len(shapes)} distinct outlines that fit",
          file=sys.stderr)

    keys = list(shapes)
    counts = count_coverings([shapes[k][0] for k in keys], find_tool(options.tool),
                             MAX_COVERINGS + 1)
    chosen = []
    kinds = {}
    for key, count in zip(keys, counts):
        kinds[count] = kinds.get(count, 0) + 1
        if not 1 <= count <= MAX_COVERINGS:
            continue
        record, quarters = shapes[key]
        outline = Outline(quarters)
        if (any(outline.alike(o) for _, o in known) or any(outline.alike(c[1]) for c in chosen)
                or check_figure(_as_figure(record)).problems):
            continue
        chosen.append((record, outline, Measures(record, count), count))
    print("coverings counted: " + ", ".join(f"{n}: {kinds[n]}" for n in sorted(kinds)),
          file=sys.stderr)
    print(f"{len(chosen)} candidates with one or two coverings, unlike the collection and "
          "each other", file=sys.stderr)

    with open(options.out, "w", encoding="utf-8") as out:
        for number, (record, _, measures, count) in enumerate(chosen, 1):
            out.write(f"# {number}: {count} coverings, hides {measures.hidden:.2f}, "
                      f"fills {measures.fullness:.2f}\n{record!r}\n")
    if options.preview:
        entries = []
        os.makedirs(options.preview, exist_ok=True)
        for number, (record, *_rest) in enumerate(chosen, 1):
            report = check_figure(_as_figure(record))
            stem = os.path.join(options.preview, f"{number:03d}")
            write_png(stem + "-silhouette.png", *silhouette_picture(report.silhouette))
            write_png(stem + "-design.png", *design_picture(record))
            entries.append(stem)
        for kind in ("silhouette", "design"):
            arguments = ["montage", "-pointsize", "11", "-background", "white", "-geometry",
                         "+6+6", "-tile", "8x"]
            for number, stem in enumerate(entries, 1):
                arguments += ["-label", str(number), f"{stem}-{kind}.png"]
            arguments.append(os.path.join(options.preview, f"candidates-{kind}s.png"))
            subprocess.run(arguments, check=True)
    return 0


def _as_figure(record):
    from figure_design import Figure
    figure = Figure("candidate")
    figure.places = list(record)
    return figure


if __name__ == "__main__":
    sys.exit(main())
