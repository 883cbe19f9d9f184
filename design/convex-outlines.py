#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists every convex outline of the seven tiles, counted by the game's own covering search.

    design/convex-outlines.py                 # every candidate and its coverings
    design/convex-outlines.py --coverable     # only those the tiles cover

Why the candidates below are all there are. Every edge of every tile runs at a multiple of
45 degrees and is 2 or sqrt 2 or 2 sqrt 2 cells long (a cell is 32 pixels), so a convex
outline the tiles cover is an octagon (some sides may be missing) whose every side is a
row of whole tile edges: a side is 2a + b sqrt 2 cells long, with whole a and b. Split each
side into its whole part and its sqrt 2 part: the whole parts of the axis sides and the
sqrt 2 parts of the slanted sides make one closed convex octagon P on the cell grid, the
rest a second one Q standing 45 degrees turned, and the outline is P + sqrt 2 Q (sides of
the same direction add). Its area, 16 cells, is then area(P) + 2 area(Q) + 2 sqrt 2
mixed(P, Q); the irrational part must vanish, and the mixed area of two convex polygons
vanishes only when one of them is a point. So the outline is either P, with its corners on
the cell grid, or sqrt 2 Q, the same kind of octagon turned 45 degrees.

An octagon on the cell grid is a W x H rectangle with its four corners cut off along the
diagonals by c1..c4 cells; its area is W H - (c1^2 + c2^2 + c3^2 + c4^2) / 2 = 16. The large
square is 2 cells wide every way, so W, H >= 2, and the outline, holding 16 cells at least 2
wide, is at most 16 cells long. This tool lists every such octagon once up to turns and
mirrors (without asking its axis sides to be whole tile edges, so a few more than needed),
draws it to the pixel as the tiles are drawn and counts its coverings with
`quadrel-figures coverings --outline`, which lays tiles at any pixel and any angle. The
octagons whose corners also fall on the grid of tiles turned 45 degrees (45 pixels) are
drawn and counted that way too: the game's turned tiles are their own pixel pictures.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from figure_coverings import find_tool  # noqa: E402

CELL = 32
TURNED_STEP = 45       # a diagonal of a cell, turned onto the axes, in pixels (rounded)
AREA = 16
MOST_CELLS = 16


def octagons():
    """Every cut rectangle of 16 cells as its corners in cells, once up to turns and mirrors."""
    seen = set()
    for width in range(2, MOST_CELLS + 1):
        for height in range(2, width + 1):
            for cuts in cut_sets(width, height):
                corners = corners_of(width, height, cuts)
                key = canonical(corners)
                if key not in seen:
                    seen.add(key)
                    yield width, height, cuts, corners


def cut_sets(width, height):
    twice = 2 * (width * height - AREA)
    if twice < 0:
        return
    limit = min(width, height)
    for c1 in range(limit + 1):
        for c2 in range(limit + 1):
            for c3 in range(limit + 1):
                rest = twice - c1 * c1 - c2 * c2 - c3 * c3
                if rest < 0:
                    continue
                c4 = round(rest ** 0.5)
                if c4 * c4 != rest:
                    continue
                if (c1 + c2 <= width and c3 + c4 <= width and c2 + c3 <= height
                        and c4 + c1 <= height):
                    yield (c1, c2, c3, c4)


def corners_of(width, height, cuts):
    c1, c2, c3, c4 = cuts
    points = [(c1, 0), (width - c2, 0), (width, c2), (width, height - c3), (width - c3, height),
              (c4, height), (0, height - c4), (0, c1)]
    result = []
    for p in points:
        if not result or result[-1] != p:
            result.append(p)
    if result[0] == result[-1]:
        result.pop()
    return result


def canonical(corners):
    forms = []
    for turn in (lambda x, y: (x, y), lambda x, y: (-y, x), lambda x, y: (-x, -y),
                 lambda x, y: (y, -x), lambda x, y: (-x, y), lambda x, y: (y, x),
                 lambda x, y: (x, -y), lambda x, y: (-y, -x)):
        points = [turn(x, y) for x, y in corners]
        left = min(x for x, _ in points)
        top = min(y for _, y in points)
        forms.append(tuple(sorted((x - left, y - top) for x, y in points)))
    return min(forms)


def in_pixels(corners):
    return " ".join(f"{CELL * x},{CELL * y}" for x, y in corners)


def turned_in_pixels(corners):
    """The outline turned 45 degrees, on the grid of turned tiles; None when a corner would
    fall between its points."""
    if any((x + y) % 2 for x, y in corners):
        return None
    points = [((x + y) // 2, (y - x) // 2) for x, y in corners]
    top = min(y for _, y in points)
    return " ".join(f"{TURNED_STEP * x},{TURNED_STEP * (y - top)}" for x, y in points)


def count(tool, outlines, limit):
    arguments = [tool, "coverings", "--limit", str(limit)]
    for outline in outlines:
        arguments += ["--outline", outline]
    run = subprocess.run(arguments, capture_output=True, text=True, check=True)
    return [int(line.split("\t")[1]) for line in run.stdout.splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="quadrel-figures (default: the build's)")
    parser.add_argument("--limit", type=int, default=50, help="coverings to count at most")
    parser.add_argument("--coverable", action="store_true", help="list only those covered")
    options = parser.parse_args()
    tool = find_tool(options.tool)
    found = list(octagons())
    straight = count(tool, [in_pixels(c) for *_, c in found], options.limit)
    turned_outlines = [turned_in_pixels(c) for *_, c in found]
    turned_counts = iter(count(tool, [t for t in turned_outlines if t], options.limit))
    covered = 0
    for (width, height, cuts, corners), on_grid, turned in zip(found, straight, turned_outlines):
        turned_count = next(turned_counts) if turned else None
        if on_grid or turned_count:
            covered += 1
        elif options.coverable:
            continue
        print(f"{width} x {height} cut {cuts}: {on_grid} coverings"
              + (f", turned 45 degrees {turned_count}" if turned else ", no turned outline")
              + f"   corners {corners}")
    print(f"{len(found)} convex outlines of 16 cells, {covered} covered by the tiles")
    return 0


if __name__ == "__main__":
    sys.exit(main())
