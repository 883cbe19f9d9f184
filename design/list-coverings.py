#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists every covering the covering search finds for the figures that have more than one.

    design/list-coverings.py                                   # figures/*.figures -> table
    design/list-coverings.py --only "Long Rectangle" --out -   # one figure, to the screen

The game accepts any exact covering of a silhouette, not only the recorded one, so the
table of these coverings is what the solution check is tested against. It is a figure text
(quadrel-figures reads and renders it): each figure's own record under its name, then its
coverings as "NAME / covering N", all seven tiles measured from the covering's top-left
corner. The search is slow (up to a minute a figure); the default writes
tests/data/figure-coverings.figures.
"""

import argparse
import glob
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from figure_design import tile_pixels  # noqa: E402
from figure_solver import solve  # noqa: E402
from figure_tiles import TILE_NAMES  # noqa: E402

REPOSITORY = os.path.dirname(HERE)
FIGURES = os.path.join(REPOSITORY, "figures")
TABLE = os.path.join(REPOSITORY, "tests", "data", "figure-coverings.figures")
COVERING_MARK = " / covering "

HEADING = """\
# Every covering of a figure's silhouette that the covering search finds, for the figures of
# the default puzzle with more than one. Each figure's record comes first under its own
# name; its coverings follow as "NAME / covering N", found with a few pixels of slack. The
# solution check must accept every one that tiles can lay exactly to the pixel.
#
# Written by design/list-coverings.py from figures/*.figures; run it again when the figures
# change.
"""


def read_figure_texts(paths):
    """(name, record) of every figure in the texts, in order; record[tile] = (x, y, angle)."""
    tile_numbers = {name: number for number, name in enumerate(TILE_NAMES)}
    figures = []
    for path in paths:
        with open(path) as text:
            for line in text:
                words = line.split("#", 1)[0].split()
                if not words:
                    continue
                if words[0] == "figure":
                    figures.append((line.split(None, 1)[1].strip(), [None] * len(TILE_NAMES)))
                    continue
                if not figures or not (words[0] in tile_numbers or words[0].isdigit()):
                    continue  # a series heading, a difficulty, ...
                tile, x, y, angle = words[:4]
                number = tile_numbers[tile] if tile in tile_numbers else int(tile)
                figures[-1][1][number] = (int(x), int(y), int(angle.rstrip("!")))
    return figures


def figure_text(name, places):
    lines = [f"figure {name}"]
    for tile, (x, y, angle) in enumerate(places):
        lines.append(f"    {TILE_NAMES[tile]:16} {x:4d} {y:4d} {angle:4d}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("texts", nargs="*", help="figure texts (default: figures/*.figures)")
    parser.add_argument("--only", action="append", default=[], help="figure names to search")
    parser.add_argument("--limit", type=int, default=50, help="coverings to look for a figure")
    parser.add_argument("--out", default=TABLE, help='the table to write ("-": the screen)')
    options = parser.parse_args()

    paths = options.texts or sorted(glob.glob(os.path.join(FIGURES, "*.figures")))
    blocks = []
    for name, record in read_figure_texts(paths):
        if options.only and name not in options.only:
            continue
        silhouette = set().union(*[piece for piece, _ in tile_pixels(record)])
        started = time.time()
        coverings = solve(silhouette, options.limit)
        print(f"{name}: {len(coverings)} coverings ({time.time() - started:.0f} s)",
              file=sys.stderr, flush=True)
        if len(coverings) < 2:
            continue
        text = "\n" + figure_text(name, record)
        for number, covering in enumerate(coverings, 1):
            text += figure_text(f"{name}{COVERING_MARK}{number}", covering)
        blocks.append(text)

    table = HEADING + "".join(blocks)
    if options.out == "-":
        sys.stdout.write(table)
    else:
        with open(options.out, "w") as out:
            out.write(table)
        print(f"{len(blocks)} figures with several coverings -> {options.out}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
