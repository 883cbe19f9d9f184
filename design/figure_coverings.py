# SPDX-License-Identifier: GPL-3.0-or-later
"""How many ways the seven tiles cover each figure's silhouette, counted by the game's own
tool (`quadrel-figures coverings`) and kept in design/figure-coverings.txt.

The tool's search lays every tile on any pixel where it fits the silhouette, not only on a
grid, so it finds the figure's own covering and every other one (at most 50), for figures
placed anywhere; `quadrel-figures coverings --check figures/*.figures` proves it lays each
figure's own tiles and that the texts keep its counts. The counts are kept in the book of
coverings under "counted" and the figure's record, so only new or changed figures are
counted again.
"""

import os
import subprocess
import tempfile

from figure_outline import BOOK, record_key
from figure_tiles import TILE_NAMES

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(HERE)
DEFAULT_TOOL = os.path.join(REPOSITORY, "build", "bin", "quadrel-figures")
COUNTED = "counted "


class ToolMissing(Exception):
    pass


def find_tool(path=None):
    """The quadrel-figures to count with: the one given, $QUADREL_FIGURES, or the build's."""
    return path or os.environ.get("QUADREL_FIGURES") or DEFAULT_TOOL


def counted_key(record):
    return COUNTED + record_key(record)


def known_count(record):
    """The figure's number of coverings, or 0 while it is not counted."""
    known = BOOK.known(counted_key(record))
    return known[0] if known else 0


def uncounted(records):
    return list(dict.fromkeys(counted_key(r) for r in records
                              if BOOK.known(counted_key(r)) is None))


def count_coverings(records, tool):
    """Counts the coverings of every record not yet in the book, all in one run of the tool,
    and keeps the counts in the book. Returns how many were counted."""
    keys = uncounted(records)
    if not keys:
        return 0
    by_key = {counted_key(r): r for r in records}
    if not (os.path.isfile(tool) and os.access(tool, os.X_OK)):
        raise ToolMissing(f"{tool} is missing: cmake --build build --target quadrel-figures")
    with tempfile.TemporaryDirectory() as folder:
        text = os.path.join(folder, "uncounted.figures")
        with open(text, "w", encoding="utf-8") as out:
            for number, key in enumerate(keys, 1):
                out.write(f"figure uncounted {number}\n")
                for tile, (x, y, angle) in enumerate(by_key[key]):
                    out.write(f"    {TILE_NAMES[tile]} {x} {y} {angle}\n")
        run = subprocess.run([tool, "coverings", text], capture_output=True, text=True)
    if run.returncode != 0:
        raise ToolMissing(f"{tool} coverings failed ({run.returncode}); build a current "
                          f"quadrel-figures: {run.stderr.strip()}")
    counts = {}
    for line in run.stdout.splitlines():
        number, count, _ = line.split("\t", 2)
        counts[int(number)] = int(count)
    if sorted(counts) != list(range(1, len(keys) + 1)):
        raise ToolMissing(f"{tool} coverings answered for {len(counts)} of {len(keys)} figures")
    for number, key in enumerate(keys, 1):
        BOOK.remember(key, counts[number], None)
    return len(keys)
